/*
 * A name is allowed only when it has no "://", is absolute, passes esarquivo and fits gallery 2.
 */
#include "media/son_local.h"

#include <filesystem>

#include "media/galerias.h"
#include "text/arquivos.h"

namespace tovaru {

bool son_local_abrible(const std::string& nome) {
  if (nome.empty() || nome.find("://") != std::string::npos) return false;
  const std::filesystem::path arquivo(nome);
  return arquivo.is_absolute() && esarquivo(arquivo) && encaixa_galeria(nome, 2);
}

}  // namespace tovaru
