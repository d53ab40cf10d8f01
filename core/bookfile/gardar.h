// Saving the book to its file.
#pragma once

#include <optional>
#include <string>
#include <system_error>

#include "book/libro.h"
#include "bookfile/exceso.h"

namespace tovaru {

// Writes the book in the save form to the file ficheiro (a native path),
// media relative to the file's folder. The text goes to a new file in the
// same folder first, flushed to the disk, and replaces the book only once it
// is complete, so a failed save (disk full, no permission, the program
// killed, the power lost) leaves the previous file as it was; what an
// earlier killed save left beside it is removed. Saving through a link
// replaces the book it links to. A book file the author made read-only is
// not replaced. A book the reader could not read back (exceso.h) is not
// written either, and the file is not touched. False when the file was not
// written: motivo then holds the system's reason, for the caller to show
// with `serrolibro` and the path (or that the file is read-only), or
// file_too_large when the book is too large, and then exceso, when given,
// says what.
bool gardalocal(Libro& libro, const std::string& ficheiro, std::error_code& motivo,
                std::optional<Exceso>* exceso = nullptr);
inline bool gardalocal(Libro& libro, const std::string& ficheiro) {
  std::error_code motivo;
  return gardalocal(libro, ficheiro, motivo);
}

// True when ficheiro (through a link, the book it links to) exists and was
// made read-only: no one may write it.
bool sololectura(const std::string& ficheiro);

}  // namespace tovaru
