/*
 * Shows a splash window that is frameless and stays on top. It is 184 by 169 pixels, cyan with a
 * black border, and holds a label with a drawn open book and a centred version title. It is
 * centred on the primary screen when one exists.
 */
#include "shell/splash.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>

#include "shell/version.h"

namespace {
// The program's mark: an open book drawn on the splash.
QPixmap debuxoLibro() {
  // The pixmap is transparent and the same 125 by 130 size as the label that shows it.
  QPixmap p(125, 130);
  p.fill(Qt::transparent);
  QPainter d(&p);
  d.setRenderHint(QPainter::Antialiasing);
  d.setPen(QPen(QColor(0x1E, 0x6F, 0xA8), 3));
  d.setBrush(Qt::white);
  d.drawPolygon(QPolygon({{8, 30}, {60, 40}, {60, 118}, {8, 106}}));
  d.drawPolygon(QPolygon({{117, 30}, {65, 40}, {65, 118}, {117, 106}}));
  d.setPen(QPen(QColor(0xF2, 0x9A, 0x1E), 4));
  // y takes the values 54, 68 and 82, giving three lines on each page that slant toward the spine.
  for (int y = 54; y <= 94; y += 14) {
    d.drawLine(18, y - 4, 50, y + 2);
    d.drawLine(75, y + 2, 107, y - 4);
  }
  d.setBrush(QColor(0xF2, 0x9A, 0x1E));
  d.setPen(Qt::NoPen);
  // A filled circle above the spine, at the centre between the two pages.
  d.drawEllipse(QPoint(62, 16), 12, 12);
  return p;
}
}  // namespace

Splash::Splash(QWidget* parent)
    : QFrame(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName("frmsplash");
  setFixedSize(184, 169);
  setStyleSheet("#frmsplash { background: cyan; border: 1px solid black; }");
  auto* imaxsplah = new QLabel(this);
  imaxsplah->setObjectName("imaxsplah");
  imaxsplah->setGeometry(29, 19, 125, 130);
  imaxsplah->setPixmap(debuxoLibro());
  auto* splashident = new QLabel(kTituloVersion, this);
  splashident->setObjectName("splashident");
  splashident->setGeometry(0, 148, 184, 18);
  splashident->setAlignment(Qt::AlignCenter);
  // Without a primary screen the window stays where Qt places it.
  if (const QScreen* pantalla = QGuiApplication::primaryScreen())
    move(pantalla->geometry().center() - rect().center());
}
