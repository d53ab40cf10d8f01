// What the page-text viewer is given to show, and how a formatted paste
// is given to Qt's HTML reader. The reader takes time that grows with the
// square of how deeply elements nest, of how long a word runs and of how
// many items a list holds; it doubles with each table laid inside
// another, and a table costs it its whole grid, spans included, not its
// cells. A text of thousands of nested elements, or one wide and long
// table, holds the window for minutes. Such a text is shown by its start
// instead, closed so that it stays well-formed, with a sign that the rest
// is not shown; only what is shown is bounded: the page text itself is
// kept and saved as it was. A paste is read in parts within the same
// limits.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
// What stands at both sides of a cut between parts inside a line of text:
// a noncharacter, which no text holds and Qt's documents keep as it is
// (they take two others, U+FDD0 and U+FDD1, for their frames).
inline constexpr std::string_view kMarcaParte = "\uFDEF";

// texto itself when it lies within the limits. Else its start up to the
// first piece that would pass one (a text is cut at its last blank, never
// inside a character or a character reference, a tag is kept whole or
// left out), then an end tag for every element still open, innermost
// first, and kSinalCorte. Tags are read as Qt reads them: every "<" opens
// one, which ends at the first ">" outside a quoted value.
std::string acoutarhtml(std::string_view texto, const LimitesHtml& limites = {});

// texto in parts each within the limits, for the reader to read one at a
// time: each part is cut where acoutarhtml would cut it, closed the same
// way with no sign, and the next one opens again the elements still open
// there, with their start tags as the text writes them. Where a cut lies
// inside a line of text, kMarcaParte ends the part and starts the next,
// so that the line read in two is made one again (xuntarpartes). Nothing
// when a piece passes a limit even in a part of its own: elements nested
// too deeply, tables inside too many tables, a tag or a table's row too
// costly.
std::optional<std::vector<std::string>> partirhtml(std::string_view texto,
                                                   const LimitesHtml& limites = {});

// Whether texto, read as the viewer reads it, holds a word heavier than
// limite (peso_palabras.h): a tag of an element inside a line changes the
// format, any other tag ends the word.
bool palabralongahtml(std::string_view texto, std::size_t limite = kPalabraLonga);

}  // namespace tovaru
