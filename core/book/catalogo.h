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
