// Whole numbers that a book holds as text: positions, sizes, counts,
// colours, shapes and modes. A book may hold any text there, so every such
// number is read here, within the range its use can take.
#pragma once

#include <optional>
#include <string_view>

namespace tovaru {

// No page area is wider or taller than this many pixels on any screen, so a
// position or size a book gives beyond +-kLimiteArea cannot be shown; it is
// brought within it before the window places anything by it.
constexpr int kLimiteArea = 10000;

// The whole number texto writes in decimal (an optional sign and at least
// one digit, nothing else), however many digits it has, brought into
// [minimo, maximo]: a number beyond an end gives that end. nullopt for any
// other text.
std::optional<int> enteiroAcoutado(std::string_view texto, int minimo, int maximo);

// The same number only when it lies within [minimo, maximo]; nullopt for a
// number outside it and for any other text.
std::optional<int> enteiroEntre(std::string_view texto, int minimo, int maximo);

}  // namespace tovaru
