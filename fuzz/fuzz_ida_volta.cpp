// Read -> save -> read -> save: a book that opens reaches a fixed point after
// one save (the second save writes the same bytes as the first), and every
// JSON the HTML5 export writes for it is strictly valid.
#include <cstdio>

#include "arquivo_fuzz.h"
#include "bookfile/abrir_libro.h"
#include "bookfile/gardar.h"
#include "json_estrito.h"
#include "publish/exportar_html5.h"

namespace {

using namespace tovaru;

void comprobarjson(Libro& libro) {
  Enderezos enderezos;
  enderezos.exportando = false;
  const TextosHtml5 textos = textoshtml5(libro, enderezos);
  if (!fuzz::JsonEstrito::valido(textos.confqob)) abort();
  for (const std::string& datos : textos.datos)
    if (!fuzz::JsonEstrito::valido(datos)) abort();
  for (const std::string& html : textos.htmls)
    if (!fuzz::JsonEstrito::valido(html)) abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
  const std::string arquivo = fuzz::escribir("libro.qobe", datos, tamano);
  auto libro = fuzz::novolibro();
  Cartafoles cartafoles;
  if (!cargar(*libro, cartafoles, arquivo)) return 0;
  const std::string primeiro = fuzz::cartafol() + "primeiro.qobe";
  const std::string segundo = fuzz::cartafol() + "segundo.qobe";
  if (!gardalocal(*libro, primeiro)) abort();
  comprobarjson(*libro);
  auto relido = fuzz::novolibro();
  if (!cargar(*relido, cartafoles, primeiro)) abort();
  if (!gardalocal(*relido, segundo)) abort();
  const std::string a = fuzz::ler(primeiro), b = fuzz::ler(segundo);
  if (a != b) {
    // The first line that differs, to see the fault in a finding.
    size_t inicio = 0;
    while (inicio < a.size() && inicio < b.size() && a[inicio] == b[inicio]) ++inicio;
    inicio = a.rfind('\n', inicio) == std::string::npos ? 0 : a.rfind('\n', inicio) + 1;
    fprintf(stderr, "first save:  %s\nsecond save: %s\n", a.substr(inicio, 160).c_str(),
            b.substr(inicio, 160).c_str());
    abort();
  }
  return 0;
}
