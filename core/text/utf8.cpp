#include "text/utf8.h"

#include <cstdint>
#include <cstring>

namespace tovaru {
namespace {

// Length of the well-formed sequence at `i`, or 0 when there is none.
std::size_t secuencia(std::string_view texto, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(texto[k]); };
  const unsigned char b0 = byte(i);
  if (b0 < 0x80) return 1;
  std::size_t largo;
  std::uint32_t codigo;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    largo = 2;
    codigo = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    largo = 3;
    codigo = b0 & 0x0F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    largo = 4;
    codigo = b0 & 0x07;
  } else {
    return 0;
  }
  if (i + largo > texto.size()) return 0;
  for (std::size_t k = 1; k < largo; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    codigo = (codigo << 6) | (byte(i + k) & 0x3F);
  }
  const bool curto = (largo == 3 && codigo < 0x800) || (largo == 4 && codigo < 0x10000);
  const bool substituto = codigo >= 0xD800 && codigo <= 0xDFFF;
  if (curto || substituto || codigo > 0x10FFFF) return 0;
  return largo;
}

// Every well-formed sequence that admitir lets through, in order; each byte
// that starts none as substituto gives it.
template <typename Admitir, typename Substituto>
std::string filtrarutf8(std::string_view texto, Admitir admitir, Substituto substituto) {
  std::string saida;
  saida.reserve(texto.size());
  for (std::size_t i = 0; i < texto.size();) {
    // Runs of admitted ASCII, most of any text, go in whole.
    std::size_t fin = i;
    while (fin < texto.size() && static_cast<unsigned char>(texto[fin]) < 0x80 &&
           admitir(texto.substr(fin, 1)))
      ++fin;
    if (fin > i) {
      saida.append(texto.substr(i, fin - i));
      i = fin;
      continue;
    }
    const std::size_t largo = secuencia(texto, i);
    if (largo == 0) {
      saida += substituto(static_cast<unsigned char>(texto[i]));
      ++i;
    } else {
      const std::string_view caracter = texto.substr(i, largo);
      if (admitir(caracter)) saida.append(caracter);
      i += largo;
    }
  }
  return saida;
}

std::string fffd(unsigned char) { return "\xEF\xBF\xBD"; }

// A character XML 1.0 allows: no C0 control but TAB, LF and CR, no U+FFFE
// or U+FFFF.
bool admitidoxml(std::string_view c) {
  const unsigned char b = static_cast<unsigned char>(c[0]);
  if (c.size() == 1) return b >= 0x20 || b == '\t' || b == '\n' || b == '\r';
  return c != "\xEF\xBF\xBE" && c != "\xEF\xBF\xBF";
}

}  // namespace

void engadirutf8(std::string& saida, std::uint32_t codigo) {
  if (codigo < 0x80) {
    saida += static_cast<char>(codigo);
  } else if (codigo < 0x800) {
    saida += static_cast<char>(0xC0 | codigo >> 6);
    saida += static_cast<char>(0x80 | (codigo & 0x3F));
  } else if (codigo < 0x10000) {
    saida += static_cast<char>(0xE0 | codigo >> 12);
    saida += static_cast<char>(0x80 | (codigo >> 6 & 0x3F));
    saida += static_cast<char>(0x80 | (codigo & 0x3F));
  } else {
    saida += static_cast<char>(0xF0 | codigo >> 18);
    saida += static_cast<char>(0x80 | (codigo >> 12 & 0x3F));
    saida += static_cast<char>(0x80 | (codigo >> 6 & 0x3F));
    saida += static_cast<char>(0x80 | (codigo & 0x3F));
  }
}

std::string normalizarutf8(std::string_view texto) {
  return filtrarutf8(texto, [](std::string_view) { return true; }, fffd);
}

std::string utf8oulatin1(std::string_view texto) {
  return filtrarutf8(
      texto, [](std::string_view) { return true; },
      [](unsigned char c) {
        std::string letra;
        engadirutf8(letra, c);
        return letra;
      });
}

std::string textoxml(std::string_view texto) {
  // Most texts are clean: told eight bytes at a time, then copied whole.
  if (etextoxml(texto)) return std::string(texto);
  return filtrarutf8(texto, admitidoxml, fffd);
}

bool etextoxml(std::string_view texto) {
  constexpr std::uint64_t kUns = 0x0101010101010101ull;
  for (std::size_t i = 0; i < texto.size();) {
    // Eight bytes at a time while they are all ASCII from the space up.
    if (i + 8 <= texto.size()) {
      std::uint64_t oito;
      std::memcpy(&oito, texto.data() + i, sizeof oito);
      if ((oito & 0x80 * kUns) == 0 && ((oito - 0x20 * kUns) & ~oito & 0x80 * kUns) == 0) {
        i += 8;
        continue;
      }
    }
    const unsigned char b = static_cast<unsigned char>(texto[i]);
    if (b >= 0x20 && b < 0x80) {  // most of any text
      ++i;
      continue;
    }
    const std::size_t largo = secuencia(texto, i);
    if (largo == 0 || !admitidoxml(texto.substr(i, largo))) return false;
    i += largo;
  }
  return true;
}

}  // namespace tovaru
