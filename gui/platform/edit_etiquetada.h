// An edit with its own label, kept above it as the edit moves and shown or
// hidden with it. The caption table writes the label's text.
#pragma once

#include <QLabel>
#include <QLineEdit>

class EditEtiquetada : public QLineEdit {
  Q_OBJECT
 public:
  explicit EditEtiquetada(QWidget* parent);
  // In a form laid out by a layout, the layout places the label; the edit
  // then leaves it where the layout put it.
  void ponerNaDisposicion() { propia_ = false; }
  QLabel* etiqueta() const { return etiqueta_; }

 protected:
  void moveEvent(QMoveEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;
  void showEvent(QShowEvent* evento) override;
  void hideEvent(QHideEvent* evento) override;

 private:
  void colocar();

  QLabel* etiqueta_;
  bool propia_ = true;
};
