// Writing the rich-text editor's content as the HTML a page stores: one
// paragraph element per run of paragraphs with the same alignment and
// bullet, one font element per change of colour, face or size, the styles
// inside it, "<br>" between lines and "<li>...</li>" around bulleted ones.
#pragma once

#include <string>

#include "richtext/documento_rico.h"

namespace tovaru {

// Every line of the result ends in CR LF; "&", "<" and ">" of the text and
// of a font's name, a double quote in a font's name and the characters XML
// does not allow (NUL left out) are written as references. An empty line is
// written with its alignment and bullet, as any other.
std::string Convert(const DocumentoRico& editor);

}  // namespace tovaru
