#include "bookfile/entidades.h"

#include <utility>

#include "text/texto.h"

namespace tovaru {

std::string escaparentidades(std::string_view texto) {
  std::string saida;
  saida.reserve(texto.size());
  for (char c : texto) {
    switch (c) {
      case '&':
        saida += "&amp;";
        break;
      case '\'':
        saida += "&apos;";
        break;
      case '"':
        saida += "&quot;";
        break;
      case '<':
        saida += "&lt;";
        break;
      case '>':
        saida += "&gt;";
        break;
      default:
        saida += c;
    }
  }
  return saida;
}

std::string desescaparentidades(std::string_view texto) {
  // One pass does what replacing each entity in turn did: the five never
  // overlap, and the "&" that "&amp;" leaves is not read again, so a typed
  // "&lt;" comes back as typed.
  static constexpr std::pair<std::string_view, char> kEntidades[] = {
      {"&apos;", '\''}, {"&quot;", '"'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}};
  std::string saida;
  saida.reserve(texto.size());
  std::size_t desde = 0;
  for (std::size_t e; (e = texto.find('&', desde)) != std::string_view::npos;) {
    saida.append(texto.substr(desde, e - desde));
    desde = e + 1;
    saida += '&';
    for (const auto& [entidade, caracter] : kEntidades) {
      if (texto.substr(e).starts_with(entidade)) {
        saida.back() = caracter;
        desde = e + entidade.size();
        break;
      }
    }
  }
  saida.append(texto.substr(desde));
  return saida;
}

std::string contidocdata(std::string_view texto) {
  return Cambia(texto, "]]>", "]]]]><![CDATA[>");
}

}  // namespace tovaru
