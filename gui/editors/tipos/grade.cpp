/*
 * A widget that draws a grid of square cells, keeping one text per cell in a flat vector, row by
 * row. Painting calls the pintar callback for each cell, then draws its grey border and finally
 * the highlighted frame of the selected cell. Clicks, double clicks and arrow keys change the
 * selection through seleccionar; clicks, double clicks and typed characters are passed on as
 * signals with the cell's column and row.
 */
#include "editors/tipos/grade.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

Grade::Grade(int columnas, int filas, int lado, QWidget* pai)
    : QWidget(pai), columnas_(columnas), filas_(filas), lado_(lado),
      textos_(columnas * filas) {
  // Strong focus lets the grid receive the arrow and typing keys. The fixed size comes from the
  // cell count.
  setFocusPolicy(Qt::StrongFocus);
  setFixedSize(sizeHint());
}

QSize Grade::sizeHint() const {
  // The extra pixel fits the right and bottom border lines: four columns of 20 give a width of 81.
  return {columnas_ * lado_ + 1, filas_ * lado_ + 1};
}

QString Grade::texto(int c, int r) const {
  // With four columns, cell (2, 3) is index 9. QVector::value returns an empty string for an index
  // outside the vector.
  return textos_.value((r - 1) * columnas_ + c - 1);
}

void Grade::ponerTexto(int c, int r, const QString& texto) {
  if (c < 1 || c > columnas_ || r < 1 || r > filas_) return;
  textos_[(r - 1) * columnas_ + c - 1] = texto;
  update(cela(c, r));
}

void Grade::seleccionar(int c, int r) {
  if (c < 1 || c > columnas_ || r < 1 || r > filas_) return;
  // Both the old and the new cell are repainted one pixel wider, so the edges of the frame are
  // redrawn.
  update(cela(c_, r_).adjusted(-1, -1, 1, 1));
  c_ = c;
  r_ = r;
  update(cela(c_, r_).adjusted(-1, -1, 1, 1));
}

QRect Grade::cela(int c, int r) const {
  return {(c - 1) * lado_, (r - 1) * lado_, lado_, lado_};
}

bool Grade::celaEn(const QPoint& punto, int& c, int& r) const {
  // Integer division truncates toward zero, so x = -5 still gives column 1; the sign checks below
  // reject such points.
  c = punto.x() / lado_ + 1;
  r = punto.y() / lado_ + 1;
  return punto.x() >= 0 && punto.y() >= 0 && c <= columnas_ && r <= filas_;
}

void Grade::paintEvent(QPaintEvent*) {
  QPainter p(this);
  for (int r = 1; r <= filas_; ++r)
    for (int c = 1; c <= columnas_; ++c) {
      const QRect rect = cela(c, r);
      if (pintar) pintar(p, rect, c, r);
      p.setPen(Qt::gray);
      p.drawRect(rect);
    }
  QPen marco(palette().color(QPalette::Highlight), 2);
  p.setPen(marco);
  p.setBrush(Qt::NoBrush);
  // The 2-pixel frame is inset by one pixel so it stays within the cell.
  p.drawRect(cela(c_, r_).adjusted(1, 1, -1, -1));
}

void Grade::mousePressEvent(QMouseEvent* evento) {
  int c = 0;
  int r = 0;
  if (evento->button() != Qt::LeftButton || !celaEn(evento->position().toPoint(), c, r)) return;
  seleccionar(c, r);
  emit premida(c, r);
}

void Grade::mouseDoubleClickEvent(QMouseEvent* evento) {
  int c = 0;
  int r = 0;
  if (evento->button() != Qt::LeftButton || !celaEn(evento->position().toPoint(), c, r)) return;
  seleccionar(c, r);
  emit dobreClic(c, r);
}

void Grade::keyPressEvent(QKeyEvent* evento) {
  switch (evento->key()) {
    case Qt::Key_Left:
      // seleccionar ignores cells out of range, so the arrows stop at the grid's edges.
      seleccionar(c_ - 1, r_);
      return;
    case Qt::Key_Right:
      seleccionar(c_ + 1, r_);
      return;
    case Qt::Key_Up:
      seleccionar(c_, r_ - 1);
      return;
    case Qt::Key_Down:
      seleccionar(c_, r_ + 1);
      return;
    case Qt::Key_Backspace:
      emit tecla(c_, r_, QStringLiteral("\b"));
      return;
    default:
      break;
  }
  const QString texto = evento->text();
  // Counting UCS-4 code points treats a surrogate pair as one character. Empty text, several
  // characters or an unprintable one go to the base handler instead.
  const auto letras = texto.toUcs4();
  if (letras.size() != 1 || !QChar::isPrint(letras.front())) {
    QWidget::keyPressEvent(evento);
    return;
  }
  emit tecla(c_, r_, texto);
}
