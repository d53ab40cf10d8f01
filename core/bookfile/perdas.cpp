#include "bookfile/perdas.h"

#include <algorithm>

#include "bookfile/escrita_paxina.h"
#include "bookfile/escritura.h"
#include "bookfile/linas.h"

namespace tovaru {

std::vector<Perda> perdasgardar(const Libro& libro) {
  // The save writer's own page lines decide: what they leave out is lost.
  Escritura escritura;
  escritura.referencia = [](std::string_view ruta) { return std::string(ruta); };
  std::vector<Perda> perdas;
  const int paxinas = std::clamp(libro.numpaxinas, 0, kMaxPaxinas);
  for (int i = 1; i <= paxinas; ++i) {
    if (libro.paxinas[i][col::tipo].empty()) continue;
    Linas linas;
    EscritaPaxina paxina(libro.paxinas[i], libro.textospax[i], escritura, linas);
    paxina.escribir(i);
    for (Perda& perda : paxina.perdas) {
      perda.paxina = i;
      perdas.push_back(std::move(perda));
    }
  }
  return perdas;
}

}  // namespace tovaru
