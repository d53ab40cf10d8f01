#include "xml/xml_referencias.h"

#include <array>
#include <cstdint>
#include <utility>

#include "text/texto.h"
#include "text/utf8.h"
#include "xml/xml_mensaxes.h"
#include "xml/xml_nodo.h"
#include "xml/xml_nomes.h"

namespace tovaru {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kEntidades = {{
    {"lt", "<"},
    {"gt", ">"},
    {"amp", "&"},
    {"apos", "'"},
    {"quot", "\""},
}};

constexpr std::uint32_t kMaxCodigo = 0x10FFFF;

int valordixito(char c, int base) {
  int v = -1;
  if (c >= '0' && c <= '9') v = c - '0';
  if (base == 16 && c >= 'a' && c <= 'f') v = c - 'a' + 10;
  if (base == 16 && c >= 'A' && c <= 'F') v = c - 'A' + 10;
  return v;
}

// A numeric reference after "&#": decodes it into saida and returns the
// position after its ";".
std::size_t referencianumerica(std::string_view texto, std::size_t pos, std::string& saida) {
  int base = 10;
  if (pos < texto.size() && texto[pos] == 'x') {
    base = 16;
    ++pos;
  }
  const std::size_t inicio = pos;
  std::uint32_t codigo = 0;
  bool grande = false;
  for (int d; pos < texto.size() && (d = valordixito(texto[pos], base)) >= 0; ++pos) {
    codigo = codigo * base + d;
    if (codigo > kMaxCodigo) {
      grande = true;
      codigo = kMaxCodigo + 1;  // keeps many digits from wrapping round
    }
  }
  if (pos == inicio) throw EXMLException(std::string(mensaxesxml::srefwrong));
  if (pos >= texto.size() || texto[pos] != ';')
    throw EXMLException(std::string(mensaxesxml::srefmissingend));
  // No character 0, no UTF-16 surrogate and nothing past Unicode: each would
  // put bytes into the book's UTF-8 texts that are no text.
  if (grande || codigo == 0 || (codigo >= 0xD800 && codigo <= 0xDFFF))
    throw EXMLException(std::string(mensaxesxml::srefwrong));
  engadirutf8(saida, codigo);
  return pos + 1;
}

}  // namespace

std::string decodificarreferencias(std::string_view texto) {
  texto = recortar(texto);
  // Whether a ";" follows is asked once per "&"; knowing the last one keeps a
  // text of many "&" and no ";" linear.
  const std::size_t ultimopuntoecoma = texto.rfind(';');
  std::string saida;
  saida.reserve(texto.size());
  std::size_t pos = 0;
  while (pos < texto.size()) {
    const std::size_t e = texto.find('&', pos);
    saida.append(texto.substr(pos, e == std::string_view::npos ? e : e - pos));
    if (e == std::string_view::npos) break;
    pos = e + 1;
    if (pos < texto.size() && texto[pos] == '#') {
      pos = referencianumerica(texto, pos + 1, saida);
    } else if (ultimopuntoecoma != std::string_view::npos && ultimopuntoecoma >= pos) {
      const std::size_t fin = texto.find(';', pos);
      const std::string_view nome = texto.substr(pos, fin - pos);
      if (!nomesxml::eunnome(nome)) throw EXMLException(std::string(mensaxesxml::srefwrong));
      std::string substituto = "&" + std::string(nome) + ";";
      for (const auto& [entidade, caracter] : kEntidades)
        if (nome == entidade) substituto = caracter;
      saida += substituto;
      pos = fin + 1;
    }
    // else: no ";" anywhere later, so the "&" is dropped.
  }
  return std::string(recortar(saida));
}

}  // namespace tovaru
