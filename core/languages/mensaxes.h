// The program's own messages: what it tells the teacher beyond the caption
// table (why a book cannot be opened or saved, what publishing left out...).
// Each message is written in all twelve languages side by side in
// languages/mensaxes/, one file an area; the core hands a `Mensaxe` and its
// data to the window, which words it in the interface language.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace tovaru {

// Qt's meta-object compiler, which reads this header through the window's,
// cannot follow the message files' own includes and needs none of them.
#ifndef Q_MOC_RUN
enum class Mensaxe {
#define MENSAXE(nome, ...) nome,
#include "languages/mensaxes/todas.inc"
#undef MENSAXE
};

inline constexpr int kNumMensaxes = 0
#define MENSAXE(nome, ...) +1
#include "languages/mensaxes/todas.inc"
#undef MENSAXE
    ;
#else
enum class Mensaxe;
#endif

// Message `m` in language `indiceidioma` (0..11, the order of the language
// table; any other number gives Spanish, the language of a caption file),
// with "{1}", "{2}"... replaced by `datos` in one pass, so that a name
// holding "{2}" stays itself.
std::string mensaxe(int indiceidioma, Mensaxe m, std::span<const std::string_view> datos);
inline std::string mensaxe(int indiceidioma, Mensaxe m,
                           std::initializer_list<std::string_view> datos = {}) {
  return mensaxe(indiceidioma, m, std::span(datos.begin(), datos.size()));
}

}  // namespace tovaru
