// A flat coloured panel with a centred caption used as a button: it shows
// one colour normally, another under the mouse and a third while it is
// highlighted, and returns to the last of its own colours when the mouse
// leaves.
#pragma once

#include <QColor>
#include <QLabel>

class PanelBoton : public QLabel {
  Q_OBJECT
 public:
  explicit PanelBoton(QWidget* parent = nullptr);

  QColor colornormal() const { return colornormal_; }
  void setColornormal(const QColor& cor);
  QColor coloractivo() const { return coloractivo_; }
  void setColoractivo(const QColor& cor) { coloractivo_ = cor; }
  QColor colorseleccionado() const { return colorseleccionado_; }
  void setColorseleccionado(const QColor& cor) { colorseleccionado_ = cor; }
  QColor coloractual() const { return coloractual_; }
  bool activo() const { return activo_; }
  void setActivo(bool activo);

  // The colour on screen now.
  QColor corPintada() const;
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

 signals:
  void premido();

 protected:
  void enterEvent(QEnterEvent* evento) override;
  void leaveEvent(QEvent* evento) override;
  void mouseReleaseEvent(QMouseEvent* evento) override;

 private:
  void pintar(const QColor& cor);

  QColor colornormal_;
  QColor coloractivo_;
  QColor colorseleccionado_;
  QColor coloractual_;
  bool activo_ = false;
  int tag_ = 0;
};
