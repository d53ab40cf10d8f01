// Placing elements of a page preview by mouse: the window's one drag, its
// three kinds of move step and the selection frame that the movable-images
// editor shows around its pictures.
#pragma once

#include <QFrame>
#include <QPointer>
#include <functional>

#include "media/arrastre.h"

class QLineEdit;

// The dashed frame around the selected picture; it lies on one editor.
class MarcoSeleccion : public QFrame {
  Q_OBJECT
 public:
  explicit MarcoSeleccion(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* evento) override;
};

class Posicionamento {
 public:
  const tovaru::Arrastre& estado() const { return arrastre_; }

  // The frame `marcomvi`; without one, ponermarco only places nothing.
  void ponerMarco(MarcoSeleccion* marcomvi) { marcomvi_ = marcomvi; }

  void premeimaxe(QWidget* control, int x, int y);
  // Move step with position edits, relative to (orixex, orixey); libre lets
  // the control leave its parent's top-left edges.
  void moverimaxe(QWidget* control, QLineEdit* ex, QLineEdit* ey, int x, int y, int orixex,
                  int orixey, bool libre);
  // Move step without edits, kept inside the top-left edges.
  void moversin(QWidget* control, int x, int y);
  // Move step of a picture with its selection frame and edits.
  void moverimage(QWidget* control, QLineEdit* ex, QLineEdit* ey, int x, int y, int orixex,
                  int orixey);
  void ponermarco(QWidget* control);
  void puntosimxno();
  void panimxMouseUp() { tovaru::soltar(arrastre_); }

  // Wires the mouse of a control: a press starts the drag of arrastrado
  // (the control itself when null), every move runs mover with the mouse
  // position in the pressed control, and the release ends the drag.
  void arrastrable(QWidget* premido, std::function<void(int x, int y)> mover,
                   QWidget* arrastrado = nullptr);

 private:
  bool paso(QWidget* control, int x, int y, bool libre);

  tovaru::Arrastre arrastre_;
  QPointer<MarcoSeleccion> marcomvi_;
};
