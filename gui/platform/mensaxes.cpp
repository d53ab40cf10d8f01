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
  const std::vector<std::string_view> vistas(utf8.begin(), utf8.end());
  return QString::fromStdString(tovaru::mensaxe(idioma_(), m, vistas));
}

QString Mensaxes::motivo(std::error_code erro, tovaru::Acceso acceso) const {
  return QString::fromStdString(tovaru::motivo(idioma_(), erro, acceso));
}

QString caminoCompleto(const QString& arquivo) {
  return QDir::toNativeSeparators(QFileInfo(arquivo).absoluteFilePath());
}

QString falloArquivo(const QString& que, const QString& arquivo, const QString& porque) {
  QStringList linas;
  if (!que.isEmpty()) linas << que;
  linas << caminoCompleto(arquivo) << porque;
  return linas.join('\n');
}
