// What the classifying, picture and label editors add to the shared
// control makers: edits with their design labels, boxes and colours.
#pragma once

#include <QColor>
#include <QGroupBox>
#include <QString>
#include <QToolButton>
#include <functional>

#include "editors/imaxe.h"
#include "editors/tipos/controis.h"
#include "platform/edit_etiquetada.h"

class EditorTipo;
class QGridLayout;
class QLineEdit;

namespace pezas {

inline QString n(const char* prefixo, int numero) {
  return prefixo + QString::number(numero);
}

// An edit with its design label, placed by a layout.
EditEtiquetada* edit(QWidget* pai, const QString& nome, const QString& lenda = {});
// A read-only edit that shows a slot's file name.
EditEtiquetada* nomeRanura(QWidget* pai, const QString& nome, const QString& lenda = {});
// A slot's clear button.
QToolButton* quitar(QWidget* pai, const QString& nome);
QGroupBox* caixa(QWidget* pai, const QString& nome, const QString& titulo);
// The edit's label and the edit on one row of a grid.
void fila(QGridLayout* grade, int fila, EditEtiquetada* e, int columna = 0);
// A box painted in a colour (the item boxes that follow a colour panel).
void pintar(QWidget* caixa, const QColor& cor);

// Gallery pictures (and animations, unless soImaxes) dropped on destino go
// into the picture slot (imaxe, nome, columna); despois then runs with
// where the drop fell in destino.
void soltarImaxe(EditorTipo& editor, QWidget* destino, Imaxe* imaxe, QLineEdit* nome,
                 int columna, std::function<void(QPoint)> despois = {}, bool soImaxes = false);

// A preview: a framed area of fixed size on which the author places things
// with the mouse.
QFrame* vista(QWidget* pai, const char* nome, int ancho, int alto);
// A picture inside a preview takes its picture's size, or baleira while it
// has none.
void axustar(Imaxe* imaxe, QSize baleira);

}  // namespace pezas
