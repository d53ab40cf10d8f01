// A book larger than its file may be: the reader refuses a file of more
// bytes, or of more XML nodes, than it can hold in memory, so the save
// writes no such file and tells the author what is too large.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "book/libro.h"
#include "bookfile/escritura.h"
#include "languages/mensaxes.h"

namespace tovaru {

struct Exceso {
  // What is too large, with its "{1}", "{2}": the file's size
  // (gardarDemasiadoGrande) or its nodes (gardarDemasiadosElementos).
  Mensaxe mensaxe;
  std::vector<std::string> datos;
  // The page that takes the most, the author's page number; 0 when the
  // book has no page.
  int paxina = 0;
};

// What keeps the book, whose file textolibro(libro, escritura) gave as
// texto, from being read back; nothing when the reader takes it.
std::optional<Exceso> exceso(const Libro& libro, const Escritura& escritura,
                             const std::string& texto);

// The author's words for it, in language idioma.
std::string mensaxeexceso(int idioma, const Exceso& exceso);

}  // namespace tovaru
