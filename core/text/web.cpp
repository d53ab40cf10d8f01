/*
 * Tells a web address from a file path by matching its scheme prefix in any letter case.
 */
#include "text/web.h"

#include <cctype>

namespace tovaru {

namespace {

// prefixo must be in lower case, since only texto's bytes are lowered.
bool comezasencaixa(std::string_view texto, std::string_view prefixo) {
  if (texto.size() < prefixo.size()) return false;
  for (size_t i = 0; i < prefixo.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(texto[i])) != prefixo[i]) return false;
  return true;
}

}  // namespace

bool esenderezoweb(std::string_view texto) {
  return comezasencaixa(texto, "http:") || comezasencaixa(texto, "https:");
}

}  // namespace tovaru
