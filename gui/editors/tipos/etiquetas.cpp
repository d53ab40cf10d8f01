// What the editors of labels and movable images do beyond their descriptions.
#include "editors/fabrica_editores.h"

void comportamentoEtiquetas(Comportamentos&) {}
