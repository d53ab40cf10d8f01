// What the editors of sound and word activities do beyond their descriptions.
#include "editors/fabrica_editores.h"

void comportamentoPalabras(Comportamentos&) {}
