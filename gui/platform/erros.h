// The general error handler: an exception raised inside a handler is shown
// in a message box and the program goes on.
#pragma once

#include <QApplication>
#include <functional>

class Dialogos;

// Runs accion; an exception it raises is reported through dialogos (or a
// plain message box when null) instead of leaving the handler.
void protexer(Dialogos* dialogos, const std::function<void()>& accion);

// The application object: the last net for exceptions that escape a handler
// not wrapped by protexer.
class Aplicacion : public QApplication {
 public:
  Aplicacion(int& argc, char** argv);
  bool notify(QObject* receptor, QEvent* evento) override;
};
