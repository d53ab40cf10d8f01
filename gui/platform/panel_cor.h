// A colour panel: a flat panel painted in its colour, with a caption, that
// the author clicks to choose another colour.
#pragma once

#include <QColor>
#include <QLabel>

class PanelCor : public QLabel {
  Q_OBJECT
 public:
  explicit PanelCor(QWidget* parent = nullptr);

  QColor cor() const { return cor_; }
  void setCor(const QColor& cor);

 signals:
  void premido();

 protected:
  void mouseReleaseEvent(QMouseEvent* evento) override;

 private:
  QColor cor_ = Qt::white;
};
