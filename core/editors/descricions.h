// The descriptions of the page-type editors that are built, by type.
#pragma once

#include <vector>

#include "editors/descricion.h"

namespace tovaru::editores {

// The description of type 1..51, or nullptr while its editor is not built.
const Descricion* descricion(int tipo);
// Every description, in type order.
std::vector<const Descricion*> descricions();

// Each group of editors adds its types; one file a group, in tipos/.
using Descricions = std::vector<Descricion>;
void engadirEleccion(Descricions& d);           // choice and questions
void engadirTextos(Descricions& d);             // text and presentation pages
void engadirLigas(Descricions& d);              // menu, links and panel
void engadirGalerias(Descricions& d);           // galleries and pairs
void engadirClasificar(Descricions& d);         // classifying and dragging
void engadirImaxes(Descricions& d);             // image activities
void engadirPalabras(Descricions& d);           // sound and word activities
void engadirEtiquetas(Descricions& d);          // labels and movable images
void engadirMatematicas(Descricions& d);        // maths

}  // namespace tovaru::editores
