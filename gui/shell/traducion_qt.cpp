#include "shell/traducion_qt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <array>
#include <utility>

namespace {

// Languages without an entry (Galician, Basque, Asturian) keep English:
// Spanish buttons would be a guess, not their language. Valencian reads
// Catalan; Qt ships no European Portuguese, so it is tried first and only
// Brazilian Portuguese takes pt_BR.
constexpr std::array<std::pair<std::string_view, const char*>, 9> kNomesQt = {{
    {"ESP", "es"},
    {"CAT", "ca"},
    {"VAL", "ca"},
    {"POR", "pt_PT"},
    {"BRA", "pt_BR"},
    {"ENG", "en"},
    {"FRA", "fr"},
    {"ITA", "it"},
    {"DEU", "de"},
}};

}  // namespace

QString TraducionQt::nomeQt(std::string_view codigo) {
  for (const auto& [codigoidioma, nome] : kNomesQt)
    if (codigoidioma == codigo) return QString::fromLatin1(nome);
  return {};
}

void TraducionQt::poner(std::string_view codigo) {
  if (instalado_) QCoreApplication::removeTranslator(&traductor_);
  instalado_ = false;
  const QString nome = nomeQt(codigo);
  if (nome.isEmpty()) return;
  // A missing file (no qt6-translations-l10n) leaves Qt's English.
  if (traductor_.load("qtbase_" + nome, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    instalado_ = QCoreApplication::installTranslator(&traductor_);
}
