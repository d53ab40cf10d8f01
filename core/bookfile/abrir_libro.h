// Opening a whole book file (cargar), as the Open button, a dropped file and
// the command line do.
#pragma once

#include <string>

#include "book/libro.h"

namespace tovaru {

// Reads the book file arquivo into libro. The book is read into a new, empty
// book (every setting reset, numpaxinas counted from 0) and replaces libro
// only when the whole read succeeds: then cartafoles.arquivolibro is the
// file from the root, cartafoles.dirlibro the book's folder,
// cartafoles.dirrecursos the media prefix the file gave (the galleries take
// the resource folder from config.txtdirrec), paxactual is 1 when the book
// has pages and tipoactual is 0. On any failure libro and cartafoles stay
// as they were, libro.lectura.erroarquivo holds the text to show, and the
// result is false. The interface language (idioma) is the program's, not the
// book's, and is kept; the export tab's options go through the reset of a
// new book. After a successful open the window points the galleries at the
// resource folder (ponrecursos), refills the page list with 1..numpaxinas
// and shows the book settings tab.
bool cargar(Libro& libro, Cartafoles& cartafoles, const std::string& arquivo);

// The folder of a file, ending in a separator.
std::string cartafoldearquivo(const std::string& arquivo);

}  // namespace tovaru
