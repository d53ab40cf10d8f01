// The program: start-up and the message loop.
#include <QDir>

#include "platform/erros.h"
#include "shell/arranque.h"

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
  const auto xanela = arrancar(dirprograma(), app.arguments());
  return app.exec();
}
