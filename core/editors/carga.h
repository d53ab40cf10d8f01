// Loading the current page into an editor's controls and storing them back,
// one generic pair over any description: the same rows, the same encodings,
// opposite directions.
#pragma once

#include <set>

#include "book/libro.h"
#include "editors/descricion.h"

namespace tovaru::editores {

// Fills estado from page paxactual, row by row. Rows that give defaults
// write them into the page first. A value that cannot be read takes the
// row's default: the load never stops halfway, so no control is left
// holding the previous page.
void cargar(const Descricion& descricion, Libro& libro, Estado& estado);

// Writes estado into page paxactual. Slot columns are never written here.
void gardar(const Descricion& descricion, Libro& libro, Estado& estado);

// The page columns and texts the description touches, slots and hooks
// included. Texts are given as -1 .. -6.
std::set<int> columnasLigadas(const Descricion& descricion);

}  // namespace tovaru::editores
