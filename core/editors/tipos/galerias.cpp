// The editors of galleries and pairs.
#include "editors/descricions.h"

namespace tovaru::editores {

void engadirGalerias(Descricions&) {}

}  // namespace tovaru::editores
