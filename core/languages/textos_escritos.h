// The texts of each language as its translator wrote them, one table per
// language compiled in from languages/textos/.
#pragma once

#include "languages/textos_idioma.h"

namespace tovaru {

// Entry N of language `indice` (0..11), or nullptr where the entry is built
// from other entries of the same language.
using TextosEscritos = const char* const*;
TextosEscritos textosescritos(int indice);

}  // namespace tovaru
