// Opening any file as a book: it opens or says why not, and a failed open
// leaves the book as it was.
#include "arquivo_fuzz.h"
#include "bookfile/abrir_libro.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
  using namespace tovaru;
  const std::string arquivo = fuzz::escribir("libro.qobe", datos, tamano);
  auto libro = fuzz::novolibro();
  libro->config.txttitulo = "antes";
  Cartafoles cartafoles;
  if (!cargar(*libro, cartafoles, arquivo)) {
    if (libro->lectura.erroarquivo.empty() || libro->config.txttitulo != "antes") abort();
  }
  return 0;
}
