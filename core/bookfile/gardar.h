// Saving the book to its file.
#pragma once

#include <string>

#include "book/libro.h"

namespace tovaru {

// Writes the book in the save form to the file ficheiro (a native path),
// media relative to the file's folder. The text goes to a new file in the
// same folder first and replaces the book only once it is complete, so a
// failed save (disk full, no permission, the program killed) leaves the
// previous file as it was. False when the file could not be written: the
// caller then shows `serrolibro`.
bool gardalocal(Libro& libro, const std::string& ficheiro);

// Writes texto to ficheiro the same way: a file in the same folder, flushed
// to the disk, renamed over ficheiro, and the folder flushed, so that after
// a power loss too ficheiro is either the old file or the whole new one.
// Shared by both book-file writers and the gallery pictures the image
// adjuster saves.
bool escribirsubstituindo(const std::string& ficheiro, const std::string& texto);

}  // namespace tovaru
