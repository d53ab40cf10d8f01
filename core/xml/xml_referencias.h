// Decoding the character and entity references of a text node.
#pragma once

#include <string>
#include <string_view>

namespace tovaru {

// texto trimmed, with "&lt;", "&gt;", "&amp;", "&apos;", "&quot;" and numeric
// references decoded (code points from 128 up as UTF-8), any other entity kept
// as written and a "&" that no ";" follows dropped; the result trimmed again.
// A bad reference raises EXMLException.
std::string decodificarreferencias(std::string_view texto);

}  // namespace tovaru
