// The import of a file into the resource folder: a copy that never
// replaces an existing file unless asked to.
#pragma once

#include <filesystem>
#include <string>

namespace tovaru {

struct ResultadoCopia {
  enum Estado { copiado, xaexiste, fallou };
  Estado estado = copiado;
  std::string erro;  // the system's reason when the copy failed
};

ResultadoCopia copiararquivo(const std::filesystem::path& orixe,
                             const std::filesystem::path& destino, bool sobrescribir);

}  // namespace tovaru
