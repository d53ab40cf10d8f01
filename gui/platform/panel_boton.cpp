/*
 * A QLabel made to act as a button. pintar sets the palette's Window colour. Entering paints the
 * hover colour, and leaving repaints coloractual_, the resting colour that setColornormal and
 * setActivo keep. A left release inside the panel emits premido.
 */
#include "platform/panel_boton.h"

#include <QMouseEvent>

PanelBoton::PanelBoton(QWidget* parent) : QLabel(parent) {
  setCursor(Qt::PointingHandCursor);
  setAlignment(Qt::AlignCenter);
  setAutoFillBackground(true);
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Raised);
}

void PanelBoton::setColornormal(const QColor& cor) {
  colornormal_ = cor;
  pintar(cor);
  coloractual_ = cor;
}

void PanelBoton::setActivo(bool activo) {
  activo_ = activo;
  coloractual_ = activo ? colorseleccionado_ : colornormal_;
  pintar(coloractual_);
}

QColor PanelBoton::corPintada() const {
  return palette().color(QPalette::Window);
}

void PanelBoton::pintar(const QColor& cor) {
  QPalette p = palette();
  p.setColor(QPalette::Window, cor);
  setPalette(p);
}

void PanelBoton::enterEvent(QEnterEvent* evento) {
  pintar(coloractivo_);
  QLabel::enterEvent(evento);
}

void PanelBoton::leaveEvent(QEvent* evento) {
  pintar(coloractual_);
  QLabel::leaveEvent(evento);
}

void PanelBoton::mouseReleaseEvent(QMouseEvent* evento) {
  QLabel::mouseReleaseEvent(evento);
  // A release outside the panel emits nothing, so dragging off the panel cancels the click.
  if (evento->button() == Qt::LeftButton && rect().contains(evento->position().toPoint()))
    emit premido();
}
