// The editors of image activities.
#include "editors/descricions.h"

namespace tovaru::editores {

void engadirImaxes(Descricions&) {}

}  // namespace tovaru::editores
