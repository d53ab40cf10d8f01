/*
 * Keeps a label two pixels above its edit, placed again on every move, resize, show and text
 * change, until ponerNaDisposicion hands placing to a layout and unparents the label.
 */
#include "platform/edit_etiquetada.h"

EditEtiquetada::EditEtiquetada(QWidget* parent) : QLineEdit(parent), etiqueta_(new QLabel(parent)) {
  etiqueta_->setBuddy(this);
}

EditEtiquetada::~EditEtiquetada() {
  // A label handed out but taken by no layout belongs to nothing else, so the edit deletes it.
  if (etiqueta_ && !etiqueta_->parent()) delete etiqueta_;
}

void EditEtiquetada::ponerNaDisposicion() {
  propia_ = false;
  etiqueta_->setParent(nullptr);
}

void EditEtiquetada::ponerEtiqueta(const QString& texto) {
  etiqueta_->setText(texto);
  colocar();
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
}

void EditEtiquetada::setVisible(bool visible) {
  QLineEdit::setVisible(visible);
  // A label no layout took has no parent: shown, it would be a window.
  if (etiqueta_ && etiqueta_->parent()) etiqueta_->setVisible(visible);
}
