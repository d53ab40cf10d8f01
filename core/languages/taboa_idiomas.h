// The twelve interface languages and what each one fixes: its code (kept in
// tovaru.cfg), its display name, the caption of its item in the title bar's
// pop-up menu, the player-language number written into books, the locale
// code that selects it at first start and its help document stem.
#pragma once

#include <array>
#include <string_view>

namespace tovaru {

constexpr int kNumIdiomas = 12;

struct DatosIdioma {
  std::string_view codigo;   // codigosidioma
  std::string_view nome;     // nomesidioma: start-page language list
  std::string_view menu;     // caption of its item in popm
  int idioma;                // player language 0..7
  std::string_view sistema;  // two-letter locale code; empty: never chosen by locale
  std::string_view axuda;    // help document stem (caption 220)
};

inline constexpr std::array<DatosIdioma, kNumIdiomas> kIdiomas = {{
    {"ESP", "Español", "Español", 0, "es", "tovaru_es"},
    {"GAL", "Galego", "Galego", 1, "gl", "tovaru_gz"},
    {"CAT", "Català", "Català", 2, "ca", "tovaru_cat"},
    {"EUS", "Euskara", "Euskara", 3, "eu", "tovaru_ek"},
    {"POR", "Português", "Português", 4, "pt", "tovaru_pt"},
    {"ENG", "English", "English", 5, "en", "tovaru_en"},
    {"FRA", "Français", "Français", 5, "fr", "tovaru_fr"},
    {"ITA", "Italiano", "Italiano", 5, "it", "tovaru_it"},
    {"AST", "Asturianu", "Asturianu", 6, "", "tovaru_as"},
    {"DEU", "Deusche", "Deusche", 5, "de", "tovaru_de"},
    {"BRA", "Português-Brasil", "Português_Brasil", 4, "", "tovaru_pt"},
    {"VAL", "Valencià", "Valencià", 7, "", "tovaru_va"},
}};

namespace detalle {
template <std::string_view DatosIdioma::*campo>
constexpr std::array<std::string_view, kNumIdiomas> columna() {
  std::array<std::string_view, kNumIdiomas> valores{};
  for (int i = 0; i < kNumIdiomas; ++i) valores[i] = kIdiomas[i].*campo;
  return valores;
}
}  // namespace detalle

// The two tables other parts of the program read by language index.
inline constexpr auto codigosidioma = detalle::columna<&DatosIdioma::codigo>();
inline constexpr auto nomesidioma = detalle::columna<&DatosIdioma::nome>();

// The project's web page: offered by the help button when no help document
// is installed (caption 159 asks first).
inline constexpr std::string_view kEnderezoWeb = "https://tovaru.org/";

}  // namespace tovaru
