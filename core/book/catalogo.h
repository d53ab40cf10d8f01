// The 51 page types: name (the caption of the type's editor tab), the tab
// component, the tab index in the page control and the caption-table entry
// shown on the type's palette button.
#pragma once

#include <array>
#include <string_view>

namespace tovaru {

constexpr int kNumTipos = 51;
constexpr int kTabPrimeiroTipo = 6;  // type N is edited on tab N + 6
constexpr int kTabIdentif = 4;       // book settings tab, pseudo-type 0

// The page types by the names of their editor tabs; the value is the
// type number the book file and column 0 hold.
enum class Tipo : int {
  multiple = 1,
  imaxetext = 2,
  puzle = 3,
  sopa = 4,
  raios = 5,
  txtclasifica = 6,
  imgclasifica = 7,
  frases = 8,
  liga = 9,
  pregunta = 10,
  idenimax = 11,
  Galeriaimax = 12,
  txtarrastra = 13,
  imgarrastra = 14,
  menu = 15,
  externa = 16,
  caras = 17,
  rellena = 18,
  segreda = 19,
  etiquetas = 20,
  galeriasons = 21,
  idensons = 22,
  moveimx = 23,
  escoller = 24,
  reloxo = 25,
  opera = 26,
  paneld = 27,
  ligas2 = 28,
  textos = 29,
  etiquetas2 = 30,
  contar = 31,
  series_imx = 32,
  opera_alea = 33,
  ordea_tx = 34,
  ordea_imx = 35,
  cadros = 36,
  piramide = 37,
  plantilla = 38,
  parellas2 = 39,
  fraccion = 40,
  aleafrac = 41,
  esquema = 42,
  tabortograf = 43,
  tabidentif2 = 44,
  tabdictado = 45,
  relaciona = 46,
  clasifica2 = 47,
  frases2 = 48,
  formula = 49,
  letras = 50,
  cadros2 = 51,
};

constexpr int numero(Tipo tipo) { return static_cast<int>(tipo); }

struct TipoPaxina {
  int tipo;
  std::string_view nome;
  std::string_view componente;
  int tab;
  int lenda;  // index into the caption table
};

// Rows for types 1..51, in type order.
const std::array<TipoPaxina, kNumTipos>& catalogo();

// The row of type 1..51, or nullptr for any other value.
const TipoPaxina* tipopaxina(int tipo);

// Parses a column-0 text into a type 1..51; 0 when it is empty, not a plain
// decimal number or out of range, so a damaged row never selects a wrong tab.
int tipodecolumna(std::string_view texto);

}  // namespace tovaru
