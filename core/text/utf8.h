// UTF-8 clean-up of texts that come from files, and encoding code points.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tovaru {

// Decodes a text as UTF-8 and encodes it again: well-formed text comes back
// unchanged; every byte that starts no valid sequence (overlong forms,
// surrogates, code points above U+10FFFF, cut sequences) becomes U+FFFD.
std::string normalizarutf8(std::string_view texto);

// The text with each byte that starts no UTF-8 sequence taken as the
// Latin-1 character it is (a file name from a disk that is not UTF-8).
std::string utf8oulatin1(std::string_view texto);

// normalizarutf8, then without the characters XML 1.0 does not allow (the C0
// controls other than TAB, LF and CR, U+FFFE and U+FFFF): what every writer
// of book files, manifests, pages and JSON puts out, so that whatever a text
// holds the file stays well-formed.
std::string textoxml(std::string_view texto);

// True when textoxml(texto) is texto itself, told without a copy.
bool etextoxml(std::string_view texto);

// Appends the UTF-8 form of the code point codigo (at most U+10FFFF).
void engadirutf8(std::string& saida, std::uint32_t codigo);

}  // namespace tovaru
