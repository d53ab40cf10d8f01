// The movable-images editor's own behaviour, for the labels group to register.
#pragma once

#include "editors/fabrica_editores.h"

ComportamentoTipo comportamentoMoveimx();
