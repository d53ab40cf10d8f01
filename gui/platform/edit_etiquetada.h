// An edit with its own label, kept above it as the edit moves and shown or
// hidden with it, before the form is first shown too. The caption table
// writes the label's text, through ponerEtiqueta.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPointer>

class EditEtiquetada : public QLineEdit {
  Q_OBJECT
 public:
  explicit EditEtiquetada(QWidget* parent);
  ~EditEtiquetada() override;
  // In a form laid out by a layout, the layout places the label; the edit
  // then leaves it where the layout put it. Until a layout takes it, the
  // label belongs to no widget, so it never lies unplaced over the form.
  void ponerNaDisposicion();
  QLabel* etiqueta() const { return etiqueta_; }
  // A label of its own takes the width of its new text at once: a language
  // switch while the edit is shown would otherwise leave it cut to the old
  // text until the edit moved.
  void ponerEtiqueta(const QString& texto);
  void setVisible(bool visible) override;

 protected:
  void moveEvent(QMoveEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;
  void showEvent(QShowEvent* evento) override;

 private:
  void colocar();

  // A layout's widget deletes a label it took, maybe before the edit.
  QPointer<QLabel> etiqueta_;
  bool propia_ = true;
};
