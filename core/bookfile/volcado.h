// The model dump: the whole book as "key=value" lines, one value a line, in
// a fixed order, so that a book can be compared, stored beside a test and
// loaded back. Values are escaped with escaparvolcado.
//
//   numpaxinas=N
//   one line per book setting, keyed by the name of the field that holds it
//   page P col C=value   (non-empty columns of pages 1..numpaxinas)
//   page P text T=value  (non-empty texts)
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "book/libro.h"

namespace tovaru {

// The dump of the book, each line ended by "\n".
std::string volcado(const Libro& libro);

struct ErroVolcado : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Loads a dump into the book: numpaxinas, the settings it names and the
// page columns and texts it names; what it does not name stays as it was.
// Throws ErroVolcado (and leaves the book untouched) on an unknown key, a
// value that does not fit its field, or a page, column or text out of range.
void cargarvolcado(std::string_view texto, Libro& libro);

}  // namespace tovaru
