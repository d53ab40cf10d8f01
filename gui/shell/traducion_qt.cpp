#include "shell/traducion_qt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <array>

namespace {

// Qt's translations for each interface language, nearest first: its own,
// then the nearest relative's. Qt ships no Galician, Basque or Asturian,
// whose teachers read Spanish, no Valencian, which reads Catalan, and no
// European Portuguese, which Brazilian Portuguese serves (and the other way
// round, should Qt ship only that).
struct Parentes {
  std::string_view codigo;
  std::array<const char*, 3> nomes;
};

constexpr Parentes kParentes[] = {
    {"ESP", {"es"}},
    {"GAL", {"gl", "es"}},
    {"CAT", {"ca", "es"}},
    {"EUS", {"eu", "es"}},
    {"POR", {"pt_PT", "pt", "pt_BR"}},
    {"ENG", {"en"}},
    {"FRA", {"fr"}},
    {"ITA", {"it"}},
    {"AST", {"ast", "es"}},
    {"DEU", {"de"}},
    {"BRA", {"pt_BR", "pt", "pt_PT"}},
    {"VAL", {"ca", "es"}},
};

}  // namespace

QString TraducionQt::arquivoQt(std::string_view codigo, const QString& cartafol) {
  for (const Parentes& p : kParentes) {
    if (p.codigo != codigo) continue;
    for (const char* nome : p.nomes) {
      if (!nome) break;
      // Looked for by its whole name: QTranslator::load would take
      // qtbase_pt.qm for a missing qtbase_pt_PT.qm by itself.
      const QString arquivo = QDir(cartafol).filePath("qtbase_" + QLatin1String(nome) + ".qm");
      if (QFileInfo::exists(arquivo)) return arquivo;
    }
  }
  return {};
}

void TraducionQt::poner(std::string_view codigo) {
  if (instalado_) QCoreApplication::removeTranslator(&traductor_);
  instalado_ = false;
  // None near (no qt6-translations-l10n) leaves Qt's English.
  const QString arquivo = arquivoQt(codigo, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  if (!arquivo.isEmpty() && traductor_.load(arquivo))
    instalado_ = QCoreApplication::installTranslator(&traductor_);
}
