#include "text/numeros.h"

#include <algorithm>
#include <climits>

namespace tovaru {

namespace {

// The number with its magnitude held at just beyond what an int holds, so
// that any count of digits is read without an overflow and still compares
// as beyond either end.
std::optional<long long> enteiroSaturado(std::string_view texto) {
  const bool negativo = texto.starts_with('-');
  if (negativo || texto.starts_with('+')) texto.remove_prefix(1);
  if (texto.empty()) return std::nullopt;
  constexpr long long kTope = static_cast<long long>(INT_MAX) + 2;
  long long valor = 0;
  for (char c : texto) {
    if (c < '0' || c > '9') return std::nullopt;
    valor = std::min(valor * 10 + (c - '0'), kTope);
  }
  return negativo ? -valor : valor;
}

}  // namespace

std::optional<int> enteiroAcoutado(std::string_view texto, int minimo, int maximo) {
  const auto valor = enteiroSaturado(texto);
  if (!valor) return std::nullopt;
  return static_cast<int>(std::clamp<long long>(*valor, minimo, maximo));
}

std::optional<int> enteiroEntre(std::string_view texto, int minimo, int maximo) {
  const auto valor = enteiroSaturado(texto);
  if (!valor || *valor < minimo || *valor > maximo) return std::nullopt;
  return static_cast<int>(*valor);
}

}  // namespace tovaru
