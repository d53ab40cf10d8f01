#include "media/copiar_arquivo.h"

#include <system_error>

namespace tovaru {

ResultadoCopia copiararquivo(const std::filesystem::path& orixe,
                             const std::filesystem::path& destino, bool sobrescribir) {
  namespace fs = std::filesystem;
  std::error_code erro;
  if (!sobrescribir && fs::exists(fs::symlink_status(destino, erro)))
    return {ResultadoCopia::xaexiste, {}};
  const auto opcions = sobrescribir ? fs::copy_options::overwrite_existing : fs::copy_options::none;
  if (fs::copy_file(orixe, destino, opcions, erro)) return {ResultadoCopia::copiado, {}};
  // The file may have appeared between the test and the copy.
  if (erro == std::errc::file_exists) return {ResultadoCopia::xaexiste, {}};
  ResultadoCopia resultado{ResultadoCopia::fallou, erro.message()};
  // A half-written new file must not stay in the gallery.
  if (!sobrescribir) fs::remove(destino, erro);
  return resultado;
}

}  // namespace tovaru
