/*
 * Two inverse passes over dump text. escaparvolcado writes backslash escapes for line breaks,
 * control bytes and the backslash. desescaparvolcado reads them back and rejects the whole text on
 * any malformed sequence.
 */
#include "text/escapado.h"

namespace tovaru {

namespace {

int valorhex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

std::string escaparvolcado(std::string_view texto) {
  static const char* hex = "0123456789ABCDEF";
  std::string saida;
  saida.reserve(texto.size());
  // Reading bytes as unsigned char lets bytes from 128 up pass through unchanged instead of
  // counting as below 32.
  for (unsigned char c : texto) {
    switch (c) {
      case '\r':
        saida += "\\r";
        break;
      case '\n':
        saida += "\\n";
        break;
      case '\t':
        saida += "\\t";
        break;
      case '\\':
        saida += "\\\\";
        break;
      default:
        // Byte 1 becomes "\x01"; byte 127 is not below 32 and stays raw.
        if (c < 32) {
          saida += "\\x";
          saida += hex[c >> 4];
          saida += hex[c & 15];
        } else {
          saida += static_cast<char>(c);
        }
    }
  }
  return saida;
}

std::optional<std::string> desescaparvolcado(std::string_view texto) {
  std::string saida;
  saida.reserve(texto.size());
  for (size_t i = 0; i < texto.size(); ++i) {
    if (texto[i] != '\\') {
      saida += texto[i];
      continue;
    }
    // A lone backslash at the end is malformed.
    if (++i == texto.size()) return std::nullopt;
    switch (texto[i]) {
      case 'r':
        saida += '\r';
        break;
      case 'n':
        saida += '\n';
        break;
      case 't':
        saida += '\t';
        break;
      case '\\':
        saida += '\\';
        break;
      case 'x': {
        // Two hex digits must follow the x, so "\x4" fails. Lower-case digits are accepted on
        // reading.
        if (i + 2 >= texto.size()) return std::nullopt;
        int alto = valorhex(texto[i + 1]), baixo = valorhex(texto[i + 2]);
        if (alto < 0 || baixo < 0) return std::nullopt;
        saida += static_cast<char>(alto * 16 + baixo);
        i += 2;
        break;
      }
      default:
        // Any other escaped letter, such as "\q", rejects the text.
        return std::nullopt;
    }
  }
  return saida;
}

}  // namespace tovaru
