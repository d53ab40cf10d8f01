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

// Appends the UTF-8 form of the code point codigo (at most U+10FFFF).
void engadirutf8(std::string& saida, std::uint32_t codigo);

}  // namespace tovaru
