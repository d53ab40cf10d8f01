// The publishing writer of the book file: the save writer in its publishing
// mode, with media under the names the publication gave them.
#pragma once

#include <string>
#include <system_error>

#include "book/libro.h"
#include "publish/nomes.h"

namespace tovaru {

// gardaexporta: writes the published book file; false when it could not be
// written, and motivo then holds the system's reason.
bool gardaexporta(Libro& libro, const Cartafoles& cartafoles, const NomesPublicados& nomes,
                  const std::string& ficheiro, std::error_code& motivo);
inline bool gardaexporta(Libro& libro, const Cartafoles& cartafoles, const NomesPublicados& nomes,
                         const std::string& ficheiro) {
  std::error_code motivo;
  return gardaexporta(libro, cartafoles, nomes, ficheiro, motivo);
}

}  // namespace tovaru
