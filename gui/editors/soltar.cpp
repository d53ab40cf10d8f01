#include "editors/soltar.h"

#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

namespace {

class DestinoSoltar : public QObject {
 public:
  DestinoSoltar(QWidget* destino, std::function<bool()> acepta,
                std::function<void(QPoint)> soltar)
      : QObject(destino), acepta_(std::move(acepta)), soltar_(std::move(soltar)) {}

 protected:
  bool eventFilter(QObject*, QEvent* evento) override {
    switch (evento->type()) {
      case QEvent::DragEnter:
      case QEvent::DragMove: {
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
};

}  // namespace

void aceptarSoltar(QWidget* destino, std::function<bool()> acepta,
                   std::function<void(QPoint)> soltar) {
  destino->setAcceptDrops(true);
  destino->installEventFilter(new DestinoSoltar(destino, std::move(acepta), std::move(soltar)));
}

void aceptarSoltar(QWidget* destino, std::function<bool()> acepta, std::function<void()> soltar) {
  aceptarSoltar(destino, std::move(acepta), [soltar = std::move(soltar)](QPoint) { soltar(); });
}
