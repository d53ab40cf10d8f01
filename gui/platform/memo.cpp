/*
 * Shows a text in a plain-text edit and gives it back byte for byte unless the author edits it.
 * cargar keeps the loaded text, and also the document's raw text as it stood right after loading,
 * and texto compares the current raw text with that snapshot. A text that acoutartexto shortens is
 * shown read-only under the notice label, and colocarAviso reserves the notice's height as a top
 * viewport margin on every resize. Typed, composed, pasted and dropped text all pass through
 * refusado first.
 */
#include "platform/memo.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QTextDocument>

#include "languages/mensaxes.h"
#include "platform/axuste_palabras.h"
#include "platform/limite_teclado.h"
#include "platform/mensaxes.h"
#include "richtext/acoutar_texto.h"

namespace {

// The kind of line break the text uses first: "a\r\nb" gives CR LF and "a\rb" a lone CR. A text
// with no break at all gets CR LF.
QString finDeLina(const QString& texto) {
  for (qsizetype i = 0; i < texto.size(); ++i) {
    if (texto[i] == QChar('\n')) return QStringLiteral("\n");
    if (texto[i] == QChar('\r'))
      return i + 1 < texto.size() && texto[i + 1] == QChar('\n') ? QStringLiteral("\r\n")
                                                                 : QStringLiteral("\r");
  }
  return QStringLiteral("\r\n");
}

}  // namespace

QLabel* avisoTextoLongo(const QString& nome, QWidget* pai) {
  auto* aviso = new QLabel(pai);
  aviso->setObjectName(nome);
  aviso->setWordWrap(true);
  aviso->setMargin(3);
  // The page's letter size and colours are the text's, not the notice's.
  aviso->setFont(QApplication::font());
  aviso->setBackgroundRole(QPalette::ToolTipBase);
  aviso->setForegroundRole(QPalette::ToolTipText);
  aviso->setAutoFillBackground(true);
  aviso->hide();
  return aviso;
}

Memo::Memo(QWidget* parent)
    : QPlainTextEdit(parent), aviso_(avisoTextoLongo(QStringLiteral("avisoMemo"), this)) {}

void Memo::cargar(const QString& texto, const Mensaxes& mensaxes) {
  orixinal_ = texto;
  const QByteArray utf8 = texto.toUtf8();
  const std::string_view enteiro(utf8.constData(), static_cast<size_t>(utf8.size()));
  const std::string visto = tovaru::acoutartexto(enteiro);
  // Only a text that acoutartexto actually shortened counts as cut; a short text comes back
  // identical and stays editable.
  acoutado_ = visto != enteiro;
  const QString amosado = acoutado_ ? QString::fromStdString(visto) : texto;
  setReadOnly(acoutado_);
  aviso_->setText(acoutado_ ? mensaxes(tovaru::Mensaxe::textoLongoMemo) : QString());
  aviso_->setVisible(acoutado_);
  colocarAviso();
  axustarpalabras(*this, tovaru::palabralonga(visto));
  setPlainText(amosado);
  // Taken after setPlainText, so it holds Qt's own paragraph separators; texto compares against it
  // to tell whether the page is untouched.
  mostrado_ = document()->toRawText();
}

QString Memo::texto() const {
  if (acoutado_) return orixinal_;
  QString agora = document()->toRawText();
  // The document is unchanged since loading, so the loaded text is returned, keeping its CR LF and
  // no-break spaces.
  if (agora == mostrado_) return orixinal_;
  const QString fin = finDeLina(orixinal_);
  agora.replace(QChar::ParagraphSeparator, fin);
  agora.replace(QChar::LineSeparator, fin);
  return agora;
}

bool Memo::viewportEvent(QEvent* evento) {
  if (evento->type() == QEvent::Resize) colocarAviso();
  return QPlainTextEdit::viewportEvent(evento);
}

// Whether novo, put in place of the selection, would add a separator to
// the text; if so, says why.
bool Memo::refusado(const QString& novo) {
  // Input is let through when no separator is set, when the memo is read-only, or when it adds no
  // separators. For example, text holding one separator may replace a selection holding one, but
  // text holding two is refused.
  if (separador_.isNull() || isReadOnly() ||
      novo.count(separador_) <= textCursor().selectedText().count(separador_))
    return false;
  avisarSeparador(this);
  return true;
}

void Memo::keyPressEvent(QKeyEvent* evento) {
  if (!refusado(evento->text())) QPlainTextEdit::keyPressEvent(evento);
}

void Memo::inputMethodEvent(QInputMethodEvent* evento) {
  if (!refusado(evento->commitString())) QPlainTextEdit::inputMethodEvent(evento);
}

void Memo::insertFromMimeData(const QMimeData* fonte) {
  if (!fonte->hasText() || !refusado(fonte->text())) QPlainTextEdit::insertFromMimeData(fonte);
}

// The notice stands above the text, as wide as the text and as tall as its
// words at that width, beside the scroll bar.
void Memo::colocarAviso() {
  const int ancho = viewport()->width();
  const int alto = acoutado_ ? aviso_->heightForWidth(ancho) : 0;
  // Setting the margin resizes the viewport, which comes back here through viewportEvent; the
  // check keeps that second call from setting the margin again.
  if (viewportMargins().top() != alto) setViewportMargins(0, alto, 0, 0);
  // The label sits in the top margin, starting at the viewport's left edge and matching its width,
  // so it does not cover the scroll bar.
  aviso_->setGeometry(viewport()->x(), contentsRect().top(), ancho, alto);
}
