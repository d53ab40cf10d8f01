#include "platform/limite_teclado.h"

#include <QLineEdit>
#include <QValidator>

namespace {

// Refuses a change that makes the text longer than the limit and longer
// than it was; a longer text loaded from the book can still be shortened.
// The edit already holds the changed text while the change is validated,
// so the length before it is followed through the edit's changes.
class LimiteTeclado : public QValidator {
 public:
  LimiteTeclado(QLineEdit* edit, int maximo)
      : QValidator(edit), maximo_(maximo), anterior_(edit->text().size()) {
    connect(edit, &QLineEdit::textChanged, this,
            [this](const QString& texto) { anterior_ = texto.size(); });
  }

  State validate(QString& entrada, int&) const override {
    const bool crece = entrada.size() > anterior_;
    return crece && entrada.size() > maximo_ ? Invalid : Acceptable;
  }

 private:
  int maximo_;
  qsizetype anterior_;
};

}  // namespace

void limitarTeclado(QLineEdit* edit, int maximo) {
  edit->setValidator(new LimiteTeclado(edit, maximo));
}
