#include "media/son_local.h"

#include <filesystem>

#include "media/galerias.h"

namespace tovaru {

bool son_local_abrible(const std::string& nome) {
  if (nome.empty() || nome.find("://") != std::string::npos) return false;
  const std::filesystem::path arquivo(nome);
  std::error_code erro;
  return arquivo.is_absolute() && std::filesystem::is_regular_file(arquivo, erro) &&
         encaixa_galeria(nome, 2);
}

}  // namespace tovaru
