// What a memo or the rich-text editor is given to show of a page text. Qt
// lays out a line of a memo whole, in time that grows faster than the line:
// a line of a megabyte holds the window for a second, one of 15 MB for ten,
// on every visit to its page, and a text of many lines costs it in step
// with its size. The rich-text editor lays out a paragraph of a megabyte in
// half a second, but pays for every run of characters in one format and
// every paragraph (100,000 of them take half a second, 350,000 four). Such
// a text is shown by its start instead, with the sign that the rest is not
// shown; the page text itself is kept and saved as it was.
//
// Both look for a place to wrap a word from the word's start each time a
// line fills: a word of 64 KB holds the window for half a second, one of a
// megabyte for minutes. A text with a word that heavy (peso_palabras.h)
// wraps anywhere.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "richtext/acoutar_html.h"
#include "richtext/documento_rico.h"
#include "richtext/peso_palabras.h"

namespace tovaru {

struct LimitesTexto {
  // Bytes in one line of a memo, between line breaks.
  std::size_t lina = 64 * 1024;
  // Bytes in the whole text.
  std::size_t texto = 1024 * 1024;
  // Paragraphs and runs of the rich-text editor, together.
  std::size_t pezas = 100'000;
  // The weight of a word, between blanks, up to which a text wraps at words.
  std::size_t palabra = kPalabraLonga;
};

// texto itself when it lies within the limits. Else its start up to the
// first byte that passes one, cut at its last blank or line break (never
// inside a character when it has none), followed by kSinalCorte.
std::string acoutartexto(std::string_view texto, const LimitesTexto& limites = {});

// The same for what the rich-text editor shows, whose paragraphs are not
// bounded apart: a paragraph break counts as a line break, and the text is
// cut too where its pieces pass their limit. Cuts documento to its start,
// the sign in the format of the last character kept, and tells whether it
// did.
bool acoutarrico(DocumentoRico& documento, const LimitesTexto& limites = {});

// Whether texto, or documento, holds a word heavier than limites.palabra;
// a word runs on through runs of other formats, not through paragraphs.
bool palabralonga(std::string_view texto, const LimitesTexto& limites = {});
bool palabralonga(const DocumentoRico& documento, const LimitesTexto& limites = {});

}  // namespace tovaru
