// UTF-8 clean-up of texts that come from files.
#pragma once

#include <string>
#include <string_view>

namespace tovaru {

// Decodes a text as UTF-8 and encodes it again: well-formed text comes back
// unchanged; every byte that starts no valid sequence (overlong forms,
// surrogates, code points above U+10FFFF, cut sequences) becomes U+FFFD.
std::string normalizarutf8(std::string_view texto);

}  // namespace tovaru
