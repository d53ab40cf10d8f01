// What the editors of classifying and dragging activities do beyond their descriptions.
#include "editors/fabrica_editores.h"

void comportamentoClasificar(Comportamentos&) {}
