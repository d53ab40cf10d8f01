#include "editors/imaxe.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

#include "languages/mensaxes.h"
#include "platform/mensaxes.h"
#include "text/linas_texto.h"

Imaxe::Imaxe(QWidget* parent) : QFrame(parent) {}

void Imaxe::setPicture(const QPixmap& picture) {
  picture_ = picture;
  update();
}

bool Imaxe::cargar(const QString& arquivo, ErroImaxe* erro) {
  ErroImaxe propio;
  ErroImaxe& e = erro ? *erro : propio;
  e = {};
  // The file is read here, so that what the system refused is told apart
  // from what Qt cannot decode; only a regular file is read, as a fifo would
  // hold the window for ever.
  std::optional<std::string> bytes =
      tovaru::lerarquivo(QFile::encodeName(arquivo).toStdString(), e.motivo);
  if (!bytes) return false;
  QByteArray datos = QByteArray::fromRawData(bytes->data(), static_cast<qsizetype>(bytes->size()));
  QBuffer entrada(&datos);
  QImageReader lector(&entrada, QFileInfo(arquivo).suffix().toLatin1());
  const QImage imaxe = lector.read();
  if (imaxe.isNull()) {
    e.libraria = lector.errorString();
    return false;
  }
  setPicture(QPixmap::fromImage(imaxe));
  return true;
}

void Imaxe::setProporcional(bool proporcional) {
  proporcional_ = proporcional;
  update();
}

QRect Imaxe::areaAmosada() const {
  const QRect area = contentsRect();
  if (picture_.isNull()) return {};
  if (!proporcional_) return area;
  QSize tamano = picture_.size();
  if (tamano.width() > area.width() || tamano.height() > area.height())
    tamano.scale(area.size(), Qt::KeepAspectRatio);
  QRect destino(QPoint(), tamano);
  destino.moveCenter(area.center());
  return destino;
}

void Imaxe::paintEvent(QPaintEvent* evento) {
  QFrame::paintEvent(evento);
  if (picture_.isNull()) return;
  QPainter pintor(this);
  pintor.setRenderHint(QPainter::SmoothPixmapTransform);
  pintor.drawPixmap(areaAmosada(), picture_);
}

void Imaxe::mouseReleaseEvent(QMouseEvent* evento) {
  QFrame::mouseReleaseEvent(evento);
  if (evento->button() == Qt::LeftButton && rect().contains(evento->position().toPoint()))
    emit premido();
}

QString porqueNonSeVe(const ErroImaxe& erro, const Mensaxes& mensaxes) {
  return erro.motivo ? mensaxes.motivo(erro.motivo, tovaru::Acceso::ler)
                     : mensaxes(tovaru::Mensaxe::senImaxe);
}
