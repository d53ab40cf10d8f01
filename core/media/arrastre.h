// On-page positioning by mouse: the one drag of the window. Positions are
// the dragged control's Left and Top inside its parent, in pixels, no grid.
// Mouse coordinates are those of the pressed control, which moves with the
// drag, so each step only adds the offset of the latest move.
#pragma once

#include <optional>

namespace tovaru {

struct Posicion {
  int x = 0;
  int y = 0;
};

struct Arrastre {
  int arrastrando = 0;  // 1 while a drag is in progress
  int ratox = 0;        // mouse position at the press
  int ratoy = 0;
  int orixex = 0;  // Left and Top of the dragged control after the last step
  int orixey = 0;
};

// Starts a drag of a control at (esquerda, arriba) pressed at (x, y).
void premeimaxe(Arrastre& arrastre, Posicion control, int x, int y);

// One move step to the mouse position (x, y): the control's new Left and
// Top, kept at 0 or more unless libre; nothing when no drag is in progress.
std::optional<Posicion> mover(Arrastre& arrastre, int x, int y, bool libre);

// Ends the drag.
void soltar(Arrastre& arrastre);

}  // namespace tovaru
