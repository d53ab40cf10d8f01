#include "platform/visor_html.h"

#include <QMouseEvent>
#include <QRegularExpression>

namespace {

// Page texts give font sizes in points (the rich-text editor writes the
// size it shows); Qt's HTML reads a font's size on the 1 to 7 scale, which
// would show every formatted text at the largest size.
QString enPuntos(QString texto) {
  static const QRegularExpression tamano(R"((<font\b[^>]*?)\bsize\s*=\s*["']?(\d{1,3})["']?)",
                                         QRegularExpression::CaseInsensitiveOption);
  return texto.replace(tamano, R"(\1style="font-size:\2pt")");
}

}  // namespace

VisorHtml::VisorHtml(QWidget* parent) : QTextBrowser(parent) {
  setOpenLinks(false);
}

void VisorHtml::cargar(const QString& texto) {
  texto_ = texto;
  setHtml(enPuntos(texto));
}

void VisorHtml::mouseReleaseEvent(QMouseEvent* evento) {
  QTextBrowser::mouseReleaseEvent(evento);
  if (evento->button() == Qt::LeftButton) emit premido();
}
