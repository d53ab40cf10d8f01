// The small window shown while the program starts.
#pragma once

#include <QFrame>

class Splash : public QFrame {
  Q_OBJECT
 public:
  explicit Splash(QWidget* parent = nullptr);
};
