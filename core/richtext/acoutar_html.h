// What the page-text viewer is given to show. Qt's HTML reader takes time
// that grows with the square of how deeply elements nest, of how long a
// word runs and of how many items a list holds; it doubles with each table
// laid inside another, and a table costs it its whole grid, spans
// included, not its cells. A text of thousands of nested elements, or one
// wide and long table, holds the window for minutes. Such a text is shown
// by its start instead, closed so that it stays well-formed, with a sign
// that the rest is not shown. Only what is shown is bounded: the page text
// itself is kept and saved as it was.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "richtext/peso_palabras.h"

namespace tovaru {

struct LimitesHtml {
  // Elements open inside one another.
  std::size_t fondo = 64;
  // Tables open inside one another.
  std::size_t taboas = 6;
  // Bytes in a run of text without a blank or a line break.
  std::size_t palabra = 16 * 1024;
  // The work the reader may be given, counted in bytes of text: a tag, a
  // picture, a list item and a place of a table's grid count as many bytes
  // as they cost the reader, and each table they lie in doubles that.
  std::size_t custo = 256 * 1024;
};

// What follows the start of a text that is not shown whole.
inline constexpr std::string_view kSinalCorte = " [\u2026]";

// texto itself when it lies within the limits. Else its start up to the
// first piece that would pass one (a text is cut at its last blank, never
// inside a character or a character reference, a tag is kept whole or
// left out), then an end tag for every element still open, innermost
// first, and kSinalCorte. Tags are read as Qt reads them: every "<" opens
// one, which ends at the first ">" outside a quoted value.
std::string acoutarhtml(std::string_view texto, const LimitesHtml& limites = {});

// Whether texto, read as the viewer reads it, holds a word heavier than
// limite (peso_palabras.h): a tag of an element inside a line changes the
// format, any other tag ends the word.
bool palabralongahtml(std::string_view texto, std::size_t limite = kPalabraLonga);

}  // namespace tovaru
