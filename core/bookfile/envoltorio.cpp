/*
 * Undoes and makes the book file's envelope: en64 writes "[*]" and then the Base64 of each group
 * of three bytes as four characters, and de64 drops the first three characters and gathers six
 * bits per alphabet character into bytes.
 */
#include "bookfile/envoltorio.h"

namespace tovaru {

namespace {

constexpr std::string_view kAlfabeto =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// A character's position in kAlfabeto is its six-bit value; "=" and every other character give -1.
int valorbase64(char c) {
  size_t posicion = kAlfabeto.find(c);
  return posicion == std::string_view::npos ? -1 : static_cast<int>(posicion);
}

}  // namespace

std::string en64(std::string_view texto) {
  std::string saida = "[*]";
  saida.reserve(3 + (texto.size() + 2) / 3 * 4);
  for (size_t i = 0; i < texto.size(); i += 3) {
    size_t quedan = std::min<size_t>(3, texto.size() - i);
    unsigned grupo = 0;
    for (size_t k = 0; k < 3; ++k)
      grupo = grupo << 8 | (k < quedan ? static_cast<unsigned char>(texto[i + k]) : 0u);
    // A group of quedan bytes gives quedan + 1 characters, then "=": one last byte "A" gives
    // "QQ==".
    for (size_t k = 0; k < 4; ++k)
      saida += k <= quedan ? kAlfabeto[(grupo >> (18 - 6 * k)) & 63] : '=';
  }
  return saida;
}

std::string de64(std::string_view texto) {
  std::string saida;
  if (texto.size() <= 3) return saida;
  unsigned acumulado = 0;
  int bits = 0;
  for (char c : texto.substr(3)) {
    int valor = valorbase64(c);
    if (valor < 0) continue;
    // The 24-bit mask keeps the shifts from overflowing; only the bits not yet emitted matter.
    acumulado = (acumulado << 6 | static_cast<unsigned>(valor)) & 0xFFFFFF;
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      saida += static_cast<char>((acumulado >> bits) & 255);
    }
  }
  return saida;
}

}  // namespace tovaru
