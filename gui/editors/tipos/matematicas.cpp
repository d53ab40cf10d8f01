// What the editors of maths activities do beyond their descriptions.
#include "editors/fabrica_editores.h"

void comportamentoMatematicas(Comportamentos&) {}
