#include "platform/visor_html.h"

#include <QMouseEvent>

VisorHtml::VisorHtml(QWidget* parent) : QTextBrowser(parent) {
  setOpenLinks(false);
}

void VisorHtml::cargar(const QString& texto) {
  texto_ = texto;
  setHtml(texto);
}

void VisorHtml::mouseReleaseEvent(QMouseEvent* evento) {
  QTextBrowser::mouseReleaseEvent(evento);
  if (evento->button() == Qt::LeftButton) emit premido();
}
