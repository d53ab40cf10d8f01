/*
 * Tracks one mouse drag. A press records the mouse and control positions, each move adds the mouse
 * offset to the stored position, and release ends the drag.
 */
#include "media/arrastre.h"

#include <algorithm>

namespace tovaru {

void premeimaxe(Arrastre& arrastre, Posicion control, int x, int y) {
  arrastre.arrastrando = 1;
  arrastre.ratox = x;
  arrastre.ratoy = y;
  arrastre.orixex = control.x;
  arrastre.orixey = control.y;
}

// With a press at (10,10) on a control at (5,5), a move to (4,12) gives (-1,7), which becomes
// (0,7) when not libre.
std::optional<Posicion> mover(Arrastre& arrastre, int x, int y, bool libre) {
  if (arrastre.arrastrando != 1) return std::nullopt;
  int esquerda = arrastre.orixex + (x - arrastre.ratox);
  int arriba = arrastre.orixey + (y - arrastre.ratoy);
  if (!libre) {
    esquerda = std::max(esquerda, 0);
    arriba = std::max(arriba, 0);
  }
  arrastre.orixex = esquerda;
  arrastre.orixey = arriba;
  return Posicion{esquerda, arriba};
}

void soltar(Arrastre& arrastre) {
  arrastre.arrastrando = 0;
}

}  // namespace tovaru
