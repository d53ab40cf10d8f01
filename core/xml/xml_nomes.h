// The bytes XML names are made of. The test is byte by byte: the lead byte of
// a UTF-8 letter counts as a name byte, its continuation bytes do not.
#pragma once

#include <string_view>

namespace tovaru::nomesxml {

constexpr bool escomezo(unsigned char c) {
  return c == ':' || (c >= 'A' && c <= 'Z') || c == '_' || (c >= 'a' && c <= 'z') ||
         (c >= 0xC0 && c <= 0xD6) || (c >= 0xD8 && c <= 0xF6) || c >= 0xF8;
}

constexpr bool esnome(unsigned char c) {
  return escomezo(c) || c == '-' || c == '.' || (c >= '0' && c <= '9') || c == 0xB7;
}

constexpr bool esbranco(unsigned char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// True when texto is a whole name: a start byte, then name bytes.
constexpr bool eunnome(std::string_view texto) {
  if (texto.empty() || !escomezo(static_cast<unsigned char>(texto.front()))) return false;
  for (char c : texto)
    if (!esnome(static_cast<unsigned char>(c))) return false;
  return true;
}

// True when texto is "xml" in any letter case, the name no processing
// instruction may take.
constexpr bool exml(std::string_view texto) {
  return texto.size() == 3 && (texto[0] | 0x20) == 'x' && (texto[1] | 0x20) == 'm' &&
         (texto[2] | 0x20) == 'l';
}

// The length of the name that starts texto; 0 when none does.
constexpr std::size_t lonxitudenome(std::string_view texto) {
  if (texto.empty() || !escomezo(static_cast<unsigned char>(texto.front()))) return 0;
  std::size_t n = 1;
  while (n < texto.size() && esnome(static_cast<unsigned char>(texto[n]))) ++n;
  return n;
}

}  // namespace tovaru::nomesxml
