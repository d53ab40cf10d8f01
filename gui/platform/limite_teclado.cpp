#include "platform/limite_teclado.h"

#include <QLineEdit>
#include <QValidator>
#include <climits>

namespace {

// Refuses a typed change that makes the text longer than the limit and
// longer than it was; a longer text loaded from the book is shown whole and
// can still be shortened. The edit already holds the changed text while it
// is validated, so the text before the change is kept here; a text set by
// code (the edit not modified) is always taken, since Qt only takes back a
// refused change that follows an accepted one.
class LimiteTeclado : public QValidator {
 public:
  LimiteTeclado(QLineEdit* edit, int maximo)
      : QValidator(edit), edit_(edit), anterior_(edit->text().size()), maximo_(maximo) {
    connect(edit, &QLineEdit::textChanged, this,
            [this](const QString& texto) { anterior_ = texto.size(); });
  }

  State validate(QString& entrada, int&) const override {
    if (!edit_->isModified()) return Acceptable;
    const bool crece = entrada.size() > anterior_;
    return crece && entrada.size() > maximo_ ? Invalid : Acceptable;
  }

 private:
  QLineEdit* edit_;
  qsizetype anterior_;
  int maximo_;
};

}  // namespace

void limitarTeclado(QLineEdit* edit, int maximo) {
  edit->setValidator(new LimiteTeclado(edit, maximo));
}

void senLimiteDeLonxitude(QWidget* raiz) {
  for (QLineEdit* edit : raiz->findChildren<QLineEdit*>()) edit->setMaxLength(INT_MAX);
}
