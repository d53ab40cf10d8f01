#include "bookfile/entidades.h"

#include <utility>

#include "text/texto.h"

namespace tovaru {

std::string escaparentidades(std::string_view texto) {
  std::string saida;
  saida.reserve(texto.size());
  const auto especial = [](char c) {
    return c == '&' || c == '\'' || c == '"' || c == '<' || c == '>';
  };
  for (std::size_t i = 0; i < texto.size();) {
    // Runs of plain characters go in whole.
    std::size_t fin = i;
    while (fin < texto.size() && !especial(texto[fin])) ++fin;
    saida.append(texto.substr(i, fin - i));
    if (fin == texto.size()) break;
    const char c = texto[fin];
    i = fin + 1;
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
      default:  // '>'
        saida += "&gt;";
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
