/*
 * Converts colour values to and from the six-digit RRGGBB text, reversing the byte order because a
 * value keeps red in its lowest byte.
 */
#include "text/cores.h"

namespace tovaru {

std::string ColorToHtml(Cor dcolor) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string html;
  for (int byte = 0; byte < 3; ++byte) {
    // Byte 0, red, is written first: 0x00FDE184 gives "84E1FD".
    const unsigned valor = (dcolor >> (8 * byte)) & 255;
    html += kHex[valor >> 4];
    html += kHex[valor & 15];
  }
  return html;
}

std::optional<Cor> HtmlToColor(std::string_view texto) {
  if (!texto.empty() && texto.front() == '#') texto.remove_prefix(1);
  if (texto.empty() || texto.size() > 8) return std::nullopt;
  std::uint32_t v = 0;
  for (char c : texto) {
    int digito;
    if (c >= '0' && c <= '9')
      digito = c - '0';
    else if (c >= 'a' && c <= 'f')
      digito = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
      digito = c - 'A' + 10;
    else
      return std::nullopt;
    // Eight digits fit in 32 bits. corrgb masks each byte, so only the last six digits count:
    // "11223344" gives red 0x22, and "F" gives blue 15.
    v = v << 4 | static_cast<std::uint32_t>(digito);
  }
  // RRGGBB puts red first, while a colour value keeps red in its lowest byte.
  return corrgb(static_cast<int>(v >> 16), static_cast<int>(v >> 8), static_cast<int>(v));
}

}  // namespace tovaru
