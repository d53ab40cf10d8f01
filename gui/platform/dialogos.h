// The questions, notices and file choosers the program shows. The window
// asks through this interface so that tests can answer in its place.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

class QWidget;

class Dialogos {
 public:
  explicit Dialogos(QWidget* pai = nullptr) : pai_(pai) {}
  virtual ~Dialogos() = default;

  // Questions that would discard the book: Yes/No, exclamation icon, titled
  // with the program's name. True for Yes.
  virtual bool siNon(const QString& texto);
  // The other questions: OK/Cancel without icon. True for OK.
  virtual bool aceptarCancelar(const QString& texto);
  // A notice without icon and an OK button.
  virtual void aviso(const QString& texto);
  // A file to open, or empty when the author cancels.
  virtual QString abrirArquivo(const QString& filtro);
  // A file name to save under, starting from nome; empty on cancel. The
  // dialog asks nothing before overwriting: the caller adds the extension
  // first and asks then, when the file is not the book's own.
  virtual QString gardarArquivo(const QString& filtro, const QString& nome);
  // Several files to open; none when the author cancels.
  virtual QStringList abrirArquivos(const QString& filtro);
  // A folder chosen under the title; empty on cancel.
  virtual QString escollerCartafol(const QString& titulo);
  // A colour, the dialog starting from inicial; invalid on cancel.
  virtual QColor escollerCor(const QColor& inicial);

 protected:
  QWidget* pai_;
};
