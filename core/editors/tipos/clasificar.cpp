// The editors of classifying and dragging activities.
#include "editors/descricions.h"

namespace tovaru::editores {

void engadirClasificar(Descricions&) {}

}  // namespace tovaru::editores
