// The rich-text editor's text control. Formatted text pasted or dropped on
// it shows only what a page text keeps, so the editor never shows what
// applying would drop: fonts, sizes (a heading's too), colours, styles,
// alignment and bullets; a link and a picture with a web address as their
// codes; a table's cells and a numbered list's items as lines and bullets.
// Plain text goes in as typed, in the format at the caret.
//
// A paste that would leave the text too long for the editor to lay out in
// a moment (acoutarrico) is not taken; over a selection it is weighed with
// the selection gone. Its HTML is given to Qt's reader in parts, each as
// much as the reader takes in a moment (partirhtml), and is not taken when
// it cannot be parted so. A word too heavy to wrap at words makes the text
// wrap anywhere.
#pragma once

#include <QTextEdit>
#include <optional>

#include "richtext/documento_rico.h"

class EditorRico : public QTextEdit {
  Q_OBJECT
 public:
  using QTextEdit::QTextEdit;

 signals:
  // A paste or a drop was too long to take.
  void longoDeMais();
  // A formatted paste or drop was too intricate to read, even in parts.
  void complexoDeMais();

 protected:
  void insertFromMimeData(const QMimeData* orixe) override;

 private:
  // What the text would keep of a formatted paste; nothing when its HTML
  // cannot be read in parts.
  std::optional<tovaru::DocumentoRico> lerformatado(const QMimeData& orixe) const;
  // Whether the text the paste of pegado leaves stays within the editor's
  // limits; wraps it anywhere when it would hold a heavy word.
  bool caben(const tovaru::DocumentoRico& pegado);
};
