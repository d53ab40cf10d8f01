#include "platform/memo.h"

#include <QTextDocument>

namespace {

QString finDeLina(const QString& texto) {
  for (qsizetype i = 0; i < texto.size(); ++i) {
    if (texto[i] == QChar('\n')) return QStringLiteral("\n");
    if (texto[i] == QChar('\r'))
      return i + 1 < texto.size() && texto[i + 1] == QChar('\n') ? QStringLiteral("\r\n")
                                                                 : QStringLiteral("\r");
  }
  return QStringLiteral("\r\n");
}

// Qt looks for a word boundary to wrap at from the start of a word each time
// a line fills, so a word of a megabyte keeps the window busy for a minute
// (10 KB take milliseconds). Such a text wraps anywhere instead.
constexpr qsizetype kPalabraLonga = 10000;

bool tenPalabraLonga(const QString& texto) {
  qsizetype seguidos = 0;
  for (const QChar c : texto) {
    seguidos = c.isSpace() ? 0 : seguidos + 1;
    if (seguidos > kPalabraLonga) return true;
  }
  return false;
}

}  // namespace

Memo::Memo(QWidget* parent) : QPlainTextEdit(parent) {}

void Memo::cargar(const QString& texto) {
  orixinal_ = texto;
  setWordWrapMode(tenPalabraLonga(texto) ? QTextOption::WrapAnywhere
                                         : QTextOption::WrapAtWordBoundaryOrAnywhere);
  setPlainText(texto);
  mostrado_ = document()->toRawText();
}

QString Memo::texto() const {
  QString agora = document()->toRawText();
  if (agora == mostrado_) return orixinal_;
  const QString fin = finDeLina(orixinal_);
  agora.replace(QChar::ParagraphSeparator, fin);
  agora.replace(QChar::LineSeparator, fin);
  return agora;
}
