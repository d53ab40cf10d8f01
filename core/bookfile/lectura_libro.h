// The walk over a parsed book (LoadItem): the settings, then the pages of
// each libro element into the rows after paxdestino, then the finishing steps.
#pragma once

#include "bookfile/estado_lectura.h"

namespace tovaru {

// Reads the book under raiz into estado.libro. A whole book takes the
// settings and counts numpaxinas; an import takes only the resource folder
// from the settings. Pages with ordinals estado.libro.lectura.paxdesde to
// paxata are stored in the rows after lectura.paxdestino, which ends as the
// last row stored; no row past the 99th is ever written, and a whole book
// counts in lectura.paxinasfora the pages that found no row. Throws
// ErroLibro when an element the reader cannot do without is malformed.
void LoadItem(const TXMLNode& raiz, EstadoLectura& estado);

// How many paxina elements the libro element holds.
int contarpaxinas(const TXMLNode& libro);

}  // namespace tovaru
