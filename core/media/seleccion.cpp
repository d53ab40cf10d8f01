/*
 * Each slot test needs a gallery kind and a file name at the end of the selected path, so an empty
 * path or one ending in a separator is refused by all three.
 */
#include "media/seleccion.h"

#include <filesystem>

namespace tovaru {

std::string nome_seleccion(const SeleccionRecurso& seleccion) {
  return std::filesystem::path(seleccion.recursosel).filename().string();
}

// Any kind but 2 and 4 passes, kind 0 included.
bool logoDragOver(const SeleccionRecurso& seleccion) {
  const int tipo = seleccion.tiporecursosel;
  return tipo != 2 && tipo != 4 && !nome_seleccion(seleccion).empty();
}

bool txtsonDragOver(const SeleccionRecurso& seleccion) {
  return seleccion.tiporecursosel == 2 && !nome_seleccion(seleccion).empty();
}

bool sobretexto(const SeleccionRecurso& seleccion) {
  return seleccion.tiporecursosel == 4 && !nome_seleccion(seleccion).empty();
}

}  // namespace tovaru
