// The editors of sound and word activities.
#include "editors/descricions.h"

namespace tovaru::editores {

void engadirPalabras(Descricions&) {}

}  // namespace tovaru::editores
