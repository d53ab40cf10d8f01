// The encoded envelope of a book file: "[*]" followed by the Base64 of the
// whole UTF-8 text, so the file does not show the book in clear.
#pragma once

#include <string>
#include <string_view>

namespace tovaru {

// "[*]" followed by the standard Base64 of texto (RFC 4648 alphabet, "="
// padding, no line breaks).
std::string en64(std::string_view texto);

// The text inside an envelope: the first three characters are dropped
// whatever they are, and bytes outside the Base64 alphabet (line breaks,
// blanks, the "=" padding) are skipped.
std::string de64(std::string_view texto);

}  // namespace tovaru
