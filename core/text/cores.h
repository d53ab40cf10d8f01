// Colours between the value the colour controls hold and the `corhtml` text a
// book stores: six hexadecimal digits RRGGBB, no "#".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tovaru {

// A colour value: red in the lowest byte, green in the next, blue in the
// third; the highest byte is not used.
using Cor = std::uint32_t;

constexpr Cor corrgb(int vermello, int verde, int azul) {
  return static_cast<Cor>((vermello & 255) | (verde & 255) << 8 | (azul & 255) << 16);
}

// The colour as RRGGBB in upper case: corrgb(132, 225, 253) gives "84E1FD".
std::string ColorToHtml(Cor dcolor);

// The colour of a `corhtml` text in either case, with or without a leading
// "#". A colour read from a file may be anything, so a text that is empty,
// not hexadecimal or longer than eight digits gives no colour; the caller
// falls back to its default colour.
std::optional<Cor> HtmlToColor(std::string_view texto);

}  // namespace tovaru
