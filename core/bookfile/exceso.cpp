#include "bookfile/exceso.h"

#include <algorithm>
#include <cstddef>

#include "bookfile/documento_libro.h"
#include "xml/xml_doc.h"

namespace tovaru {

namespace {

// The nodes and attributes the reader makes of texto; past what it takes,
// one more than that.
std::size_t nodos(const std::string& texto) {
  try {
    TXMLDoc doc;
    doc.SetXML(texto);
    return contarnodos(doc.Nodes());
  } catch (const EXMLExceso&) {
    return TXMLDoc::kMaxNodos + 1;
  }
}

bool demasiadosnodos(const std::string& texto) {
  // Every node but a text begins at a "<", every text ends at one or at the
  // end, and every attribute has its "=": a text of few of these is within
  // the bound, and most books are told so without a parse.
  const std::size_t cota = 2 * static_cast<std::size_t>(std::ranges::count(texto, '<')) + 1 +
                           static_cast<std::size_t>(std::ranges::count(texto, '='));
  return cota > TXMLDoc::kMaxNodos && nodos(texto) > TXMLDoc::kMaxNodos;
}

// Whole megabytes, rounded up: a file one byte too large is shown larger.
std::string megas(std::size_t bytes) {
  return std::to_string((bytes + (1u << 20) - 1) >> 20);
}

}  // namespace

std::optional<Exceso> exceso(const Libro& libro, const Escritura& escritura,
                             const std::string& texto) {
  Exceso e;
  std::size_t (*medida)(const std::string&);
  if (texto.size() > kMaxLibro) {
    e = {Mensaxe::gardarDemasiadoGrande, {megas(texto.size()), megas(kMaxLibro)}};
    medida = [](const std::string& t) { return t.size(); };
  } else if (demasiadosnodos(texto)) {
    e = {Mensaxe::gardarDemasiadosElementos, {std::to_string(TXMLDoc::kMaxNodos)}};
    medida = nodos;
  } else {
    return std::nullopt;
  }
  // Only the pages can grow so large: the one that takes the most is where
  // the author can cut.
  std::size_t maior = 0;
  for (int i = 1; i <= std::clamp(libro.numpaxinas, 0, kMaxPaxinas); ++i) {
    if (libro.paxinas[i][col::tipo].empty()) continue;
    const std::size_t tamano = medida(textopaxina(libro, i, escritura));
    if (tamano > maior) {
      maior = tamano;
      e.paxina = i;
    }
  }
  return e;
}

std::string mensaxeexceso(int idioma, const Exceso& exceso) {
  const std::vector<std::string_view> datos(exceso.datos.begin(), exceso.datos.end());
  std::string texto = mensaxe(idioma, exceso.mensaxe, datos);
  if (exceso.paxina > 0)
    texto += " " + mensaxe(idioma, Mensaxe::paxinaMaior, {std::to_string(exceso.paxina)});
  return texto;
}

}  // namespace tovaru
