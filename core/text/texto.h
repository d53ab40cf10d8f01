// Plain text helpers shared by the book-file writers and reader, the page
// editors and publishing. UTF-8 byte strings; every comparison is byte-wise.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tovaru {

// texto without the bytes up to 32 (blanks and control characters) at both
// ends.
std::string_view recortar(std::string_view texto);
// texto without those bytes at its end only.
std::string_view recortarfinal(std::string_view texto);

// cadena with every esto replaced by por, scanning left to right: matches do
// not overlap and por is never searched again ("aaa", "aa", "b" gives "ba").
// An empty esto leaves cadena unchanged.
std::string Cambia(std::string_view cadena, std::string_view esto, std::string_view por);

// texto with each line break, of any convention (CR LF, a lone LF or a lone
// CR), as one quebra byte.
std::string unhaquebra(std::string_view texto, char quebra);

// palabra without its last extension. The extension starts at the last "."
// after the last "\", "/" or ":"; a name whose only dot is its first byte
// (".qobe") keeps it, and the folder part always stays.
std::string sonome(std::string_view palabra);

// The whole number a position edit holds, in decimal ("007" and " 7" give
// "7"), brought within +-kLimiteArea as every position; "0" for an empty
// edit or one that holds anything else, the position of something never
// moved.
std::string numeroenteiro(std::string_view texto);

// palabra followed by veces copies of car; veces of 0 or less adds nothing.
std::string engade(std::string_view palabra, char car, int veces);

// Splits texto at every sep byte. Empty pieces are kept, also a last empty one
// ("a|" gives "a" and ""); the empty text gives one empty piece.
std::vector<std::string> separartexto(char sep, std::string_view texto);

}  // namespace tovaru
