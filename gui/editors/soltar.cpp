/*
 * Turns a widget's drag-enter, drag-move and drop events into two callbacks through an event
 * filter: acepta decides whether a drag is taken and soltar receives the drop. A drag is taken
 * only when its MIME data has the kMimeRecurso format and acepta returns true, and its action is
 * then set to a copy. The filter is a child of the target widget, so it is destroyed with it.
 */
#include "editors/soltar.h"

#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

namespace {

class DestinoSoltar : public QObject {
 public:
  DestinoSoltar(QWidget* destino, std::function<bool()> acepta, std::function<void(QPoint)> soltar,
                bool outros)
      : QObject(destino), acepta_(std::move(acepta)), soltar_(std::move(soltar)), outros_(outros) {}

 protected:
  // With outros_ set, drag events whose data lacks kMimeRecurso return false and go on to the
  // widget's own handlers; without it they fall into the switch, are ignored and are still
  // consumed.
  bool eventFilter(QObject*, QEvent* evento) override {
    const auto tipo = evento->type();
    if (outros_ &&
        (tipo == QEvent::DragEnter || tipo == QEvent::DragMove || tipo == QEvent::Drop)) {
      const QMimeData* datos = static_cast<QDropEvent*>(evento)->mimeData();
      if (!datos || !datos->hasFormat(kMimeRecurso)) return false;
    }
    switch (tipo) {
      case QEvent::DragEnter:
      case QEvent::DragMove: {
        // A drag-enter event is a QDragMoveEvent too, so one cast serves both kinds.
        auto* arrastre = static_cast<QDragMoveEvent*>(evento);
        if (admite(arrastre->mimeData())) {
          arrastre->setDropAction(Qt::CopyAction);
          arrastre->accept();
        } else {
          arrastre->ignore();
        }
        return true;
      }
      case QEvent::Drop: {
        auto* soltura = static_cast<QDropEvent*>(evento);
        // Always a copy: a move would take the file out of the gallery list.
        if (admite(soltura->mimeData())) {
          soltura->setDropAction(Qt::CopyAction);
          soltura->accept();
          soltar_(soltura->position().toPoint());
        } else {
          soltura->ignore();
        }
        return true;
      }
      default:
        return false;
    }
  }

 private:
  bool admite(const QMimeData* datos) const {
    return datos && datos->hasFormat(kMimeRecurso) && acepta_();
  }

  std::function<bool()> acepta_;
  std::function<void(QPoint)> soltar_;
  bool outros_;  // drags from elsewhere are the target's own
};

}  // namespace

void aceptarSoltar(QWidget* destino, std::function<bool()> acepta,
                   std::function<void(QPoint)> soltar) {
  destino->setAcceptDrops(true);
  destino->installEventFilter(
      new DestinoSoltar(destino, std::move(acepta), std::move(soltar), false));
}

void aceptarSoltarDaGaleria(QWidget* destino, std::function<bool()> acepta,
                            std::function<void()> soltar) {
  destino->setAcceptDrops(true);
  destino->installEventFilter(new DestinoSoltar(
      destino, std::move(acepta), [soltar = std::move(soltar)](QPoint) { soltar(); }, true));
}

void aceptarSoltar(QWidget* destino, std::function<bool()> acepta, std::function<void()> soltar) {
  // Drops the point so that a handler needing no position can use the same filter.
  aceptarSoltar(destino, std::move(acepta), [soltar = std::move(soltar)](QPoint) { soltar(); });
}
