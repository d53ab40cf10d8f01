#include "platform/limite_teclado.h"

#include <QLineEdit>
#include <QValidator>
#include <climits>

namespace {

bool cifra(QChar c) {
  return c >= u'0' && c <= u'9';
}

// Whether entrada holds, besides digits, only characters anterior held, in
// their order: a change adds no blank or letter, though one the book put
// there can still be deleted.
bool soEngadeCifras(const QString& anterior, const QString& entrada) {
  qsizetype i = 0;
  for (const QChar c : entrada) {
    if (cifra(c)) continue;
    while (i < anterior.size() && anterior[i] != c) ++i;
    if (i == anterior.size()) return false;
    ++i;
  }
  return true;
}

// Refuses a change of the author's that makes the text longer than the
// limit and longer than it was, or, in a number's edit, that adds anything
// but digits; a text loaded from the book is shown whole and can still be
// shortened. The edit already holds the changed text while it is validated,
// so the text before the change is kept here; a text set by code (the edit
// not modified) is always taken, since Qt only takes back a refused change
// that follows an accepted one.
class LimiteTeclado : public QValidator {
 public:
  LimiteTeclado(QLineEdit* edit, int maximo, bool cifras)
      : QValidator(edit), edit_(edit), anterior_(edit->text()), maximo_(maximo), cifras_(cifras) {
    connect(edit, &QLineEdit::textChanged, this,
            [this](const QString& texto) { anterior_ = texto; });
  }

  State validate(QString& entrada, int&) const override {
    if (!edit_->isModified()) return Acceptable;
    const bool crece = entrada.size() > anterior_.size();
    if (crece && entrada.size() > maximo_) return Invalid;
    return !cifras_ || soEngadeCifras(anterior_, entrada) ? Acceptable : Invalid;
  }

 private:
  QLineEdit* edit_;
  QString anterior_;
  int maximo_;
  bool cifras_;
};

}  // namespace

void limitarTeclado(QLineEdit* edit, int maximo, bool cifras) {
  edit->setValidator(new LimiteTeclado(edit, maximo, cifras));
}

void senLimiteDeLonxitude(QWidget* raiz) {
  for (QLineEdit* edit : raiz->findChildren<QLineEdit*>()) edit->setMaxLength(INT_MAX);
}
