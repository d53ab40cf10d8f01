// The gallery selection: what every drag onto a media slot carries, and the
// three tests that decide whether a slot accepts it. The dragged control
// itself is never examined.
#pragma once

#include <string>

namespace tovaru {

struct SeleccionRecurso {
  std::string recursosel;  // full path of the selected gallery file; empty when none
  int tiporecursosel = 0;  // kind of the open gallery: 0 none, 1..4 as the galleries
};

// The file name of the selection, without its folder.
std::string nome_seleccion(const SeleccionRecurso& seleccion);

// Picture slots take images and animations.
bool logoDragOver(const SeleccionRecurso& seleccion);
// Sound slots take sounds.
bool txtsonDragOver(const SeleccionRecurso& seleccion);
// Text slots take text files.
bool sobretexto(const SeleccionRecurso& seleccion);

}  // namespace tovaru
