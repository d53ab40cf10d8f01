// The editors of maths activities.
#include "editors/descricions.h"

namespace tovaru::editores {

void engadirMatematicas(Descricions&) {}

}  // namespace tovaru::editores
