/*
 * Builds kMensaxes from the same todas.inc list that defines the Mensaxe enum, so row i is message
 * i. mensaxe picks a language column, falling back to column 0, and expands markers in one pass.
 */
#include "languages/mensaxes.h"

#include <array>

#include "languages/taboa_idiomas.h"

namespace tovaru {
namespace {

using Traducions = std::array<const char*, kNumIdiomas>;

constexpr Traducions kMensaxes[] = {
#define MENSAXE(nome, ...) Traducions{__VA_ARGS__},
#include "languages/mensaxes/todas.inc"
#undef MENSAXE
};

}  // namespace

std::string mensaxe(int indiceidioma, Mensaxe m, std::span<const std::string_view> datos) {
  if (indiceidioma < 0 || indiceidioma >= kNumIdiomas) indiceidioma = 0;
  const std::string_view modelo = kMensaxes[static_cast<int>(m)][indiceidioma];
  std::string saida;
  saida.reserve(modelo.size());
  for (std::size_t i = 0; i < modelo.size(); ++i) {
    const bool marca = modelo[i] == '{' && i + 2 < modelo.size() && modelo[i + 2] == '}' &&
                       modelo[i + 1] >= '1' && modelo[i + 1] <= '9';
    // A non-marker yields n = datos.size() and is copied as is; so is a marker past the data, so
    // "{3}" with two data stays "{3}".
    const std::size_t n = marca ? static_cast<std::size_t>(modelo[i + 1] - '1') : datos.size();
    if (n < datos.size()) {
      saida += datos[n];
      i += 2;
    } else {
      saida += modelo[i];
    }
  }
  return saida;
}

}  // namespace tovaru
