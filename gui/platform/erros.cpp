/*
 * Turns any exception that escapes an action or an event's delivery into a notice, and the program
 * goes on.
 */
#include "platform/erros.h"

#include <QMessageBox>
#include <exception>

#include "platform/dialogos.h"

namespace {
void informar(Dialogos* dialogos, const QString& texto) {
  // With no dialogos, a default Dialogos without a parent widget shows the notice.
  Dialogos propio;
  (dialogos ? dialogos : &propio)->aviso(texto);
}

QString textoDe(std::exception_ptr erro) {
  try {
    std::rethrow_exception(erro);
  } catch (const std::exception& e) {
    return QString::fromUtf8(e.what());
  } catch (...) {
    // An exception not derived from std::exception carries no text, hence the question mark.
    return QStringLiteral("?");
  }
}
}  // namespace

void protexer(Dialogos* dialogos, const std::function<void()>& accion) {
  try {
    accion();
  } catch (...) {
    informar(dialogos, textoDe(std::current_exception()));
  }
}

Aplicacion::Aplicacion(int& argc, char** argv) : QApplication(argc, argv) {}

bool Aplicacion::notify(QObject* receptor, QEvent* evento) {
  try {
    return QApplication::notify(receptor, evento);
  } catch (...) {
    informar(nullptr, textoDe(std::current_exception()));
    return false;
  }
}
