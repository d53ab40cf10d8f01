// The main window: every editor lives on one of its tabs.
#pragma once

#include <QMainWindow>

class XanelaPrincipal : public QMainWindow {
  Q_OBJECT
 public:
  explicit XanelaPrincipal(QWidget* parent = nullptr);
};
