#include "bookfile/entidades.h"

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
  std::string saida = Cambia(texto, "&apos;", "'");
  saida = Cambia(saida, "&quot;", "\"");
  saida = Cambia(saida, "&lt;", "<");
  saida = Cambia(saida, "&gt;", ">");
  return Cambia(saida, "&amp;", "&");
}

std::string contidocdata(std::string_view texto) {
  return Cambia(texto, "]]>", "]]]]><![CDATA[>");
}

}  // namespace tovaru
