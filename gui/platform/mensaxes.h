// The program's own messages as the window shows them: worded in the
// interface language of the moment, whichever part of the window asks.
#pragma once

#include <QStringList>
#include <functional>
#include <system_error>

#include "languages/motivos.h"

namespace tovaru {
enum class Mensaxe;
}

class Mensaxes {
 public:
  // idioma gives the index of the interface language when a message is
  // worded.
  explicit Mensaxes(std::function<int()> idioma) : idioma_(std::move(idioma)) {}

  // Message m with datos standing for its "{1}", "{2}"...
  QString operator()(tovaru::Mensaxe m, const QStringList& datos = {}) const;
  // Why the system refused to read or write a file.
  QString motivo(std::error_code erro, tovaru::Acceso acceso) const;
  // The index of the interface language now.
  int idioma() const { return idioma_(); }

 private:
  std::function<int()> idioma_;
};

// The file's full path as the system writes it: how the window names a file
// in a message.
QString caminoCompleto(const QString& arquivo);

// The text with each control character (a line break, a tab...) as its
// visible picture, so that a name holding one shows it on one line.
QString controisVisibles(QString texto);

// A failure on a file as the window tells it, one line each: what failed
// (none when empty), the file's full path, and why.
QString falloArquivo(const QString& que, const QString& arquivo, const QString& porque);
