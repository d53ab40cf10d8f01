// The lexical pieces of the page-text HTML reader: a tag with its
// attributes.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tovaru {

struct Atributo {
  std::string nome;  // lower case
  std::string valor;
};

struct Etiqueta {
  std::string nome;  // upper case, without the "/" of a self-closing tag
  std::vector<Atributo> atributos;
  std::size_t seguinte = 0;  // where the scan of the text goes on
};

// Reads the tag whose "<" stands at texto[inicio]. Blanks before the name
// are skipped, the name runs to the first blank and the rest is its
// attribute text. The tag ends after ">", before a further "<" (which
// starts the next tag), or at the end of the text.
Etiqueta leretiqueta(std::string_view texto, std::size_t inicio);

// Splits an attribute text into name=value items: blanks around "=" join
// them, a quoted value (single or double quotes) keeps its blanks, an
// unquoted one ends at a blank and loses any stray quote. The values'
// character references are decoded.
std::vector<Atributo> partiratributos(std::string_view texto);

// The value of the attribute nome (lower case), if the tag has it.
std::optional<std::string> atributo(const Etiqueta& etiqueta, std::string_view nome);

}  // namespace tovaru
