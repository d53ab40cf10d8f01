#include <QApplication>

#include "shell/xanela_principal.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setApplicationName("Tovaru");
  XanelaPrincipal xanela;
  xanela.show();
  return app.exec();
}
