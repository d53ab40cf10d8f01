// A drag from the resource galleries dropped on a control, as Qt delivers
// it: true when the control took the drop.
#pragma once

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>

#include "editors/soltar.h"

inline bool soltarEn(QWidget* destino) {
  QMimeData datos;
  datos.setData(kMimeRecurso, "x");
  QDragEnterEvent entrar(QPoint(2, 2), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(destino, &entrar);
  if (!entrar.isAccepted()) return false;
  QDropEvent soltar(QPointF(2, 2), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(destino, &soltar);
  return soltar.isAccepted();
}
