// What the editors of text and presentation pages do beyond their descriptions.
#include "editors/fabrica_editores.h"

void comportamentoTextos(Comportamentos&) {}
