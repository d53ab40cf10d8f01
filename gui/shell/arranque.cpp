#include "shell/arranque.h"

#include <QApplication>
#include <QFileInfo>
#include <QLocale>

#include "languages/idiomas.h"
#include "shell/splash.h"

std::unique_ptr<XanelaPrincipal> arrancar(const QString& dirprograma, const QStringList& argumentos) {
  Splash splash;
  splash.show();
  QApplication::processEvents();

  const QString configuracion =
      QString::fromStdString((tovaru::cartafolconfiguracion() / "tovaru.cfg").string());
  auto xanela = std::make_unique<XanelaPrincipal>(dirprograma, configuracion,
                                                  QLocale::system().name().left(2));
  xanela->show();
  // The splash closes once the main window is on screen, and before the
  // book is read: it stays on top and would hide a notice that the book
  // cannot be read.
  splash.close();
  // The book named on the command line opens on its first page, so that it
  // is seen at once; nothing has been painted yet.
  if (argumentos.size() > 1 && !argumentos.at(1).isEmpty() &&
      xanela->cargar(QFileInfo(argumentos.at(1)).absoluteFilePath()))
    xanela->bpaxinasClick();
  return xanela;
}
