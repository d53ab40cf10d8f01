// Importing pages of any file, with any range, into a book that already has
// pages: the book never passes 99 pages and stays whole on failure.
#include <cstring>

#include "arquivo_fuzz.h"
#include "bookfile/engadir.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
  using namespace tovaru;
  // The first eight bytes are the range and the book's size, the rest the file.
  if (tamano < 9) return 0;
  std::int32_t desde, ata;
  std::memcpy(&desde, datos, 4);
  std::memcpy(&ata, datos + 4, 4);
  const int numpaxinas = datos[8] % (kMaxPaxinas + 1);
  const std::string arquivo = fuzz::escribir("outro.qobe", datos + 9, tamano - 9);
  auto libro = fuzz::novolibro();
  libro->numpaxinas = numpaxinas;
  libro->paxactual = numpaxinas > 0 ? 1 : 0;
  for (int i = 1; i <= numpaxinas; ++i) libro->paxinas[i][col::tipo] = "1";
  const ResultadoEngadir resultado = engadir(*libro, arquivo, desde, ata);
  if (libro->numpaxinas > kMaxPaxinas || libro->numpaxinas < numpaxinas) abort();
  if (!resultado.ok && libro->numpaxinas != numpaxinas) abort();
  return 0;
}
