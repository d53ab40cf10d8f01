// The one test of whether a stored text is a web address rather than a file:
// the book-file writers keep such a text as it is and the reader does not
// resolve it against the book's folder.
#pragma once

#include <string_view>

namespace tovaru {

// True when the text begins with "http:" or "https:", in any letter case.
bool esenderezoweb(std::string_view texto);

}  // namespace tovaru
