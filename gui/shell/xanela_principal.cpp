#include "shell/xanela_principal.h"

XanelaPrincipal::XanelaPrincipal(QWidget* parent) : QMainWindow(parent) {
  setObjectName("Tovaru");
  setWindowTitle("Tovaru  v5.6.2");
  setMinimumSize(790, 560);
}
