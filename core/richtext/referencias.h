// The character references of a page text, read as HTML reads them: every
// named reference HTML defines, and numeric ones.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tovaru {

// HTML reads a name that may stand without ";" differently in a text and in
// an attribute value: in a value, "&copy=2" and "&copyx" stay as written,
// since they are so common in addresses.
enum class Contexto { texto, atributo };

struct Referencia {
  std::string caracter;  // UTF-8: one or two code points
  std::size_t lonxitude = 0;
};

// The character reference at texto[inicio] (an "&"): "&name;", one of the
// names HTML also reads without ";", "&#NNN;" or "&#xHHH;" (";" optional),
// each read as HTML reads it. Nothing for an "&" that starts none of them or
// an unknown name: those stay as written.
std::optional<Referencia> lerreferencia(std::string_view texto, std::size_t inicio,
                                        Contexto contexto);

// texto with its character references decoded.
std::string decodificar(std::string_view texto, Contexto contexto);

}  // namespace tovaru
