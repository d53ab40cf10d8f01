/*
 * Posicionamento keeps a single tovaru::Arrastre drag state. premeimaxe starts it from a control's
 * position and the press point, paso asks tovaru::mover for each new position and moves the
 * control, and panimxMouseUp ends it with soltar. arrastrable wires this to a control's mouse
 * through a RatoArrastre event filter. MarcoSeleccion is the dashed frame that ponermarco places
 * around a control and puntosimxno hides.
 */
#include "editors/posicionamento.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

#include "editors/imaxe.h"

MarcoSeleccion::MarcoSeleccion(QWidget* parent) : QFrame(parent) {
  setObjectName("marcomvi");
  // The frame lets mouse events through to the pictures beneath it.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  hide();
}

void MarcoSeleccion::paintEvent(QPaintEvent*) {
  QPainter pintor(this);
  // XOR drawing keeps the dashes visible on both light and dark pictures.
  pintor.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  pintor.setPen(QPen(Qt::white, 1, Qt::DashLine));
  // The rectangle is shrunk by one pixel so the right and bottom lines fall inside the widget.
  pintor.drawRect(rect().adjusted(0, 0, -1, -1));
}

void Posicionamento::premeimaxe(QWidget* control, int x, int y) {
  tovaru::premeimaxe(arrastre_, {control->x(), control->y()}, x, y);
  ponermarco(control);
}

bool Posicionamento::paso(QWidget* control, int x, int y, bool libre) {
  const auto posicion = tovaru::mover(arrastre_, x, y, libre);
  // When mover yields no position, the control stays put and moverimaxe writes no edits.
  if (!posicion) return false;
  control->move(posicion->x, posicion->y);
  return true;
}

void Posicionamento::moverimaxe(QWidget* control, QLineEdit* ex, QLineEdit* ey, int x, int y,
                                int orixex, int orixey, bool libre) {
  if (!paso(control, x, y, libre)) return;
  // The edits show the position relative to the origin: a control at (30,12) with origin (10,2)
  // shows "20" and "10".
  ex->setText(QString::number(control->x() - orixex));
  ey->setText(QString::number(control->y() - orixey));
}

void Posicionamento::moversin(QWidget* control, int x, int y) {
  paso(control, x, y, false);
}

void Posicionamento::moverimage(QWidget* control, QLineEdit* ex, QLineEdit* ey, int x, int y,
                                int orixex, int orixey) {
  // Only the drag state arrastrando == 1 moves a picture with its frame; other states leave it
  // alone.
  if (arrastre_.arrastrando != 1) return;
  // The frame goes where the picture was before this step: one step behind.
  ponermarco(control);
  moverimaxe(control, ex, ey, x, y, orixex, orixey, false);
}

void Posicionamento::ponermarco(QWidget* control) {
  if (!marcomvi_) return;
  // A picture control is framed by its picture's own size; other controls
  // by their own.
  QSize tamano = control->size();
  if (auto* imaxe = qobject_cast<Imaxe*>(control)) tamano = imaxe->picture().size();
  // The frame extends 4 pixels past each side: a control at (50,40) with a 100x60 picture gets a
  // frame at (46,36) sized 108x68.
  marcomvi_->setGeometry(control->x() - 4, control->y() - 4, tamano.width() + 8,
                         tamano.height() + 8);
  marcomvi_->show();
  marcomvi_->raise();
}

void Posicionamento::puntosimxno() {
  if (marcomvi_) marcomvi_->hide();
}

namespace {

class RatoArrastre : public QObject {
 public:
  // The filter is parented to the pressed control, so it is deleted along with it.
  RatoArrastre(QWidget* premido, QWidget* arrastrado, Posicionamento& posicionamento,
               std::function<void(int, int)> mover)
      : QObject(premido),
        arrastrado_(arrastrado),
        posicionamento_(posicionamento),
        mover_(std::move(mover)) {}

 protected:
  bool eventFilter(QObject*, QEvent* evento) override {
    const auto tipo = evento->type();
    if (tipo != QEvent::MouseButtonPress && tipo != QEvent::MouseMove &&
        tipo != QEvent::MouseButtonRelease)
      return false;
    const auto* rato = static_cast<QMouseEvent*>(evento);
    const QPoint punto = rato->position().toPoint();
    if (tipo == QEvent::MouseButtonPress && rato->button() == Qt::LeftButton)
      posicionamento_.premeimaxe(arrastrado_, punto.x(), punto.y());
    else if (tipo == QEvent::MouseMove)
      mover_(punto.x(), punto.y());
    else if (tipo == QEvent::MouseButtonRelease)
      posicionamento_.panimxMouseUp();
    // The filter always returns false, so the control still receives each of its mouse events.
    return false;
  }

 private:
  QWidget* arrastrado_;
  Posicionamento& posicionamento_;
  std::function<void(int, int)> mover_;
};

}  // namespace

void Posicionamento::arrastrable(QWidget* premido, std::function<void(int, int)> mover,
                                 QWidget* arrastrado) {
  premido->installEventFilter(
      new RatoArrastre(premido, arrastrado ? arrastrado : premido, *this, std::move(mover)));
}
