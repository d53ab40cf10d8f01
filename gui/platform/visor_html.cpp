#include "platform/visor_html.h"

#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QStyle>

#include "platform/axuste_palabras.h"
#include "richtext/acoutar_html.h"
#include "text/arquivos.h"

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
  const std::string visto = tovaru::acoutarhtml(texto.toStdString());
  axustarpalabras(*this, tovaru::palabralongahtml(visto));
  setHtml(enPuntos(QString::fromStdString(visto)));
}

QVariant VisorHtml::loadResource(int tipo, const QUrl& nome) {
  const QString local = nome.isLocalFile()        ? nome.toLocalFile()
                        : nome.scheme().isEmpty() ? nome.path()
                                                  : QString();
  if (local.isEmpty() || tovaru::esarquivo(QFile::encodeName(local).toStdString()))
    return QTextBrowser::loadResource(tipo, nome);
  // Something must be given: for nothing, Qt opens the file itself. A
  // picture shows as a picture that is missing does.
  if (tipo != QTextDocument::ImageResource) return QByteArray();
  QImage falta = style()->standardIcon(QStyle::SP_FileIcon).pixmap(16, 16).toImage();
  if (falta.isNull()) {
    falta = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
    falta.fill(Qt::transparent);
  }
  return falta;
}

void VisorHtml::mouseReleaseEvent(QMouseEvent* evento) {
  QTextBrowser::mouseReleaseEvent(evento);
  if (evento->button() == Qt::LeftButton) emit premido();
}
