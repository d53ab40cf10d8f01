#include "richtext/etiquetas.h"

#include <array>
#include <cstdint>
#include <utility>

#include "text/utf8.h"

namespace tovaru {
namespace {

bool branco(char c) {
  return static_cast<unsigned char>(c) <= ' ';
}

char maiuscula(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
char minuscula(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The code point of "#NNN" or "#xHHH", when it names a character.
std::optional<std::uint32_t> numeroreferencia(std::string_view nome) {
  if (nome.size() < 2 || nome[0] != '#') return std::nullopt;
  const bool hex = nome[1] == 'x' || nome[1] == 'X';
  const std::string_view cifras = nome.substr(hex ? 2 : 1);
  if (cifras.empty()) return std::nullopt;
  std::uint32_t codigo = 0;
  for (char c : cifras) {
    int cifra;
    if (c >= '0' && c <= '9')
      cifra = c - '0';
    else if (hex && c >= 'a' && c <= 'f')
      cifra = c - 'a' + 10;
    else if (hex && c >= 'A' && c <= 'F')
      cifra = c - 'A' + 10;
    else
      return std::nullopt;
    codigo = codigo * (hex ? 16 : 10) + static_cast<std::uint32_t>(cifra);
    if (codigo > 0x10FFFF) return std::nullopt;
  }
  if (codigo == 0 || (codigo >= 0xD800 && codigo <= 0xDFFF)) return std::nullopt;
  return codigo;
}

}  // namespace

Etiqueta leretiqueta(std::string_view texto, std::size_t inicio) {
  Etiqueta etiqueta;
  std::size_t i = inicio + 1;
  std::size_t fin = i;
  while (fin < texto.size() && texto[fin] != '>' && texto[fin] != '<') ++fin;
  etiqueta.seguinte = fin < texto.size() && texto[fin] == '>' ? fin + 1 : fin;
  while (i < fin && branco(texto[i])) ++i;
  const std::size_t inicionome = i;
  while (i < fin && !branco(texto[i])) ++i;
  for (char c : texto.substr(inicionome, i - inicionome)) etiqueta.nome += maiuscula(c);
  // "<br/>" is a BR as much as "<br />" is.
  if (etiqueta.nome.size() > 1 && etiqueta.nome.back() == '/') etiqueta.nome.pop_back();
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
        i = fin + 1;
      } else {
        for (; i < texto.size() && !branco(texto[i]); ++i)
          if (texto[i] != '"' && texto[i] != '\'') atributo.valor += texto[i];
      }
    }
    if (!atributo.nome.empty()) atributos.push_back(std::move(atributo));
  }
  return atributos;
}

std::optional<std::string> atributo(const Etiqueta& etiqueta, std::string_view nome) {
  for (const Atributo& a : etiqueta.atributos)
    if (a.nome == nome) return a.valor;
  return std::nullopt;
}

std::optional<Referencia> lerreferencia(std::string_view texto, std::size_t inicio) {
  // The longest reference read: "&#x10FFFF;" or "&#1114111;".
  constexpr std::size_t kMaisLonga = 10;
  const std::size_t fin = texto.find(';', inicio);
  if (fin == std::string_view::npos || fin - inicio > kMaisLonga) return std::nullopt;
  const std::string_view nome = texto.substr(inicio + 1, fin - inicio - 1);
  const std::size_t lonxitude = fin - inicio + 1;
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kNomes = {{
      {"amp", "&"},
      {"lt", "<"},
      {"gt", ">"},
      {"quot", "\""},
      {"nbsp", "\xC2\xA0"},
  }};
  for (const auto& [n, caracter] : kNomes)
    if (nome == n) return Referencia{std::string(caracter), lonxitude};
  if (const auto codigo = numeroreferencia(nome)) {
    Referencia referencia{"", lonxitude};
    engadirutf8(referencia.caracter, *codigo);
    return referencia;
  }
  return std::nullopt;
}

}  // namespace tovaru
