// The steps of the image-activity editors that the window shares with the
// descriptions: the X-ray hole and the puzzle's grid preview.
#pragma once

#include <string>
#include <vector>

namespace tovaru::editores {

// The diameter of the X-ray hole an edit holds: its whole number, brought
// within what the edit can hold (0 to 999), or 20.
int burato(const std::string& texto);

// Where the grid preview of a puzzle picture draws its lines along one side
// of tamano pixels cut into partes: of partes + 1 lines, one step apart, the
// step being tamano / partes rounded (halves to even) plus 1, those that
// touch the picture (at tamano or before). None when partes is 0 or less.
std::vector<int> lineas(int tamano, int partes);

}  // namespace tovaru::editores
