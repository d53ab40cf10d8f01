/*
 * Paints a clock face showing ten past ten into a square transparent pixmap of side lado, with its
 * look chosen by forma. The painter is moved to the centre, so every helper draws around (0,0)
 * within raio, which is two pixels less than half the side. enHora turns a clock position into a
 * point. Shape 6 draws a digital display instead of a dial.
 */
#include "editors/tipos/esferas.h"

#include <QPainter>
#include <QtMath>

namespace {

// The point at distance raio from the centre in the direction of hour h.
QPointF enHora(double h, double raio) {
  // Each hour is 30 degrees, and the -90 puts hour 12 at the top because y grows downwards. For
  // example, hour 3 gives angle 0 and the point (raio, 0).
  const double angulo = qDegreesToRadians(h * 30.0 - 90.0);
  return {raio * std::cos(angulo), raio * std::sin(angulo)};
}

void numeros(QPainter& p, double raio, const QStringList& nomes, double tamano) {
  QFont letra = p.font();
  letra.setPixelSize(qMax(6, qRound(tamano)));
  letra.setBold(true);
  p.setFont(letra);
  for (int h = 1; h <= 12; ++h) {
    // value gives an empty string past the list's end, and empty names are skipped, so shape 3
    // shows only 3, 6, 9 and 12.
    const QString nome = nomes.value(h - 1);
    if (nome.isEmpty()) continue;
    const QPointF centro = enHora(h, raio);
    p.drawText(QRectF(centro.x() - tamano * 1.5, centro.y() - tamano, tamano * 3, tamano * 2),
               Qt::AlignCenter, nome);
  }
}

void marcas(QPainter& p, double raio, bool minutos) {
  for (int m = 0; m < 60; ++m) {
    // Every fifth minute is an hour mark, drawn thicker and starting further in, at 0.86 of the
    // radius against 0.92 for a minute mark.
    const bool hora = m % 5 == 0;
    if (!hora && !minutos) continue;
    p.setPen(QPen(Qt::black, hora ? raio * 0.04 : raio * 0.015));
    p.drawLine(enHora(m / 5.0, raio * (hora ? 0.86 : 0.92)), enHora(m / 5.0, raio * 0.98));
  }
}

void agullas(QPainter& p, double raio) {
  p.setPen(QPen(Qt::black, raio * 0.07, Qt::SolidLine, Qt::RoundCap));
  // The hour hand points to 10 plus 10/60, a sixth of the way to 11. The minute hand below points
  // to position 2, which is minute 10.
  p.drawLine(QPointF(0, 0), enHora(10 + 10 / 60.0, raio * 0.5));
  p.setPen(QPen(Qt::black, raio * 0.04, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(0, 0), enHora(2, raio * 0.75));
  p.setBrush(Qt::black);
  p.drawEllipse(QPointF(0, 0), raio * 0.05, raio * 0.05);
}

void dixital(QPainter& p, double raio) {
  const QRectF caixa(-raio, -raio * 0.45, raio * 2, raio * 0.9);
  p.setPen(QPen(Qt::black, raio * 0.05));
  p.setBrush(QColor(0x20, 0x20, 0x20));
  p.drawRoundedRect(caixa, raio * 0.12, raio * 0.12);
  QFont letra = p.font();
  letra.setPixelSize(qMax(6, qRound(raio * 0.55)));
  letra.setBold(true);
  letra.setFamily(QStringLiteral("Monospace"));
  p.setFont(letra);
  p.setPen(QColor(0x40, 0xE0, 0x40));
  p.drawText(caixa, Qt::AlignCenter, QStringLiteral("10:10"));
}

}  // namespace

QPixmap esferaReloxo(int forma, int lado) {
  QPixmap esfera(lado, lado);
  esfera.fill(Qt::transparent);
  QPainter p(&esfera);
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(lado / 2.0, lado / 2.0);
  const double raio = lado / 2.0 - 2;
  if (forma == 6) {
    dixital(p, raio);
    return esfera;
  }
  p.setPen(QPen(Qt::black, raio * 0.06));
  p.setBrush(forma == 2 ? QColor(0xFF, 0xF4, 0xD6) : QColor(Qt::white));
  p.drawEllipse(QPointF(0, 0), raio, raio);
  p.setPen(Qt::black);
  switch (forma) {
    case 2:
      marcas(p, raio, false);
      numeros(p, raio * 0.68, {"I", "II", "III", "IIII", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"},
              raio * 0.17);
      break;
    case 3:
      marcas(p, raio, false);
      numeros(p, raio * 0.7, {"", "", "3", "", "", "6", "", "", "9", "", "", "12"}, raio * 0.26);
      break;
    case 4:
      marcas(p, raio, true);
      break;
    case 5: {
      marcas(p, raio, true);
      QStringList horas;
      for (int h = 1; h <= 12; ++h) horas << QString::number(h);
      numeros(p, raio * 0.66, horas, raio * 0.2);
      break;
    }
    // Any forma outside 2 to 6 gets plain numerals 1 to 12 and no tick marks.
    default: {
      QStringList horas;
      for (int h = 1; h <= 12; ++h) horas << QString::number(h);
      numeros(p, raio * 0.78, horas, raio * 0.24);
      break;
    }
  }
  agullas(p, raio);
  return esfera;
}
