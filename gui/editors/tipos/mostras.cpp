/*
 * Draws small sample pictures on white pixmaps: pieces to reorder with a swap arrow, layouts of a
 * picture beside text, and a division written on one line or in a box. The helpers in the
 * anonymous namespace paint pieces, arrows, a landscape and lines of text through a QPainter
 * passed in. Each public function creates a canvas with lenzo, paints on it with antialiasing and
 * returns it. The painter ends when the function returns.
 */
#include "editors/tipos/mostras.h"

#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kTinta(0x40, 0x40, 0x40);
const QColor kPeza(0xFF, 0xF2, 0xA8);
const QColor kCeo(0x9C, 0xD3, 0xF5);
const QColor kMonte(0x4C, 0xA0, 0x4C);

// A pixmap of the given size filled white, so every sample starts from the same background.
QPixmap lenzo(int ancho, int alto) {
  QPixmap p(ancho, alto);
  p.fill(Qt::white);
  return p;
}

// A piece the pupil moves: a tile holding a word's stroke or a letter.
void peza(QPainter& p, const QRectF& r, const QString& letra) {
  p.setPen(QPen(kTinta, 1));
  p.setBrush(kPeza);
  p.drawRoundedRect(r, 2, 2);
  // An empty letter draws a horizontal stroke in place of a word.
  if (letra.isEmpty()) {
    const double y = r.center().y();
    p.setPen(QPen(kTinta, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(r.left() + 3, y), QPointF(r.right() - 3, y));
    return;
  }
  QFont f = p.font();
  // The letter is 80% of the piece's height, never below 6 px, and bold.
  f.setPixelSize(qMax(6, static_cast<int>(r.height() * 0.8)));
  f.setBold(true);
  p.setFont(f);
  p.drawText(r, Qt::AlignCenter, letra);
}

// The arrow under two pieces that says they swap places.
void troco(QPainter& p, double de, double a, double y) {
  p.setPen(QPen(kTinta, 1.2));
  p.setBrush(Qt::NoBrush);
  QPainterPath arco(QPointF(de, y));
  // The curve dips 6 px below y halfway between de and a. The head is a small triangle at a.
  arco.quadTo(QPointF((de + a) / 2, y + 6), QPointF(a, y));
  p.drawPath(arco);
  p.setBrush(kTinta);
  p.drawPolygon(QPolygonF({QPointF(a, y), QPointF(a - 4, y + 1), QPointF(a - 1, y + 4)}));
}

// A picture: sky, a hill and the sun.
void paisaxe(QPainter& p, const QRectF& r) {
  p.setPen(Qt::NoPen);
  p.setBrush(kCeo);
  p.drawRect(r);
  p.setBrush(kMonte);
  // The hill rises from the bottom-left corner to a peak 40% across and 40% down, dips to 70%
  // across, then ends at the bottom-right corner.
  p.drawPolygon(QPolygonF(
      {r.bottomLeft(), QPointF(r.left() + r.width() * 0.4, r.top() + r.height() * 0.4),
       QPointF(r.left() + r.width() * 0.7, r.bottom() - r.height() * 0.3), r.bottomRight()}));
  p.setBrush(QColor(0xFF, 0xD0, 0x30));
  const double raio = qMin(r.width(), r.height()) * 0.15;
  // The sun's radius is 15% of the smaller side, and its centre sits 1.8 radii in from the top and
  // right edges.
  p.drawEllipse(QPointF(r.right() - raio * 1.8, r.top() + raio * 1.8), raio, raio);
  p.setPen(QPen(kTinta, 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(r);
}

// Lines of text.
void texto(QPainter& p, const QRectF& r) {
  p.setPen(QPen(kTinta, 1.5));
  // Draws one line per 5 px of height, at least one. For example, a height of 20 gives 4 lines, at
  // 2.5, 7.5, 12.5 and 17.5 px below the top.
  const int linhas = qMax(1, static_cast<int>(r.height() / 5));
  for (int i = 0; i < linhas; ++i) {
    const double y = r.top() + 2.5 + i * 5;
    // The last line stops at 60% of the width, like the end of a paragraph.
    const double fin = i == linhas - 1 ? r.left() + r.width() * 0.6 : r.right();
    p.drawLine(QPointF(r.left(), y), QPointF(fin, y));
  }
}

}  // namespace

QPixmap mostraOrdenar(int tipo, int ancho, int alto) {
  QPixmap mostra = lenzo(ancho, alto);
  QPainter p(&mostra);
  p.setRenderHint(QPainter::Antialiasing);
  const double marxe = 3, alturaPeza = alto * 0.45;
  // Kind 1 moves the words of a sentence, kind 2 the letters of a word.
  const QList<double> largos =
      tipo == 1 ? QList<double>{0.34, 0.2, 0.3} : QList<double>{1, 1, 1, 1};
  const QStringList letras = tipo == 1 ? QStringList{"", "", ""} : QStringList{"B", "A", "D", "C"};
  // The gaps (one more than the pieces) are removed first, and the rest is shared in proportion.
  // With a width of 60 and four pieces: total = 60 - 15 = 45, so each piece is 11.25.
  const double total = ancho - marxe * (largos.size() + 1);
  double suma = 0;
  for (double l : largos) suma += l;
  double x = marxe;
  QList<double> centros;
  for (int i = 0; i < largos.size(); ++i) {
    const double largo = total * largos[i] / suma;
    peza(p, QRectF(x, marxe, largo, alturaPeza), letras[i]);
    centros << x + largo / 2;
    x += largo + marxe;
  }
  // The arrow always joins the first two pieces, 3 px below their bottom.
  troco(p, centros[0], centros[1], marxe + alturaPeza + 3);
  return mostra;
}

QPixmap mostraPlantilla(int forma, int ancho, int alto) {
  QPixmap mostra = lenzo(ancho, alto);
  QPainter p(&mostra);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF area(3, 3, ancho - 6, alto - 6);
  const double medio = area.height() / 2;
  switch (forma) {
    case 0:  // the picture above the text
      paisaxe(p, QRectF(area.left(), area.top(), area.width(), medio - 1));
      texto(p, QRectF(area.left(), area.top() + medio + 1, area.width(), medio - 1));
      break;
    case 1:    // side by side, alike
    case 2: {  // the picture takes two parts of three
      // For forma 2 with an area 90 px wide, parte is 60, so the picture is 58 px wide and the
      // text starts at x 64.
      const double parte = area.width() * (forma == 1 ? 0.5 : 2.0 / 3.0);
      paisaxe(p, QRectF(area.left(), area.top(), parte - 2, area.height()));
      texto(p,
            QRectF(area.left() + parte + 1, area.top(), area.width() - parte - 1, area.height()));
      break;
    }
    // Any forma other than 0, 1 or 2 puts the text above the picture.
    default:  // the text above the picture
      texto(p, QRectF(area.left(), area.top(), area.width(), medio - 1));
      paisaxe(p, QRectF(area.left(), area.top() + medio + 1, area.width(), medio - 1));
      break;
  }
  return mostra;
}

QPixmap mostraDivision(bool exacta, bool enCaixa, int ancho, int alto) {
  QPixmap mostra = lenzo(ancho, alto);
  QPainter p(&mostra);
  p.setRenderHint(QPainter::Antialiasing);
  QFont f = p.font();
  f.setPixelSize(qMax(6, static_cast<int>(alto * 0.5)));
  f.setBold(true);
  p.setFont(f);
  p.setPen(QPen(kTinta, 1.5));
  // The dividend 8 divides by 2 exactly and 7 does not.
  const QString dividendo = exacta ? "8" : "7", divisor = "2";
  if (!enCaixa) {
    p.drawText(mostra.rect(), Qt::AlignCenter, dividendo + QString::fromUtf8(" ÷ ") + divisor);
    return mostra;
  }
  // The box: a bar after the dividend, and under the divisor the line the
  // quotient is written below.
  const double medio = ancho / 2.0, arriba = 2, baixo = alto - 3, linha = alto * 0.72;
  const QRectF numeros(0, arriba, ancho, linha - arriba);
  // The dividend ends 4 px left of the bar, and the divisor starts 4 px right of it.
  p.drawText(numeros.adjusted(0, 0, -(ancho - medio) - 4, 0), Qt::AlignRight | Qt::AlignVCenter,
             dividendo);
  p.drawText(numeros.adjusted(medio + 4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, divisor);
  p.drawLine(QPointF(medio, arriba), QPointF(medio, baixo));
  p.drawLine(QPointF(medio, linha), QPointF(ancho - 6, linha));
  return mostra;
}
