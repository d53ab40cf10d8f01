// The rich-text editor's text control. Formatted text pasted or dropped on
// it shows only what a page text keeps, so the editor never shows what
// applying would drop: fonts, sizes (a heading's too), colours, styles,
// alignment and bullets; a link and a picture with a web address as their
// codes; a table's cells and a numbered list's items as lines and bullets.
// Plain text goes in as typed, in the format at the caret.
//
// What would make the text too long for the editor to lay out in a moment
// (acoutarrico), or is more HTML than Qt reads in one (acoutarhtml), is
// not taken; a word too long to wrap at words makes the text wrap anywhere.
#pragma once

#include <QTextEdit>

#include "richtext/documento_rico.h"

class EditorRico : public QTextEdit {
  Q_OBJECT
 public:
  using QTextEdit::QTextEdit;

 signals:
  // A paste or a drop was too long to take.
  void longoDeMais();

 protected:
  void insertFromMimeData(const QMimeData* orixe) override;

 private:
  // Whether the text with pegado added stays within the editor's limits;
  // wraps it anywhere when it would hold a long word.
  bool caben(const tovaru::DocumentoRico& pegado);
};
