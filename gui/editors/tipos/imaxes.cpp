// What the editors of image activities do beyond their descriptions.
#include "editors/fabrica_editores.h"

void comportamentoImaxes(Comportamentos&) {}
