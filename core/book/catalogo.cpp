/*
 * Holds the fixed table of the 51 page types and two lookups into it: one by type number, one by
 * the text of a page row's column 0. catalogo builds the array once, as a function-local static,
 * so every caller shares the same table. tipopaxina checks the range and then indexes that table
 * by type minus one. tipodecolumna only parses and returns a type number, never a row, so a caller
 * that wants the row passes its result on to tipopaxina.
 */
#include "book/catalogo.h"

#include "text/numeros.h"

namespace tovaru {

const std::array<TipoPaxina, kNumTipos>& catalogo() {
  // Each row is {type, tab caption, tab component, tab index, caption-table entry}, and row i
  // holds type i + 1, which tipopaxina's indexing relies on. The tab index is the type plus
  // kTabPrimeiroTipo in every row: type 1 is on tab 7 and type 51 on tab 57. A static local is
  // initialised once, on the first call, even when several threads call at once.
  static const std::array<TipoPaxina, kNumTipos> tabla = {{
      {1, "multiple", "TabTest", 7, 12},  // srespostamultiple
      {2, "imaxetext", "TabImtexto", 8, 7},  // simaxetexto
      {3, "puzle", "TabPuzzle", 9, 8},  // screbacabezas
      {4, "sopa", "TabSopa", 10, 9},  // ssopaletras
      {5, "raios", "TabRaios", 11, 22},  // sraiosx
      {6, "txtclasifica", "TabClasificar", 12, 20},  // sclasificartextos
      {7, "imgclasifica", "TabClaimax", 13, 21},  // sclasificarimaxes
      {8, "frases", "TabFrases", 14, 13},  // sfrases
      {9, "liga", "TabLiga", 15, 149},  // sligas
      {10, "pregunta", "TabPreguntas", 16, 11},  // spreguntas
      {11, "idenimax", "TabSheet14", 17, 16},  // sidentificarimaxes
      {12, "Galeriaimax", "TabSheet11", 18, 14},  // sgaleriaimaxes
      {13, "txtarrastra", "TabSheet16", 19, 18},  // sarrastrartextos
      {14, "imgarrastra", "TabSheet17", 20, 19},  // sarrastrarimaxes
      {15, "menu", "TabSheet7", 21, 24},  // smenu
      {16, "externa", "TabExterna", 22, 23},  // sactividadeexterna
      {17, "caras", "TabSheet23", 23, 10},  // sparellas
      {18, "rellena", "TabSheet27", 24, 27},  // scompletar
      {19, "segreda", "segreda", 25, 28},  // spalabrasegreda
      {20, "etiquetas", "etiquetas", 26, 25},  // setiquetas
      {21, "galeriasons", "TabSheet13", 27, 15},  // sgaleriasons
      {22, "idensons", "TabSheet15", 28, 17},  // sidentificarsons
      {23, "moveimx", "moveimx", 29, 26},  // smoverimaxes
      {24, "escoller", "escoller", 30, 154},  // sescoller
      {25, "reloxo", "reloxo", 31, 152},  // sreloxo
      {26, "opera", "TabSheet25", 32, 151},  // soperacions
      {27, "paneld", "TabPanel", 33, 153},  // spanel
      {28, "ligas2", "TabSheet26", 34, 163},  // sligas2
      {29, "textos", "textos", 35, 47},  // stexto
      {30, "etiquetas2", "TabSheet29", 36, 164},  // setiquetas2
      {31, "contar", "TabSheet32", 37, 165},  // smedidas
      {32, "series_imx", "TabSheet33", 38, 166},  // sseries
      {33, "opera_alea", "TabSheet31", 39, 202},  // soperacions2
      {34, "ordea_tx", "TabSheet34", 40, 171},  // sordenar
      {35, "ordea_imx", "TabSheet35", 41, 203},  // sordenarimaxes
      {36, "cadros", "TabSheet36", 42, 185},  // ssimetria
      {37, "piramide", "TabSheet37", 43, 174},  // spiramide
      {38, "plantilla", "TabSheet39", 44, 189},  // splantilla
      {39, "parellas2", "TabSheet38", 45, 204},  // sparellas2
      {40, "fraccion", "TabSheet40", 46, 191},  // sfraccions
      {41, "aleafrac", "TabSheet41", 47, 192},  // sfraccions2
      {42, "esquema", "TabSheet42", 48, 194},  // sesquema
      {43, "tabortograf", "tabortograf", 49, 197},  // sortografia
      {44, "tabidentif2", "tabidentif2", 50, 198},  // sidentificarimaxes2
      {45, "tabdictado", "tabdictado", 51, 199},  // sdictado
      {46, "relaciona", "relaciona", 52, 205},  // srelacionar
      {47, "clasifica2", "clasifica2", 53, 206},  // sclasificar
      {48, "frases2", "frases2", 54, 207},  // sfrases2
      {49, "formula", "formula", 55, 208},  // sformulas
      {50, "letras", "letras", 56, 173},  // sletras
      {51, "cadros2", "cadros2", 57, 217},  // smemoria
  }};
  return tabla;
}

const TipoPaxina* tipopaxina(int tipo) {
  // This check guards the index: 0 (the settings pseudo-type), a negative value or 52 gives
  // nullptr instead of a read outside the array.
  if (tipo < 1 || tipo > kNumTipos) return nullptr;
  // Type 51 reads index 50, the last row.
  return &catalogo()[tipo - 1];
}

int tipodecolumna(std::string_view texto) {
  // Any text that does not give a number from 1 to 51 ends as 0, a value no type has, so
  // tipopaxina turns it into nullptr: "12" gives 12, "52" gives 0.
  return enteiroEntre(texto, 1, kNumTipos).value_or(0);
}

}  // namespace tovaru
