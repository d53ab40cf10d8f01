// The rich-text editor's text control. Formatted text pasted or dropped on
// it shows only what a page text keeps, so the editor never shows what
// applying would drop: fonts, sizes (a heading's too), colours, styles,
// alignment and bullets; a link and a picture with a web address as their
// codes; a table's cells and a numbered list's items as lines and bullets.
// Plain text goes in as typed, in the format at the caret.
#pragma once

#include <QTextEdit>

class EditorRico : public QTextEdit {
  Q_OBJECT
 public:
  using QTextEdit::QTextEdit;

 protected:
  void insertFromMimeData(const QMimeData* orixe) override;
};
