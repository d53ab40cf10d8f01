// The puzzle and X-ray editors' own behaviour, each in its own file, for
// the image-activity group to register.
#pragma once

#include "editors/fabrica_editores.h"

ComportamentoTipo comportamentoPuzle();
ComportamentoTipo comportamentoRaios();
