/*
 * A clickable colour swatch. setCor paints the background and picks a caption colour from the
 * colour's lightness, and a left release inside the swatch emits premido.
 */
#include "platform/panel_cor.h"

#include <QMouseEvent>

PanelCor::PanelCor(QWidget* parent) : QLabel(parent) {
  setAlignment(Qt::AlignCenter);
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  setMinimumSize(60, 24);
  setCursor(Qt::PointingHandCursor);
  setCor(cor_);
}

void PanelCor::setCor(const QColor& cor) {
  cor_ = cor;
  QPalette paleta = palette();
  paleta.setColor(QPalette::Window, cor);
  // The caption stays readable on dark and light colours alike.
  paleta.setColor(QPalette::WindowText, cor.lightness() < 128 ? Qt::white : Qt::black);
  setPalette(paleta);
}

void PanelCor::mouseReleaseEvent(QMouseEvent* evento) {
  QLabel::mouseReleaseEvent(evento);
  if (evento->button() == Qt::LeftButton && rect().contains(evento->position().toPoint()))
    emit premido();
}
