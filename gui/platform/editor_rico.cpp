#include "platform/editor_rico.h"

#include <QMimeData>
#include <QTextDocumentFragment>

#include "platform/texto_rico_qt.h"
#include "richtext/acoutar_texto.h"

namespace {

// Plain text as the editor would hold it, lines as paragraphs.
tovaru::DocumentoRico documentodetexto(const QString& texto) {
  tovaru::DocumentoRico rico;
  for (const QString& lina : texto.split(QChar('\n')))
    rico.paragrafos.push_back({.tramos = {{lina.toStdString(), rico.fonte}}});
  return rico;
}

}  // namespace

bool EditorRico::caben(const tovaru::DocumentoRico& pegado) {
  // The text's paragraphs then the pasted ones: as many bytes and pieces as
  // the paste makes, give or take one paragraph.
  tovaru::DocumentoRico xunto = lerdocumento(*document());
  xunto.paragrafos.insert(xunto.paragrafos.end(), pegado.paragrafos.begin(),
                          pegado.paragrafos.end());
  if (tovaru::acoutarrico(xunto)) return false;
  if (tovaru::palabralonga(xunto)) setWordWrapMode(QTextOption::WrapAnywhere);
  return true;
}

void EditorRico::insertFromMimeData(const QMimeData* orixe) {
  const bool formatado = orixe->hasHtml() || orixe->hasFormat("application/x-qrichtext") ||
                         orixe->hasFormat("text/markdown");
  const QString texto = orixe->text();
  const std::string html = orixe->hasHtml() ? orixe->html().toStdString() : std::string();
  // Checked before Qt reads any of it.
  if (static_cast<std::size_t>(texto.size()) > tovaru::LimitesTexto{}.texto ||
      tovaru::acoutarhtml(html) != html || (!formatado && !caben(documentodetexto(texto)))) {
    emit longoDeMais();
    return;
  }
  if (!formatado) {
    QTextEdit::insertFromMimeData(orixe);
    return;
  }
  // What Qt would paste, made apart in this editor's font, then only what
  // the text keeps of it.
  EditorRico pegado;
  pegado.document()->setDefaultFont(document()->defaultFont());
  pegado.QTextEdit::insertFromMimeData(orixe);
  const tovaru::DocumentoRico gardado = lerdocumento(*pegado.document());
  if (!caben(gardado)) {
    emit longoDeMais();
    return;
  }
  QTextDocument gardable;
  gardable.setDefaultFont(document()->defaultFont());
  escribirdocumento(gardado, gardable);
  QTextCursor cursor = textCursor();
  cursor.insertFragment(QTextDocumentFragment(&gardable));
  setTextCursor(cursor);
  ensureCursorVisible();
}
