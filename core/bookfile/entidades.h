// The five XML entities of the book file. The writers escape every value
// that stands outside a CDATA section; the reader undoes it when a read ends.
#pragma once

#include <string>
#include <string_view>

namespace tovaru {

// "&" as "&amp;", "'" as "&apos;", the double quote as "&quot;", "<" as
// "&lt;" and ">" as "&gt;".
std::string escaparentidades(std::string_view texto);

// The inverse, in the order the reader has always used: "&apos;", "&quot;",
// "&lt;", "&gt;" and last "&amp;", so a typed "&lt;" comes back as typed.
std::string desescaparentidades(std::string_view texto);

// The content of a CDATA section holding texto: a "]]>" inside it would end
// the section, so the section is closed after "]]" and a new one opened
// before ">".
std::string contidocdata(std::string_view texto);

}  // namespace tovaru
