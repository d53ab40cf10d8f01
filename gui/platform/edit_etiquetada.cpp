#include "platform/edit_etiquetada.h"

#include <QHideEvent>

EditEtiquetada::EditEtiquetada(QWidget* parent) : QLineEdit(parent), etiqueta_(new QLabel(parent)) {
  etiqueta_->setBuddy(this);
}

void EditEtiquetada::colocar() {
  if (!propia_) return;
  etiqueta_->adjustSize();
  etiqueta_->move(x(), y() - etiqueta_->height() - 2);
}

void EditEtiquetada::moveEvent(QMoveEvent* evento) {
  QLineEdit::moveEvent(evento);
  colocar();
}

void EditEtiquetada::resizeEvent(QResizeEvent* evento) {
  QLineEdit::resizeEvent(evento);
  colocar();
}

void EditEtiquetada::showEvent(QShowEvent* evento) {
  QLineEdit::showEvent(evento);
  colocar();
  etiqueta_->setVisible(true);
}

void EditEtiquetada::hideEvent(QHideEvent* evento) {
  QLineEdit::hideEvent(evento);
  if (!evento->spontaneous()) etiqueta_->setVisible(false);
}
