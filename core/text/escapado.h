// The escaping of the dumps: one value per line, so line breaks, control
// bytes and the backslash are written as escape sequences.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tovaru {

// Bytes below 32 as \r, \n, \t or \xNN (upper-case hex), a backslash as \\;
// every other byte as it is.
std::string escaparvolcado(std::string_view texto);

// The inverse of escaparvolcado; nothing when the text holds a backslash
// that starts no valid sequence.
std::optional<std::string> desescaparvolcado(std::string_view texto);

}  // namespace tovaru
