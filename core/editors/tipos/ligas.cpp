// The editors of menu, links and panel.
#include "editors/descricions.h"

namespace tovaru::editores {

void engadirLigas(Descricions&) {}

}  // namespace tovaru::editores
