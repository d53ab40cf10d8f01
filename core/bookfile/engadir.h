// Importing pages of another book file after the current page. The pages are
// read in import mode: of the other book's settings only its resource folder
// is taken, so that the imported media point at that book's files.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "book/libro.h"

namespace tovaru {

// Parses the book file arquivo and gives the number of its pages, the last
// page the import proposes. The current book is not touched; on failure
// libro.lectura.erroarquivo holds the text to show and nothing is given.
std::optional<int> paraengadir(Libro& libro, const std::string& arquivo);

struct ResultadoEngadir {
  bool ok = true;     // false: nothing changed, erroarquivo holds the text to show
  int ata = 0;        // the last page asked for, lowered when the book would pass 99 pages
  int engadidas = 0;  // pages inserted
  int fora = 0;       // pages of the range the file holds that the book had no room for
};

// A page number typed in the import tab's range edits; a text that is no
// whole number counts as 1.
int paxinaengadir(std::string_view texto);

// Inserts pages desde..ata of the book file arquivo after the current page
// (at the start when no page is open). The file is read completely first and
// only the pages it actually holds in that range are inserted; the book never
// passes 99 pages, and the pages that would pass them are counted, not
// inserted. On any failure nothing changes. After an import with
// pages, page 1 is the current page. The book keeps its own name.
ResultadoEngadir engadir(Libro& libro, const std::string& arquivo, int desde, int ata);

}  // namespace tovaru
