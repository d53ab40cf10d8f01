// The config element of a book file: the book settings, in their fixed
// order and with the conditions under which each is written.
#pragma once

#include "book/libro.h"
#include "bookfile/escritura.h"
#include "bookfile/linas.h"

namespace tovaru {

// The settings lines between "<config>" and "</config>". Like the editor
// always did, an empty right or wrong message whose box is ticked gets its
// default text "CORRECTO" or "INCORRECTO" in the book.
void escribirconfig(Libro& libro, const Escritura& escritura, Linas& linas);

}  // namespace tovaru
