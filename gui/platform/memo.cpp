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

}  // namespace

Memo::Memo(QWidget* parent) : QPlainTextEdit(parent) {}

void Memo::cargar(const QString& texto) {
  orixinal_ = texto;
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
