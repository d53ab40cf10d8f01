// The book settings tab of a new book whose resource folder holds a file of
// each kind the tab takes, chosen in the galleries as the teacher chooses.
#pragma once

#include <QListWidget>

#include "editors/galerias.h"
#include "editors/identif.h"
#include "editors/imaxe.h"
#include "shell/medios.h"
#include "xanela_proba.h"

struct IdentifProba {
  XanelaProba x;
  QTemporaryDir libro;  // the book's folder, its resources in "recursos"
  Identif* i;
  Galerias* g;
  tovaru::Config& config;

  IdentifProba()
      : i(&x->medios().identif()), g(&x->medios().galerias()), config(x->libro().config) {
    x->SpeedButton135Click();
    QDir(libro.path()).mkdir("recursos");
    for (auto [nome, ancho, alto] :
         {std::tuple{"fondo.png", 101, 61}, {"estreita.png", 3, 200}, {"barra.png", 40, 120}}) {
      QImage imaxe(ancho, alto, QImage::Format_RGB32);
      imaxe.fill(Qt::blue);
      imaxe.save(recurso(nome));
    }
    for (const char* nome : {"anim.swf", "son.mp3", "axuda.htm"}) escribir(recurso(nome), "x");
    x->cartafoles().dirlibro = libro.path().toStdString();
    config.txtdirrec = libro.filePath("recursos").toStdString();
    g->ponrecursos();
  }

  QString recurso(const char* nome) const { return libro.filePath("recursos/") + nome; }
  std::string camino(const char* nome) const { return recurso(nome).toStdString(); }

  // Selects a file in the gallery of its kind (1 pictures, 2 sounds,
  // 3 animations, 4 texts), ready to be dragged.
  void elixir(int tipo, const char* nome) {
    g->ALIMAXESClick(tipo);
    const char* listas[] = {"flimaxe", "flsons", "flanima", "fltextos"};
    auto* l = x.control<QListWidget>(listas[tipo - 1]);
    l->setCurrentItem(l->findItems(nome, Qt::MatchExactly).value(0));
  }

  // Drags the background preview with the mouse from one point of it to
  // another, as far as the mouse goes, outside the preview too.
  void arrastrarFondo(QPoint desde, QPoint ata) {
    QTest::mousePress(i->imaxe, Qt::LeftButton, {}, desde);
    QMouseEvent mover(QEvent::MouseMove, QPointF(ata), QPointF(), Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(i->imaxe, &mover);
    QTest::mouseRelease(i->imaxe, Qt::LeftButton, {}, ata);
  }
};
