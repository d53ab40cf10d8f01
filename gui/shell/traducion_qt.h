// Qt's own texts (the Yes/No/OK/Cancel buttons, the file dialogs) in the
// interface language, where Qt ships a translation for it; English where it
// has none.
#pragma once

#include <QTranslator>
#include <string_view>

class TraducionQt {
 public:
  // The translation Qt names for a language code of tovaru.cfg ("DEU" ->
  // "de"), or empty when Qt has none that is clearly right for it.
  static QString nomeQt(std::string_view codigo);

  // Puts Qt's translation for the language code in place of the one before.
  void poner(std::string_view codigo);

 private:
  QTranslator traductor_;
  bool instalado_ = false;
};
