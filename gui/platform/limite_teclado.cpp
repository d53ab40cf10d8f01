#include "platform/limite_teclado.h"

#include <QLineEdit>
#include <QValidator>

namespace {

// Refuses a change that makes the text longer than the limit and longer
// than it was; a longer text loaded from the book can still be shortened.
class LimiteTeclado : public QValidator {
 public:
  LimiteTeclado(QLineEdit* edit, int maximo) : QValidator(edit), edit_(edit), maximo_(maximo) {}

  State validate(QString& entrada, int&) const override {
    const bool crece = entrada.size() > edit_->text().size();
    return crece && entrada.size() > maximo_ ? Invalid : Acceptable;
  }

 private:
  QLineEdit* edit_;
  int maximo_;
};

}  // namespace

void limitarTeclado(QLineEdit* edit, int maximo) {
  edit->setValidator(new LimiteTeclado(edit, maximo));
}
