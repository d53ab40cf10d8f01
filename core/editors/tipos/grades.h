// The two grid editors of the maths pages, without a window: the coloured
// squares of `cadros` and the character grid of `formula`, each kept in
// page columns one character a square or cell.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "book/libro.h"

namespace tovaru::editores {

// A UTF-8 text cut into its characters; a byte that starts no valid
// sequence is a character of its own, so nothing is ever lost.
std::vector<std::string> caracteres(std::string_view texto);

// cadros: 8 squares a row, rows 1..7 in columns 1..7.
inline constexpr int kCadrosAncho = 8;
inline constexpr int kCadrosAlto = 7;

// The row a column loads as: eight characters, "0" for an empty square
// (a "0" or a character the column does not reach).
std::string filaCadros(std::string_view columna);
// The colour (RRGGBB) a square is painted: the colour of its digit 1..8,
// white when it is empty or holds anything else.
std::string corCadro(std::string_view cadro);

// formula: 16 cells a row, rows 1..6; each row in three columns of 17
// characters: the cell's character (6 + r), its flag (r: "0" the pupil
// fills it) and its sign (18 + r: "0", "i" subscript, "s" superscript).
inline constexpr int kFormulaAncho = 16;
inline constexpr int kFormulaAlto = 6;

// Pads the three columns of every row to 17 characters in the page.
void encherFormula(paxina& p);
// What cell (c, r) shows after a load: its character, then its sign
// unless that is "0".
std::string celaFormula(const paxina& p, int c, int r);
// True when the pupil fills cell (c, r).
bool ocoFormula(const paxina& p, int c, int r);
// A key typed into cell (c, r) that shows cela: writes the page and gives
// what the cell shows next. A backspace ("\b") is a blank.
std::string teclaFormula(paxina& p, int c, int r, const std::string& cela, std::string tecla);
// The double click: the cell becomes one the pupil fills, or back.
void alternarFormula(paxina& p, int c, int r);
// Column 26: "1" when any cell is one the pupil fills.
std::string modoFormula(const paxina& p);

}  // namespace tovaru::editores
