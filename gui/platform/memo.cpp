#include "platform/memo.h"

#include <QApplication>
#include <QLabel>
#include <QTextDocument>

#include "languages/mensaxes.h"
#include "platform/mensaxes.h"
#include "richtext/acoutar_texto.h"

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

Memo::Memo(QWidget* parent) : QPlainTextEdit(parent), aviso_(new QLabel(this)) {
  aviso_->setObjectName("avisoMemo");
  aviso_->setWordWrap(true);
  aviso_->setMargin(3);
  // The page's letter size and colours are the text's, not the notice's.
  aviso_->setFont(QApplication::font());
  aviso_->setBackgroundRole(QPalette::ToolTipBase);
  aviso_->setForegroundRole(QPalette::ToolTipText);
  aviso_->setAutoFillBackground(true);
  aviso_->hide();
}

void Memo::cargar(const QString& texto, const Mensaxes& mensaxes) {
  orixinal_ = texto;
  const QByteArray utf8 = texto.toUtf8();
  const std::string_view enteiro(utf8.constData(), static_cast<size_t>(utf8.size()));
  const std::string visto = tovaru::acoutartexto(enteiro);
  acoutado_ = visto != enteiro;
  const QString amosado = acoutado_ ? QString::fromStdString(visto) : texto;
  setReadOnly(acoutado_);
  aviso_->setText(acoutado_ ? mensaxes(tovaru::Mensaxe::textoLongoMemo) : QString());
  aviso_->setVisible(acoutado_);
  colocarAviso();
  setWordWrapMode(tenPalabraLonga(amosado) ? QTextOption::WrapAnywhere
                                           : QTextOption::WrapAtWordBoundaryOrAnywhere);
  setPlainText(amosado);
  mostrado_ = document()->toRawText();
}

QString Memo::texto() const {
  if (acoutado_) return orixinal_;
  QString agora = document()->toRawText();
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

// The notice stands above the text, as wide as the text and as tall as its
// words at that width, beside the scroll bar.
void Memo::colocarAviso() {
  const int ancho = viewport()->width();
  const int alto = acoutado_ ? aviso_->heightForWidth(ancho) : 0;
  if (viewportMargins().top() != alto) setViewportMargins(0, alto, 0, 0);
  aviso_->setGeometry(viewport()->x(), contentsRect().top(), ancho, alto);
}
