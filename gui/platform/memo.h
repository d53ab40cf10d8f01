// A memo that gives back exactly the text it was given until the author
// changes it. Qt's text document turns CR LF and a lone CR into paragraph
// breaks and a no-break space into a space; book texts hold CR LF and the
// publishing rules depend on CR, so a page opened and left must keep every
// byte.
#pragma once

#include <QPlainTextEdit>

class Memo : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit Memo(QWidget* parent = nullptr);

  void cargar(const QString& texto);
  // The loaded text while nothing was changed; otherwise the shown text
  // with its line breaks written as the loaded text wrote its first one
  // (CR LF when it had none) and no-break spaces kept.
  QString texto() const;

 private:
  QString orixinal_;
  QString mostrado_;
};
