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

// The characters of Windows-1252 for the bytes 0x80 to 0x9F (0 where it has
// none): HTML reads the numbers 128 to 159 so, as pages saved in it write
// their dashes and quotes.
constexpr char16_t kWindows1252[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,       // 0x88
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,  // 0x98
};

// The character HTML reads for a number: U+FFFD for 0, a surrogate or a
// number beyond U+10FFFF.
char32_t caracterdenumero(std::uint32_t numero) {
  if (numero == 0 || numero > 0x10FFFF || (numero >= 0xD800 && numero <= 0xDFFF)) return 0xFFFD;
  if (numero >= 0x80 && numero <= 0x9F && kWindows1252[numero - 0x80])
    return kWindows1252[numero - 0x80];
  return numero;
}

// The value of c as a digit of the base, or -1.
int cifra(char c, bool hex) {
  if (c >= '0' && c <= '9') return c - '0';
  if (hex && c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (hex && c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "&#" and every digit after it (after "x" for hexadecimal), then ";" when
// it follows: HTML also reads the number without it, in a text and in a value.
std::optional<Referencia> lernumero(std::string_view texto, std::size_t inicio) {
  std::size_t i = inicio + 2;
  const bool hex = i < texto.size() && (texto[i] == 'x' || texto[i] == 'X');
  if (hex) ++i;
  const std::size_t primeira = i;
  std::uint32_t numero = 0;
  for (; i < texto.size(); ++i) {
    const int c = cifra(texto[i], hex);
    if (c < 0) break;
    // Past U+10FFFF every number reads the same: it stops growing there.
    numero = std::min(numero * (hex ? 16u : 10u) + static_cast<std::uint32_t>(c), 0x110000u);
  }
  if (i == primeira) return std::nullopt;
  if (i < texto.size() && texto[i] == ';') ++i;
  Referencia r{"", i - inicio};
  engadirutf8(r.caracter, caracterdenumero(numero));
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
