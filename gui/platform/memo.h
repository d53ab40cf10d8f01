// A memo that gives back exactly the text it was given until the author
// changes it. Qt's text document turns CR LF and a lone CR into paragraph
// breaks and a no-break space into a space; book texts hold CR LF and the
// publishing rules depend on CR, so a page opened and left must keep every
// byte.
//
// A text too long for Qt to lay out in a moment (acoutartexto) shows its
// start, read-only, under a notice: editing a start would store the start
// in place of the whole text. Such a text is given back whole, as loaded.
#pragma once

#include <QPlainTextEdit>

class Mensaxes;
class QLabel;

// The notice over a text shown by its start: the window's letters on a
// tooltip's colours, hidden until a text is cut.
QLabel* avisoTextoLongo(const QString& nome, QWidget* pai);

class Memo : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit Memo(QWidget* parent = nullptr);

  // mensaxes words the notice over a text shown by its start.
  void cargar(const QString& texto, const Mensaxes& mensaxes);
  // The loaded text while nothing was changed; otherwise the shown text
  // with its line breaks written as the loaded text wrote its first one
  // (CR LF when it had none) and no-break spaces kept.
  QString texto() const;
  // Whether the text is shown by its start.
  bool acoutado() const { return acoutado_; }
  // separador: a character at which the book parts the text, which the
  // author therefore cannot add by typing, pasting or dropping; a refusal
  // shows the memo's hint, which says why.
  void refusar(QChar separador) { separador_ = separador; }

 protected:
  bool viewportEvent(QEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  void inputMethodEvent(QInputMethodEvent* evento) override;
  void insertFromMimeData(const QMimeData* fonte) override;

 private:
  void colocarAviso();
  bool refusado(const QString& novo);

  QString orixinal_;
  QString mostrado_;
  bool acoutado_ = false;
  QLabel* aviso_;
  QChar separador_;
};
