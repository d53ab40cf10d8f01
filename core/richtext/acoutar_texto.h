// What a memo is given to show of a plain page text. Qt lays out a line of
// a memo whole, in time that grows faster than the line: a line of a
// megabyte holds the window for a second, one of 15 MB for ten, on every
// visit to its page, and a text of many lines costs it in step with its
// size. Such a text is shown by its start instead, with the sign that the
// rest is not shown; the page text itself is kept and saved as it was.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "richtext/acoutar_html.h"

namespace tovaru {

struct LimitesTexto {
  // Bytes in one line, between line breaks.
  std::size_t lina = 64 * 1024;
  // Bytes in the whole text.
  std::size_t texto = 1024 * 1024;
};

// texto itself when it lies within the limits. Else its start up to the
// first byte that passes one, cut at its last blank or line break (never
// inside a character when it has none), followed by kSinalCorte.
std::string acoutartexto(std::string_view texto, const LimitesTexto& limites = {});

}  // namespace tovaru
