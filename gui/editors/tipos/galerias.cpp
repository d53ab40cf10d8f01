// What the editors of galleries and pairs do beyond their descriptions.
#include "editors/fabrica_editores.h"

void comportamentoGalerias(Comportamentos&) {}
