/*
 * Helpers for the cadros and formula grids, working on the page row directly with no window. Text
 * is counted in UTF-8 characters, so a multi-byte character fills one square or cell. Formula row
 * r spans three columns: its flag in r, its character in 6 + r and its sign in 18 + r. Reads fall
 * back to a padding value past a column's end, while ponerCaracter rebuilds a whole column to
 * change one cell. encherFormula pads the columns on load, teclaFormula and alternarFormula edit
 * single cells, and modoFormula derives column 26 from the flags.
 */
#include "editors/tipos/grades.h"

#include <array>

namespace tovaru::editores {

std::vector<std::string> caracteres(std::string_view texto) {
  std::vector<std::string> todos;
  for (size_t i = 0; i < texto.size();) {
    const auto lider = static_cast<unsigned char>(texto[i]);
    // The lead byte picks the length: below 0x80 one, 0xC0..0xDF two, 0xE0..0xEF three, 0xF0 and
    // up four; a stray continuation byte 0x80..0xBF counts as one.
    size_t lonxitude = lider < 0x80 ? 1 : lider >= 0xF0 ? 4 : lider >= 0xE0 ? 3 : lider >= 0xC0 ? 2 : 1;
    // A missing or wrong continuation byte drops the sequence back to one byte, e.g. C3 A9 gives
    // one two-byte element, but a lone C3 at the end gives a one-byte element.
    for (size_t k = 1; k < lonxitude; ++k)
      if (i + k >= texto.size() || (static_cast<unsigned char>(texto[i + k]) & 0xC0) != 0x80) {
        lonxitude = 1;
        break;
      }
    todos.emplace_back(texto.substr(i, lonxitude));
    i += lonxitude;
  }
  return todos;
}

std::string filaCadros(std::string_view columna) {
  const auto cadros = caracteres(columna);
  std::string fila;
  // Pads or cuts to eight characters: "12" loads as "12000000", and characters past the eighth are
  // dropped.
  for (size_t c = 0; c < kCadrosAncho; ++c) fila += c < cadros.size() ? cadros[c] : "0";
  return fila;
}

std::string corCadro(std::string_view cadro) {
  static const std::array<const char*, 8> kCores = {"FF0000", "00FF00", "0000FF", "FF8000",
                                                    "FFFF00", "C8A2C8", "FFFFFF", "000000"};
  // "3" gives index 2, "0000FF"; "0", empty text, "9" or any longer text fall through to white.
  if (cadro.size() != 1 || cadro[0] < '1' || cadro[0] > '8') return "FFFFFF";
  return kCores[static_cast<size_t>(cadro[0] - '1')];
}

namespace {

// Each formula column is padded to 17 characters although a row has kFormulaAncho (16) cells.
constexpr size_t kFormulaColumna = 17;

std::string& texto(paxina& p, int r) { return p[static_cast<size_t>(6 + r)]; }
std::string& marca(paxina& p, int r) { return p[static_cast<size_t>(r)]; }
std::string& signo(paxina& p, int r) { return p[static_cast<size_t>(18 + r)]; }

void encher(std::string& columna, const char* recheo) {
  // Counts characters, not bytes, and only appends, so a column already 17 characters or longer is
  // left as it is.
  for (size_t n = caracteres(columna).size(); n < kFormulaColumna; ++n) columna += recheo;
}

// Character c (1-based) of a column, or recheo where the column ends.
std::string caracter(std::string_view columna, int c, const char* recheo) {
  const auto todos = caracteres(columna);
  // Past the end the padding value stands in, so an unpadded column reads as blank text, a flag of
  // "1" and sign "0"; c is taken as 1-based.
  return static_cast<size_t>(c) <= todos.size() ? todos[static_cast<size_t>(c - 1)] : recheo;
}

void ponerCaracter(std::string& columna, int c, const std::string& novo, const char* recheo) {
  auto todos = caracteres(columna);
  // Extends with recheo up to cell c before replacing it, e.g. "ab" with c = 4, novo "x", recheo "
  // " becomes "ab x".
  if (todos.size() < static_cast<size_t>(c)) todos.resize(static_cast<size_t>(c), recheo);
  todos[static_cast<size_t>(c - 1)] = novo;
  columna.clear();
  for (const auto& t : todos) columna += t;
}

}  // namespace

void encherFormula(paxina& p) {
  for (int r = 1; r <= kFormulaAlto; ++r) {
    encher(texto(p, r), " ");
    encher(marca(p, r), "1");
    encher(signo(p, r), "0");
  }
}

std::string celaFormula(const paxina& p, int c, int r) {
  const std::string s = caracter(p[static_cast<size_t>(18 + r)], c, "0");
  // Character "2" with sign "s" shows "2s"; sign "0" adds nothing.
  return caracter(p[static_cast<size_t>(6 + r)], c, " ") + (s == "0" ? "" : s);
}

bool ocoFormula(const paxina& p, int c, int r) {
  // The padding default "1" means only an explicit "0" flag marks a cell for the pupil.
  return caracter(p[static_cast<size_t>(r)], c, "1") == "0";
}

std::string teclaFormula(paxina& p, int c, int r, const std::string& cela, std::string tecla) {
  if (tecla == "\b") tecla = " ";
  std::string mostra;
  // Subscript or superscript cells keep their sign in column 18 + r; the display puts the sign
  // first, e.g. cela "s", tecla "2" shows "s2", while a blank key shows only the blank.
  if (cela == "i" || cela == "s") {
    ponerCaracter(signo(p, r), c, cela, "0");
    mostra = (tecla == " " ? "" : cela) + tecla;
  } else {
    // Any other cell resets its sign to "0", so an earlier "i" or "s" does not linger.
    ponerCaracter(signo(p, r), c, "0", "0");
    mostra = tecla;
  }
  ponerCaracter(texto(p, r), c, tecla, " ");
  return mostra;
}

void alternarFormula(paxina& p, int c, int r) {
  // Flips the flag from its current reading, padding missing flags with "1" first.
  ponerCaracter(marca(p, r), c, ocoFormula(p, c, r) ? "1" : "0", "1");
}

std::string modoFormula(const paxina& p) {
  for (int r = 1; r <= kFormulaAlto; ++r)
    if (p[static_cast<size_t>(r)].find('0') != std::string::npos) return "1";
  return "0";
}

}  // namespace tovaru::editores
