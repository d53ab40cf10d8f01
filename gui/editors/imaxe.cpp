/*
 * Imaxe draws a held pixmap over its QFrame, either stretched across the contents or shrunk to fit
 * and centred, and emits premido on a left-button release inside it. cargar reports why a load
 * failed through ErroImaxe, and porqueNonSeVe turns that record into a message.
 */
#include "editors/imaxe.h"

#include <QMouseEvent>
#include <QPainter>

#include "languages/mensaxes.h"
#include "platform/mensaxes.h"

Imaxe::Imaxe(QWidget* parent) : QFrame(parent) {}

void Imaxe::setPicture(const QPixmap& picture) {
  picture_ = picture;
  update();
}

bool Imaxe::cargar(const QString& arquivo, ErroImaxe* erro) {
  ErroImaxe propio;
  // A caller that passes no erro gets a local record that is then dropped.
  const QImage imaxe = lerImaxe(arquivo, erro ? *erro : propio);
  if (imaxe.isNull()) return false;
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
  // Only pictures larger than the area shrink. A 50x40 picture in a 100x60 area keeps its size and
  // is centred.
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
  // A release after the pointer has been dragged outside the control does not count as a press.
  if (evento->button() == Qt::LeftButton && rect().contains(evento->position().toPoint()))
    emit premido();
}

QString porqueNonSeVe(const ErroImaxe& erro, const Mensaxes& mensaxes) {
  return erro.motivo   ? mensaxes.motivo(erro.motivo, tovaru::Acceso::ler)
         : erro.danada ? mensaxes(tovaru::Mensaxe::imaxeDanada)
                       : mensaxes(tovaru::Mensaxe::senImaxe);
}
