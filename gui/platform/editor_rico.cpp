#include "platform/editor_rico.h"

#include <QMimeData>
#include <QTextDocumentFragment>

#include "platform/texto_rico_qt.h"

void EditorRico::insertFromMimeData(const QMimeData* orixe) {
  const bool formatado = orixe->hasHtml() || orixe->hasFormat("application/x-qrichtext") ||
                         orixe->hasFormat("text/markdown");
  if (!formatado) {
    QTextEdit::insertFromMimeData(orixe);
    return;
  }
  // What Qt would paste, made apart in this editor's font, then only what
  // the text keeps of it.
  EditorRico pegado;
  pegado.document()->setDefaultFont(document()->defaultFont());
  pegado.QTextEdit::insertFromMimeData(orixe);
  QTextDocument gardable;
  gardable.setDefaultFont(document()->defaultFont());
  escribirdocumento(lerdocumento(*pegado.document()), gardable);
  QTextCursor cursor = textCursor();
  cursor.insertFragment(QTextDocumentFragment(&gardable));
  setTextCursor(cursor);
  ensureCursorVisible();
}
