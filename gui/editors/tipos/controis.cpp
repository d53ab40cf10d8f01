/*
 * Makes the named controls that editors lay out by hand. Each control is a child of pai and takes
 * nome as its object name. Pictures get a boxed frame and a fixed size, 96 by 72 unless other
 * sizes are given.
 */
#include "editors/tipos/controis.h"

#include <QToolButton>

#include "editors/imaxe.h"
#include "platform/edit_etiquetada.h"

EditEtiquetada* editNomeado(QWidget* pai, const QString& nome) {
  auto* e = new EditEtiquetada(pai);
  e->ponerNaDisposicion();
  e->setObjectName(nome);
  return e;
}

Imaxe* imaxeNomeada(QWidget* pai, const QString& nome, int ancho, int alto) {
  auto* imaxe = new Imaxe(pai);
  imaxe->setObjectName(nome);
  imaxe->setFrameShape(QFrame::Box);
  imaxe->setFixedSize(ancho, alto);
  return imaxe;
}

QToolButton* botonNomeado(QWidget* pai, const QString& nome, const QString& texto) {
  auto* b = new QToolButton(pai);
  b->setObjectName(nome);
  b->setText(texto);
  return b;
}
