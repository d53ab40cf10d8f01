// Local files as browser addresses.
#pragma once

#include <string>

namespace tovaru {

// "file://" and the absolute path with every byte outside the unreserved
// characters and "/" percent-encoded: /tmp/a b.png gives file:///tmp/a%20b.png.
std::string url_arquivo_local(const std::string& camino);

}  // namespace tovaru
