#include "editors/imaxe.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

#include "text/arquivos.h"

Imaxe::Imaxe(QWidget* parent) : QFrame(parent) {}

void Imaxe::setPicture(const QPixmap& picture) {
  picture_ = picture;
  update();
}

bool Imaxe::cargar(const QString& arquivo, QString* erro) {
  // What is no regular file is a missing picture: a fifo would hold the
  // window for ever.
  if (!tovaru::esarquivo(QFile::encodeName(arquivo).toStdString())) {
    if (erro)
      *erro = QCoreApplication::translate("QImageReader", "File not found") + ": " + arquivo;
    return false;
  }
  QImageReader lector(arquivo);
  const QImage imaxe = lector.read();
  if (imaxe.isNull()) {
    if (erro) *erro = lector.errorString() + ": " + arquivo;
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
