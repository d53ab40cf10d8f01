// Tovaru's start-up as the program does it (splash, main window, the book on
// the command line on its first page), closed once the window is painted
// and the event loop is first idle.
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTimer>

#include "languages/idiomas.h"
#include "platform/erros.h"
#include "shell/splash.h"
#include "shell/xanela_principal.h"

int main(int argc, char** argv) {
  Aplicacion app(argc, argv);
  app.setApplicationName("Tovaru");
  Splash splash;
  splash.show();
  app.processEvents();
  const QString configuracion =
      QString::fromStdString((tovaru::cartafolconfiguracion() / "tovaru.cfg").string());
  XanelaPrincipal xanela(QStringLiteral(TOVARU_SOURCE_DATA_DIR), configuracion,
                         QLocale::system().name().left(2));
  xanela.show();
  splash.close();
  if (argc > 1 && xanela.cargar(QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath()))
    xanela.bpaxinasClick();
  QTimer::singleShot(0, &app, [&] {
    xanela.grab();
    QCoreApplication::exit(0);
  });
  return app.exec();
}
