// What the editors of menu, links and panel do beyond their descriptions.
#include "editors/fabrica_editores.h"

void comportamentoLigas(Comportamentos&) {}
