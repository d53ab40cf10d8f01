#include "platform/editor_rico.h"

#include <QMimeData>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <memory>

#include "platform/texto_rico_qt.h"
#include "richtext/acoutar_texto.h"
#include "richtext/xuntar_partes.h"

namespace {

// Plain text as the editor would hold it, lines as paragraphs.
tovaru::DocumentoRico documentodetexto(const QString& texto) {
  tovaru::DocumentoRico rico;
  for (const QString& lina : texto.split(QChar('\n')))
    rico.paragrafos.push_back({.tramos = {{lina.toStdString(), rico.fonte}}});
  return rico;
}

// What Qt would make of a fragment, in a document of the editor's font.
tovaru::DocumentoRico lerfragmento(const QTextDocumentFragment& fragmento, const QFont& fonte) {
  QTextDocument documento;
  documento.setDefaultFont(fonte);
  QTextCursor(&documento).insertFragment(fragmento);
  return lerdocumento(documento);
}

// The HTML a text edit reads of a paste that is not markdown; none when it
// reads plain text.
QString htmlQueLe(const QMimeData& orixe) {
  if (orixe.hasFormat(QStringLiteral("application/x-qrichtext")))
    return QStringLiteral("<meta name=\"qrichtext\" content=\"1\" />") +
           QString::fromUtf8(orixe.data(QStringLiteral("application/x-qrichtext")));
  return orixe.html();
}

}  // namespace

std::optional<tovaru::DocumentoRico> EditorRico::lerformatado(const QMimeData& orixe) const {
  // As a text edit reads it: markdown when it comes first, else HTML, else
  // plain text.
  const QFont fonte = document()->defaultFont();
  if (orixe.formats().value(0) == QStringLiteral("text/markdown"))
    return lerfragmento(
        QTextDocumentFragment::fromMarkdown(QString::fromUtf8(orixe.data("text/markdown"))), fonte);
  const QString html = htmlQueLe(orixe);
  if (html.isNull()) return lerfragmento(QTextDocumentFragment::fromPlainText(orixe.text()), fonte);
  const auto partes = tovaru::partirhtml(html.toStdString());
  if (!partes) return std::nullopt;
  std::vector<tovaru::DocumentoRico> lidas;
  for (const std::string& parte : *partes)
    lidas.push_back(lerfragmento(
        QTextDocumentFragment::fromHtml(QString::fromStdString(parte), document()), fonte));
  return tovaru::xuntarpartes(lidas);
}

bool EditorRico::caben(const tovaru::DocumentoRico& pegado) {
  // The text the paste leaves: the selection it replaces gone, its
  // paragraphs after the rest; as many bytes and pieces, give or take one
  // paragraph.
  const QTextCursor seleccion = textCursor();
  std::unique_ptr<QTextDocument> resto;
  if (seleccion.hasSelection()) {
    resto.reset(document()->clone());
    QTextCursor cursor(resto.get());
    cursor.setPosition(seleccion.selectionStart());
    cursor.setPosition(seleccion.selectionEnd(), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
  }
  tovaru::DocumentoRico xunto = lerdocumento(resto ? *resto : *document());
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
  // Checked before Qt reads any of it: its text alone passes the bounds.
  if (static_cast<std::size_t>(texto.size()) > tovaru::LimitesTexto{}.texto) {
    emit longoDeMais();
    return;
  }
  const std::optional<tovaru::DocumentoRico> pegado =
      formatado ? lerformatado(*orixe) : documentodetexto(texto);
  if (!pegado) {
    emit complexoDeMais();
    return;
  }
  if (!caben(*pegado)) {
    emit longoDeMais();
    return;
  }
  if (!formatado) {
    QTextEdit::insertFromMimeData(orixe);
    return;
  }
  // Only what the text keeps of it, in this editor's font.
  QTextDocument gardable;
  gardable.setDefaultFont(document()->defaultFont());
  escribirdocumento(*pegado, gardable);
  QTextCursor cursor = textCursor();
  cursor.insertFragment(QTextDocumentFragment(&gardable));
  setTextCursor(cursor);
  ensureCursorVisible();
}
