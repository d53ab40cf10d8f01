// The editors of text and presentation pages.
#include "editors/descricions.h"

namespace tovaru::editores {

void engadirTextos(Descricions&) {}

}  // namespace tovaru::editores
