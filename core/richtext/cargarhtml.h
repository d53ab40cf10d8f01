// Reading a page text's HTML into the rich-text editor. The subset read is
// what the HTML writer writes (P with align, FONT, B, I, U, LI, BR) plus
// the headings H1 to H7; other tags are skipped and values that do not parse
// are ignored, so a text from elsewhere opens with what can be kept of it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "richtext/documento_rico.h"

namespace tovaru {

// Fills editor's paragraphs from the HTML text, starting from editor's own
// font. Line ends in the text are dropped (BR, a paragraph and the end of a
// list item or paragraph break lines), so is NUL, and character references
// are decoded as HTML decodes them, in the text and in attribute values. A
// text that is not UTF-8 cannot be read: editor is left as it was and erro
// says why.
bool cargarhtml(std::string_view texto, DocumentoRico& editor, std::string& erro);

// A font size in points written as a whole number from 1 to 999: the sizes
// the HTML reader and the editor's size box take.
std::optional<int> tamanofonte(std::string_view texto);

}  // namespace tovaru
