// The editors of labels and movable images.
#include "editors/descricions.h"

namespace tovaru::editores {

void engadirEtiquetas(Descricions&) {}

}  // namespace tovaru::editores
