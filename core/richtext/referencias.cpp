#include "richtext/referencias.h"

#include <algorithm>
#include <cstdint>

#include "text/utf8.h"

namespace tovaru {
namespace {

struct NomeReferencia {
  std::string_view nome;  // without ";"
  char32_t primeiro;
  char32_t segundo;    // 0 when the name stands for one character
  bool senpuntoecoma;  // HTML also reads it without ";"
};

constexpr NomeReferencia kNomes[] = {
#include "richtext/referencias_html.inc"
};
static_assert(std::ranges::is_sorted(kNomes, {}, &NomeReferencia::nome));

// The length of the longest name, or of the longest that may stand without ";".
constexpr std::size_t maislongo(bool sosenpuntoecoma) {
  std::size_t lonxitude = 0;
  for (const NomeReferencia& n : kNomes)
    if (n.senpuntoecoma || !sosenpuntoecoma) lonxitude = std::max(lonxitude, n.nome.size());
  return lonxitude;
}
constexpr std::size_t kNomeMaisLongo = maislongo(false);
constexpr std::size_t kSenPuntoecomaMaisLongo = maislongo(true);

const NomeReferencia* buscar(std::string_view nome) {
  const auto* atopado = std::ranges::lower_bound(kNomes, nome, {}, &NomeReferencia::nome);
  return atopado != std::end(kNomes) && atopado->nome == nome ? atopado : nullptr;
}

bool alfanumerico(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

Referencia referencia(const NomeReferencia& n, std::size_t lonxitude) {
  Referencia r{"", lonxitude};
  engadirutf8(r.caracter, n.primeiro);
  if (n.segundo) engadirutf8(r.caracter, n.segundo);
  return r;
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

std::optional<Referencia> lernumero(std::string_view texto, std::size_t inicio) {
  // The longest reference read: "&#x10FFFF;" or "&#1114111;".
  constexpr std::size_t kMaisLonga = 10;
  const std::size_t fin = texto.find(';', inicio);
  if (fin == std::string_view::npos || fin - inicio > kMaisLonga) return std::nullopt;
  const auto codigo = numeroreferencia(texto.substr(inicio + 1, fin - inicio - 1));
  if (!codigo) return std::nullopt;
  Referencia r{"", fin - inicio + 1};
  engadirutf8(r.caracter, *codigo);
  return r;
}

// A name is the longest one HTML knows at the start of the letters and
// digits after "&": the whole run when ";" ends it, else the longest of the
// names that may stand without ";".
std::optional<Referencia> lernome(std::string_view texto, std::size_t inicio, Contexto contexto) {
  const std::size_t comezo = inicio + 1;
  std::size_t n = 0;
  while (n <= kNomeMaisLongo && comezo + n < texto.size() && alfanumerico(texto[comezo + n])) ++n;
  const std::string_view letras = texto.substr(comezo, n);
  if (comezo + n < texto.size() && texto[comezo + n] == ';')
    if (const NomeReferencia* nome = buscar(letras)) return referencia(*nome, n + 2);
  for (std::size_t l = std::min(n, kSenPuntoecomaMaisLongo); l > 0; --l) {
    const NomeReferencia* nome = buscar(letras.substr(0, l));
    if (!nome || !nome->senpuntoecoma) continue;
    const bool seguido = l < n || (comezo + l < texto.size() && texto[comezo + l] == '=');
    if (contexto == Contexto::atributo && seguido) return std::nullopt;
    return referencia(*nome, l + 1);
  }
  return std::nullopt;
}

}  // namespace

std::optional<Referencia> lerreferencia(std::string_view texto, std::size_t inicio,
                                        Contexto contexto) {
  if (texto.substr(inicio + 1, 1) == "#") return lernumero(texto, inicio);
  return lernome(texto, inicio, contexto);
}

std::string decodificar(std::string_view texto, Contexto contexto) {
  std::string saida;
  for (std::size_t i = 0; i < texto.size();) {
    if (texto[i] == '&') {
      if (const auto r = lerreferencia(texto, i, contexto)) {
        saida += r->caracter;
        i += r->lonxitude;
        continue;
      }
    }
    saida += texto[i++];
  }
  return saida;
}

}  // namespace tovaru
