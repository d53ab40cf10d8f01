// The interpreter of the reader's rule table: it walks the element children
// of the settings or of one page and applies the rule of each.
#pragma once

#include <string>
#include <string_view>

#include "bookfile/regras_lectura.h"

namespace tovaru {

// Applies the rules of that scope to every element child of pai, in file
// order, except elements named xaleido (read already). Comments, texts and
// other nodes are never taken for elements.
void lerelementos(Ambito ambito, const TXMLNode& pai, EstadoLectura& estado,
                  std::string_view xaleido = {});

// Applies one rule to one element.
void aplicarregra(const Regra& regra, const TXMLNode& elemento, EstadoLectura& estado);

// Column c of the row being read := valor; a column beyond the row (a
// repeated entry past the last one) is ignored.
void ponercolumna(EstadoLectura& estado, int columna, std::string valor);

// Text t of the row being read := valor; a text past the sixth is ignored.
void ponertexto(EstadoLectura& estado, int texto, std::string valor);

// A settings value: the element's text with the entities the writers escape
// decoded.
std::string valorconfig(const TXMLNode& elemento);

// A page text: the content of the element's first child, the entities
// decoded when it is not a CDATA section (the writers escape plain texts).
std::string textopaxina(const TXMLNode& elemento);

}  // namespace tovaru
