/*
 * Turns the text after a "<" into an upper-case tag name and its lower-case named attributes, for
 * the page-text reader to act on. leretiqueta finds where the tag ends and hands the text after
 * the name to partiratributos, and atributo then looks a value up by name.
 */
#include "richtext/etiquetas.h"

#include <algorithm>

#include "richtext/referencias.h"

namespace tovaru {
namespace {

bool branco(char c) {
  // Any byte up to the space, control characters included, is a blank; bytes of multibyte UTF-8
  // characters are above 0x7F and never are.
  return static_cast<unsigned char>(c) <= ' ';
}

char maiuscula(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
char minuscula(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

Etiqueta leretiqueta(std::string_view texto, std::size_t inicio) {
  Etiqueta etiqueta;
  std::size_t i = inicio + 1;
  std::size_t fin = i;
  while (fin < texto.size() && texto[fin] != '>' && texto[fin] != '<') ++fin;
  // In "<b<i>", the B tag ends before the second "<", which the scan then reads as a tag of its
  // own.
  etiqueta.seguinte = fin < texto.size() && texto[fin] == '>' ? fin + 1 : fin;
  while (i < fin && branco(texto[i])) ++i;
  const std::size_t inicionome = i;
  while (i < fin && !branco(texto[i])) ++i;
  for (char c : texto.substr(inicionome, i - inicionome)) etiqueta.nome += maiuscula(c);
  // "<br/>" is a BR as much as "<br />" is.
  if (etiqueta.nome.size() > 1 && etiqueta.nome.back() == '/') etiqueta.nome.pop_back();
  // i + 1 steps over the blank that ended the name.
  if (i < fin) etiqueta.atributos = partiratributos(texto.substr(i + 1, fin - i - 1));
  return etiqueta;
}

std::vector<Atributo> partiratributos(std::string_view texto) {
  std::vector<Atributo> atributos;
  std::size_t i = 0;
  auto saltarbrancos = [&] {
    while (i < texto.size() && branco(texto[i])) ++i;
  };
  while (true) {
    saltarbrancos();
    if (i >= texto.size()) break;
    const std::size_t inicionome = i;
    while (i < texto.size() && !branco(texto[i]) && texto[i] != '=') ++i;
    Atributo atributo;
    for (char c : texto.substr(inicionome, i - inicionome))
      if (c != '"' && c != '\'') atributo.nome += minuscula(c);
    saltarbrancos();
    if (i < texto.size() && texto[i] == '=') {
      ++i;
      saltarbrancos();
      if (i < texto.size() && (texto[i] == '"' || texto[i] == '\'')) {
        const char aspa = texto[i++];
        const std::size_t fin = std::min(texto.find(aspa, i), texto.size());
        atributo.valor = texto.substr(i, fin - i);
        // Without a closing quote, fin is the size, i passes the end, and the loop stops at its
        // next check.
        i = fin + 1;
      } else {
        for (; i < texto.size() && !branco(texto[i]); ++i)
          if (texto[i] != '"' && texto[i] != '\'') atributo.valor += texto[i];
      }
    }
    atributo.valor = decodificar(atributo.valor, Contexto::atributo);
    // "=x" has an empty name and is dropped.
    if (!atributo.nome.empty()) atributos.push_back(std::move(atributo));
  }
  return atributos;
}

std::optional<std::string> atributo(const Etiqueta& etiqueta, std::string_view nome) {
  for (const Atributo& a : etiqueta.atributos)
    if (a.nome == nome) return a.valor;
  return std::nullopt;
}

}  // namespace tovaru
