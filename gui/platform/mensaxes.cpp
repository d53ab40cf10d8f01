/*
 * Words the window's messages and file-failure texts. The Mensaxes calls convert Qt strings to
 * UTF-8 and ask the core for the text in the language that idioma_ returns at the moment of the
 * call.
 */
#include "platform/mensaxes.h"

#include <QDir>
#include <QFileInfo>
#include <string>
#include <string_view>
#include <vector>

#include "languages/mensaxes.h"

QString Mensaxes::operator()(tovaru::Mensaxe m, const QStringList& datos) const {
  std::vector<std::string> utf8;
  for (const QString& d : datos) utf8.push_back(d.toStdString());
  // These views point into the strings held by utf8, so utf8 must outlive the call to
  // tovaru::mensaxe.
  const std::vector<std::string_view> vistas(utf8.begin(), utf8.end());
  return QString::fromStdString(tovaru::mensaxe(idioma_(), m, vistas));
}

QString Mensaxes::motivo(std::error_code erro, tovaru::Acceso acceso) const {
  return QString::fromStdString(tovaru::motivo(idioma_(), erro, acceso));
}

QString caminoCompleto(const QString& arquivo) {
  return QDir::toNativeSeparators(QFileInfo(arquivo).absoluteFilePath());
}

QString controisVisibles(QString texto) {
  // Unicode's pictures of the controls: U+2400 onwards, U+2421 for DEL.
  for (QChar& c : texto)
    if (c.unicode() < 0x20 || c.unicode() == 0x7F)
      c = QChar(c.unicode() == 0x7F ? 0x2421 : 0x2400 + c.unicode());
  return texto;
}

QString falloArquivo(const QString& que, const QString& arquivo, const QString& porque) {
  QStringList linas;
  if (!que.isEmpty()) linas << que;
  linas << caminoCompleto(arquivo) << porque;
  // When que is empty the result has two lines: the path, then the reason.
  return linas.join('\n');
}
