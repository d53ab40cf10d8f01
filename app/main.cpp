// The program: the splash while the main window is made, the book named on
// the command line, and the message loop.
#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include "languages/idiomas.h"
#include "platform/erros.h"
#include "shell/splash.h"
#include "shell/xanela_principal.h"

namespace {
// The data folder: share/tovaru beside an installed program, else the
// source tree's data folder when run from the build tree.
QString dirprograma() {
  const QDir instalado(QCoreApplication::applicationDirPath() + "/../share/tovaru");
  if (instalado.exists()) return instalado.canonicalPath();
  return QStringLiteral(TOVARU_SOURCE_DATA_DIR);
}
}  // namespace

int main(int argc, char** argv) {
  Aplicacion app(argc, argv);
  app.setApplicationName("Tovaru");
  Splash splash;
  splash.show();
  app.processEvents();

  const QString configuracion =
      QString::fromStdString((tovaru::cartafolconfiguracion() / "tovaru.cfg").string());
  XanelaPrincipal xanela(dirprograma(), configuracion, QLocale::system().name().left(2));
  xanela.show();
  // The splash closes once the main window is on screen, and before the
  // book is read: it stays on top and would hide a notice that the book
  // cannot be read.
  splash.close();
  const QStringList argumentos = app.arguments();
  // The book named on the command line opens on its first page, so that it
  // is seen at once; nothing has been painted yet.
  if (argumentos.size() > 1 && !argumentos.at(1).isEmpty() &&
      xanela.cargar(QFileInfo(argumentos.at(1)).absoluteFilePath()))
    xanela.bpaxinasClick();
  return app.exec();
}
