#include "text/codigos_html.h"

#include <array>
#include <utility>

#include "text/texto.h"

namespace tovaru {
namespace {

// The link and image codes and the HTML they stand for, in the order the
// replacements run (the closing "]]" before the "][" inside a link).
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kCodigos = {{
    {"[[", "<a href=\""},
    {"]]", "</a>"},
    {"][", "\"  >"},
    {"{{", "<img src=\""},
    {"}}", "\"   >"},
}};

// An address as a code holds it: the characters that would end the code or
// the attribute it becomes go as percent escapes.
std::string enderezocodigo(std::string_view enderezo) {
  constexpr std::string_view kFora = "\"[]{}";
  constexpr std::string_view kHex = "0123456789ABCDEF";
  std::string saida;
  for (const char c : enderezo) {
    if (kFora.find(c) == std::string_view::npos) {
      saida += c;
      continue;
    }
    const auto byte = static_cast<unsigned char>(c);
    saida += {'%', kHex[byte >> 4], kHex[byte & 15]};
  }
  return saida;
}

}  // namespace

std::string cambiaramemo(std::string_view texto) {
  return Cambia(texto, "<br>", "\n");
}

std::string cambiarcaracteres(std::string_view texto) {
  std::string html(texto);
  if (html.find("size") == std::string::npos) html = "<font size=\"12\">" + html + "</font>";
  return Cambia(html, "\n", "<br>");
}

std::string cambiarcodigos(std::string_view texto) {
  std::string html(texto);
  for (const auto& [codigo, etiqueta] : kCodigos) html = Cambia(html, codigo, etiqueta);
  return html;
}

std::string ponercodigos(std::string_view texto) {
  std::string memo(texto);
  for (const auto& [codigo, etiqueta] : kCodigos) memo = Cambia(memo, etiqueta, codigo);
  return memo;
}

std::string abrirliga(std::string_view enderezo) {
  return "[[" + enderezocodigo(enderezo) + "][";
}

std::string codigoimaxe(std::string_view fonte) {
  return "{{" + enderezocodigo(fonte) + "}}";
}

}  // namespace tovaru
