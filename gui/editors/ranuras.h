// Media slots: a picture or a play button, a name edit showing the file
// name, and a column of the open page holding the full path. They are
// filled from the gallery selection and cleared by their buttons; no other
// code writes a media column.
#pragma once

#include <QPixmap>
#include <string>

#include "book/libro.h"
#include "media/seleccion.h"

class Imaxe;
class Mensaxes;
class QAbstractButton;
class QLineEdit;

// The name a slot's edit shows for a stored path: the file name alone.
QString nomeArquivo(const std::string& camino);

class Ranuras {
 public:
  // nojpg is the placeholder shown for animations and videos; mensaxes
  // words why a picture cannot be read.
  Ranuras(tovaru::Libro& libro, const tovaru::SeleccionRecurso& seleccion, QPixmap nojpg,
          const Mensaxes& mensaxes);

  const tovaru::SeleccionRecurso& seleccion() const { return seleccion_; }

  // Puts the selected gallery picture or animation into the slot. A picture
  // that cannot be read raises std::runtime_error, saying why in the
  // teacher's language, and the slot stays as it was.
  void ponerim(Imaxe* imaxe, QLineEdit* nome, int columna);
  // Empties the slot's controls; mostrar 1 shows the column's file again,
  // 0 empties the column too (column 0 means no column).
  void quitarim(Imaxe* imaxe, QLineEdit* nome, int columna, int mostrar);
  // Puts a sound file into the slot when a sound is selected.
  void ponerson(QAbstractButton* tocar, QLineEdit* nome, const std::string& arquivo, int columna);
  // Disables play and empties the edit; mostrar 1 shows the column's file
  // again, any other value empties the column.
  void quitarson(QAbstractButton* tocar, QLineEdit* nome, int columna, int mostrar);

  // The same for a sound kept outside the page (the book settings).
  void ponerson(QAbstractButton* tocar, QLineEdit* nome, const std::string& arquivo,
                std::string& destino);
  void quitarson(QAbstractButton* tocar, QLineEdit* nome, std::string& destino, int mostrar);

  // Shows a file in a picture control: the placeholder for animations, the
  // picture itself otherwise. False when it cannot be read.
  bool mostrar(Imaxe* imaxe, const std::string& arquivo, QString* erro = nullptr) const;

 private:
  std::string& columna(int n);

  tovaru::Libro& libro_;
  const tovaru::SeleccionRecurso& seleccion_;
  QPixmap nojpg_;
  const Mensaxes& mensaxes_;
};
