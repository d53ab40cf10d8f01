#include "book/columnas.h"

#include <algorithm>
#include <vector>

#include "book/catalogo.h"
#include "book/libro.h"

namespace tovaru {

namespace {

// The places of six labels or pictures: left in columns 7..12, top in 19..24.
const std::vector<int> kSeisLugares = {7, 8, 9, 10, 11, 12, 19, 20, 21, 22, 23, 24};

std::vector<int> con(std::vector<int> columnas, std::vector<int> mais) {
  columnas.insert(columnas.end(), mais.begin(), mais.end());
  return columnas;
}

// What a type's columns in a row are: whole numbers the author types as
// digits, places of an operation (see columnadelugar), or both.
enum Uso { cifras = 1, lugar = 2 };

struct Numeros {
  Tipo tipo;
  std::vector<int> columnas;
  int uso = cifras;
};

// The book file writes an operation's numbers as it writes a list's items:
// one line each, none for an empty one, read back in order. Neither the
// file nor the reader can tell them apart; what the page means does, so
// the operations' columns are also places.
const std::vector<Numeros>& taboa() {
  static const std::vector<Numeros> kTaboa = {
      // The text box's left, top, height and width; the picture's place.
      {Tipo::imaxetext, {8, 9, 10, 11, col::imaxeposx, col::imaxeposy}},
      // The puzzle picture's and the background's opacity; rows, columns.
      {Tipo::puzle, {2, 3, 9, 10}},
      // The hole's size; the background picture's place.
      {Tipo::raios, {4, 8, 9}},
      // The box backgrounds' opacity.
      {Tipo::txtclasifica, {27, 28}},
      {Tipo::imgclasifica, {27, 28}},
      // The three buttons' left and top.
      {Tipo::liga, {9, 10, 11, 19, 20, 21}},
      {Tipo::caras, {col::tempo}},
      {Tipo::etiquetas, kSeisLugares},
      {Tipo::moveimx, kSeisLugares},
      // The text size.
      {Tipo::textos, {col::forma}},
      // The labels' places, the text size, the picture's place.
      {Tipo::etiquetas2, con(kSeisLugares, {col::valor, col::imaxeposx, col::imaxeposy})},
      // The operands of a written operation.
      {Tipo::opera, {2, 3, 4, 5}, lugar},
      // The digits of the two operands.
      {Tipo::opera_alea, {2, 3}, cifras | lugar},
      {Tipo::parellas2, {col::tempo}},
      // Numerator and denominator of the two fractions and of the result.
      {Tipo::fraccion, {2, 3, 4, 5, 6, 7}, cifras | lugar},
      // The digits of numerators and denominators.
      {Tipo::aleafrac, {2, 3}, cifras | lugar},
      // Each word's category.
      {Tipo::clasifica2, {19, 20, 21, 22, 23, 24}},
      // The number of cells.
      {Tipo::cadros2, {col::valor}},
  };
  return kTaboa;
}

bool en(int uso, int tipo, int columna) {
  for (const Numeros& n : taboa())
    if (numero(n.tipo) == tipo)
      return (n.uso & uso) &&
             std::find(n.columnas.begin(), n.columnas.end(), columna) != n.columnas.end();
  return false;
}

}  // namespace

bool columnadenumero(int tipo, int columna) {
  return en(cifras, tipo, columna);
}

bool columnadelugar(int tipo, int columna) {
  return en(lugar, tipo, columna);
}

}  // namespace tovaru
