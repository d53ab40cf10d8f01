/*
 * Turns a local path into a file URL by percent-encoding each byte of its absolute form.
 */
#include "publish/url_local.h"

#include <filesystem>

namespace tovaru {

std::string url_arquivo_local(const std::string& camino) {
  static const char kHex[] = "0123456789ABCDEF";
  std::error_code erro;
  std::string absoluto = std::filesystem::absolute(camino, erro).generic_string();
  // If the absolute path cannot be formed, the path is encoded as given, possibly relative.
  if (erro) absoluto = camino;
  std::string url = "file://";
  for (const unsigned char c : absoluto) {
    const bool ascii_alnum =
        (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (ascii_alnum || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
      url += static_cast<char>(c);
    } else {
      url += '%';
      // High nibble then low: a space, 0x20, becomes "%20".
      url += kHex[c >> 4];
      url += kHex[c & 15];
    }
  }
  return url;
}

}  // namespace tovaru
