/*
 * Each function works alone on byte strings, with no shared state, and returns a new value without
 * touching its input. recortar trims the front and then leaves the end to recortarfinal.
 * numeroenteiro trims before parsing through enteiroAcoutado, which accepts no blanks.
 */
#include "text/texto.h"

#include "text/numeros.h"

namespace tovaru {

std::string_view recortarfinal(std::string_view texto) {
  while (!texto.empty() && static_cast<unsigned char>(texto.back()) <= ' ') texto.remove_suffix(1);
  return texto;
}

std::string_view recortar(std::string_view texto) {
  while (!texto.empty() && static_cast<unsigned char>(texto.front()) <= ' ') texto.remove_prefix(1);
  return recortarfinal(texto);
}

std::string numeroenteiro(std::string_view texto) {
  // Traced cases: "  +12 " gives "12", "99999" is clamped to "10000", and "abc" gives nullopt, so
  // "0".
  return std::to_string(enteiroAcoutado(recortar(texto), -kLimiteArea, kLimiteArea).value_or(0));
}

std::string Cambia(std::string_view cadena, std::string_view esto, std::string_view por) {
  // An empty esto would match at every position without ever advancing the search.
  if (esto.empty()) return std::string(cadena);
  std::string resultado;
  resultado.reserve(cadena.size());
  std::size_t desde = 0;
  // desde jumps past each match, so por is never searched. "aaa" with "aa" matches at 0, then
  // finds nothing from 2, giving "ba".
  for (std::size_t atopado; (atopado = cadena.find(esto, desde)) != std::string_view::npos;
       desde = atopado + esto.size()) {
    resultado.append(cadena.substr(desde, atopado - desde));
    resultado.append(por);
  }
  resultado.append(cadena.substr(desde));
  return resultado;
}

std::string unhaquebra(std::string_view texto, char quebra) {
  std::string saida;
  saida.reserve(texto.size());
  for (std::size_t i = 0; i < texto.size(); ++i) {
    // Skipping the CR of a CR LF pair makes the pair give one quebra, not two.
    if (texto[i] == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
    saida += texto[i] == '\r' || texto[i] == '\n' ? quebra : texto[i];
  }
  return saida;
}

std::string sonome(std::string_view palabra) {
  // When the last of these bytes is a separator, the file name part has no dot: "a.b/c" is
  // returned unchanged.
  const std::size_t punto = palabra.find_last_of(".\\/:");
  if (punto == std::string_view::npos || palabra[punto] != '.') return std::string(palabra);
  // A dot that opens the file name (".qobe") names the file, not an extension.
  if (punto == 0 || std::string_view("\\/:").find(palabra[punto - 1]) != std::string_view::npos)
    return std::string(palabra);
  return std::string(palabra.substr(0, punto));
}

std::string engade(std::string_view palabra, char car, int veces) {
  std::string resultado(palabra);
  if (veces > 0) resultado.append(static_cast<std::size_t>(veces), car);
  return resultado;
}

std::vector<std::string> separartexto(char sep, std::string_view texto) {
  // Starting with one piece makes the empty text give one empty piece. Each sep then opens the
  // next piece.
  std::vector<std::string> pezas(1);
  for (char c : texto) {
    if (c == sep)
      pezas.emplace_back();
    else
      pezas.back() += c;
  }
  return pezas;
}

}  // namespace tovaru
