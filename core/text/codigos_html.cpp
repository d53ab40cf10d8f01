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

}  // namespace tovaru
