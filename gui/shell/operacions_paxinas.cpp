/*
 * Edits the page table of a Libro, whose paxinas and textospax rows are numbered from 1. Each move
 * copies whole rows, both columns and texts, between positions; clearing a row empties its strings
 * in place.
 */
#include "shell/operacions_paxinas.h"

#include <cctype>

namespace tovaru {
namespace {
// Empties every column and texts 1 to kTextos of the row; text slot 0 is not touched.
void baleirarfila(Libro& libro, int fila) {
  for (auto& columna : libro.paxinas[fila]) columna.clear();
  for (int t = 1; t <= kTextos; ++t) libro.textospax[fila][t].clear();
}
}  // namespace

// Rows after the open page are shifted down by n, starting from the last, so no row is overwritten
// before it is copied. Example: with 5 pages, page 2 open and n = 1, rows 5, 4 and 3 move to 6, 5
// and 4, page 3 becomes open, the book has 6 pages, and row 3 is cleared.
bool paxinanova(Libro& libro, int n) {
  if (n < 1 || libro.numpaxinas + n >= kFilaReserva) return false;
  for (int fila = libro.numpaxinas; fila > libro.paxactual; --fila)
    copiarpaxina(libro, fila, fila + n);
  libro.paxactual += 1;
  libro.numpaxinas += n;
  for (int fila = libro.paxactual; fila < libro.paxactual + n; ++fila) baleirarfila(libro, fila);
  return true;
}

// Examples: deleting page 1 of 3 leaves page 1 open; deleting page 3 of 3 opens page 2; deleting
// the only page leaves paxactual at 0.
void borrarpaxina(Libro& libro) {
  if (libro.paxactual < 1 || libro.paxactual > libro.numpaxinas) return;
  for (int fila = libro.paxactual + 1; fila <= libro.numpaxinas + 1; ++fila)
    copiarpaxina(libro, fila, fila - 1);
  for (auto& columna : libro.paxinas[libro.numpaxinas]) columna.clear();
  libro.numpaxinas -= 1;
  if (!(libro.paxactual == 1 && libro.numpaxinas > 0)) libro.paxactual -= 1;
}

void copiarpaxina(Libro& libro, int orixe, int destino) {
  libro.paxinas[destino] = libro.paxinas[orixe];
  libro.textospax[destino] = libro.textospax[orixe];
}

// Page 7 with the header "Hi" gives "07 >Hi".
std::string entradaorde(const Libro& libro, int paxina) {
  std::string numero = std::to_string(paxina);
  if (numero.size() < 2) numero.insert(0, "0");
  return numero + " >" + libro.paxinas[paxina][col::cabeceira];
}

// Every source row is copied out before any row is written, so a page moved early does not change
// what a later entry reads.
void aplicarorde(Libro& libro, const std::vector<int>& orixes) {
  std::vector<paxina> filas;
  std::vector<std::array<std::string, kTextos + 1>> textos;
  for (int orixe : orixes) {
    if (orixe < 1 || orixe > libro.numpaxinas) orixe = 1;
    filas.push_back(libro.paxinas[orixe]);
    textos.push_back(libro.textospax[orixe]);
  }
  for (size_t i = 0; i < filas.size() && i < static_cast<size_t>(kMaxPaxinas); ++i) {
    libro.paxinas[i + 1] = filas[i];
    libro.textospax[i + 1] = textos[i];
  }
}

// For example, "12 >Title" gives 12.
int orixedaentrada(const std::string& entrada) {
  if (entrada.size() < 2 || !std::isdigit(static_cast<unsigned char>(entrada[0])) ||
      !std::isdigit(static_cast<unsigned char>(entrada[1])))
    return 1;
  return (entrada[0] - '0') * 10 + (entrada[1] - '0');
}

}  // namespace tovaru
