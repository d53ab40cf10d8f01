#include "platform/limite_teclado.h"

#include <QLineEdit>
#include <QToolTip>
#include <QValidator>
#include <climits>
#include <functional>

namespace {

bool cifra(QChar c) {
  return c >= u'0' && c <= u'9';
}

// Whether entrada holds, besides characters libre takes, only characters
// anterior held, in their order: a change adds no other character, though
// one the book put there can still be deleted.
bool soEngade(const QString& anterior, const QString& entrada,
              const std::function<bool(QChar)>& libre) {
  qsizetype i = 0;
  for (const QChar c : entrada) {
    if (libre(c)) continue;
    while (i < anterior.size() && anterior[i] != c) ++i;
    if (i == anterior.size()) return false;
    ++i;
  }
  return true;
}

// Refuses a change of the author's that makes the text longer than the
// limit and longer than it was, or, in a number's edit, that adds anything
// but digits, or that adds the separator, telling why; a text loaded from
// the book is shown whole and can still be shortened. The edit already
// holds the changed text while it is validated, so the text before the
// change is kept here; a text set by code (the edit not modified) is always
// taken, since Qt only takes back a refused change that follows an accepted
// one.
class LimiteTeclado : public QValidator {
 public:
  LimiteTeclado(QLineEdit* edit, int maximo, bool cifras, QChar separador)
      : QValidator(edit),
        edit_(edit),
        anterior_(edit->text()),
        maximo_(maximo),
        cifras_(cifras),
        separador_(separador) {
    connect(edit, &QLineEdit::textChanged, this,
            [this](const QString& texto) { anterior_ = texto; });
  }

  State validate(QString& entrada, int&) const override {
    if (!edit_->isModified()) return Acceptable;
    const bool crece = entrada.size() > anterior_.size();
    if (crece && entrada.size() > maximo_) return Invalid;
    if (cifras_ && !soEngade(anterior_, entrada, cifra)) return Invalid;
    if (!separador_.isNull() &&
        !soEngade(anterior_, entrada, [this](QChar c) { return c != separador_; })) {
      avisarSeparador(edit_);
      return Invalid;
    }
    return Acceptable;
  }

 private:
  QLineEdit* edit_;
  QString anterior_;
  int maximo_;
  bool cifras_;
  QChar separador_;
};

}  // namespace

void limitarTeclado(QLineEdit* edit, int maximo, bool cifras, QChar separador) {
  edit->setValidator(new LimiteTeclado(edit, maximo, cifras, separador));
}

void avisarSeparador(QWidget* control) {
  QToolTip::showText(control->mapToGlobal(QPoint(0, control->height())), control->toolTip(),
                     control);
}

void senLimiteDeLonxitude(QWidget* raiz) {
  for (QLineEdit* edit : raiz->findChildren<QLineEdit*>()) edit->setMaxLength(INT_MAX);
}
