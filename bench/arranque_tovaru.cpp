// Tovaru's start-up as the program does it, closed once the window is
// painted and the event loop is first idle.
#include <QTimer>

#include "platform/erros.h"
#include "shell/arranque.h"

int main(int argc, char** argv) {
  Aplicacion app(argc, argv);
  app.setApplicationName("Tovaru");
  const auto xanela = arrancar(QStringLiteral(TOVARU_SOURCE_DATA_DIR), app.arguments());
  QTimer::singleShot(0, &app, [&] {
    xanela->grab();
    QCoreApplication::exit(0);
  });
  return app.exec();
}
