// A picture control: shows its picture fitted into its own size, and
// keeps the picture's own size for those who ask (the selection frame,
// the size label of the gallery preview).
#pragma once

#include <QFrame>
#include <QPixmap>

#include "platform/ler_imaxe.h"

class Mensaxes;

class Imaxe : public QFrame {
  Q_OBJECT
 public:
  explicit Imaxe(QWidget* parent = nullptr);

  const QPixmap& picture() const { return picture_; }
  void setPicture(const QPixmap& picture);
  void clear() { setPicture(QPixmap()); }
  // Loads a file (lerImaxe); false when it cannot be read, the picture then
  // unchanged and erro saying why.
  bool cargar(const QString& arquivo, ErroImaxe* erro = nullptr);

  // Proportional pictures keep their shape and are centred; the others fill
  // the control.
  void setProporcional(bool proporcional);
  // Where the picture is shown in the control; empty without a picture.
  QRect areaAmosada() const;

 signals:
  void premido();

 protected:
  void paintEvent(QPaintEvent* evento) override;
  void mouseReleaseEvent(QMouseEvent* evento) override;

 private:
  QPixmap picture_;
  bool proporcional_ = true;
};

// Why a picture a slot or a preview was given is not shown, in the
// teacher's language: the system's reason for a file it could not read,
// that the file is damaged, else that it holds no picture.
QString porqueNonSeVe(const ErroImaxe& erro, const Mensaxes& mensaxes);
