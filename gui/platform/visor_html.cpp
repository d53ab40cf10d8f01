#include "platform/visor_html.h"

VisorHtml::VisorHtml(QWidget* parent) : QTextBrowser(parent) {
  setOpenLinks(false);
}

void VisorHtml::cargar(const QString& texto) {
  texto_ = texto;
  setHtml(texto);
}
