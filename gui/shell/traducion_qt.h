// Qt's own texts (the Yes/No/OK/Cancel buttons, the file dialogs) in the
// interface language where Qt ships a translation for it, else in the
// nearest language it ships; English where it ships none near.
#pragma once

#include <QTranslator>
#include <string_view>

class TraducionQt {
 public:
  // The file in cartafol of Qt's translation nearest to a language code of
  // tovaru.cfg ("DEU" -> qtbase_de.qm, "POR" -> qtbase_pt_BR.qm), or empty
  // when cartafol holds none near it.
  static QString arquivoQt(std::string_view codigo, const QString& cartafol);

  // Puts Qt's translation for the language code in place of the one before.
  void poner(std::string_view codigo);

 private:
  QTranslator traductor_;
  bool instalado_ = false;
};
