// The book file as text. One writer serves both forms a book file takes: the
// save form, which the author reopens (media relative to the book file), and
// the published form, which the player reads (media as the published bare
// names, the resource folder as it exists in the publication, optionally in
// the encoded envelope).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "book/libro.h"

namespace tovaru {

enum class FormaLibro { gardar, publicar };

struct Escritura {
  FormaLibro forma = FormaLibro::gardar;
  // The stored form of a media path (a native full path, or empty): relative
  // to the book file when saving, the published name when publishing.
  std::function<std::string(std::string_view ruta)> referencia;
  // Publishing: the resource folder name of the publication (`dirrecursos`
  // while publishing), written when the export tab names a storage folder.
  std::string recursos;
  // Publishing: whether the publication wrote the file at ruta; only the
  // attachments it wrote are listed. Unset: those that are files.
  std::function<bool(std::string_view ruta)> escrito;
  // Tracing where a page's values go: when set, what stands in the page
  // lines for column c (fonte c, medio when written as a media reference)
  // or page text n (fonte -n), in place of the value itself. Which lines
  // are written is still decided by the values.
  std::function<std::string(int fonte, bool medio)> rastro;
};

// The whole file: every line ended by CR LF, UTF-8 without BOM; in the
// published form with the encoded option, the envelope line instead.
// Like the editor always did, an empty right or wrong message whose box is
// ticked gets its default text "CORRECTO" or "INCORRECTO" in the book.
std::string textolibro(Libro& libro, const Escritura& escritura);

// The lines of page i alone, as the whole file holds them.
std::string textopaxina(const Libro& libro, int i, const Escritura& escritura);

}  // namespace tovaru
