#include "text/linas_texto.h"

#include <fstream>
#include <sstream>

namespace tovaru {

std::vector<std::string> partirlinas(std::string_view texto) {
  constexpr std::string_view kSinatura = "\xEF\xBB\xBF";
  if (texto.starts_with(kSinatura)) texto.remove_prefix(kSinatura.size());
  std::vector<std::string> linas;
  std::size_t inicio = 0;
  std::size_t i = 0;
  while (i < texto.size()) {
    const char c = texto[i];
    if (c != '\r' && c != '\n') {
      ++i;
      continue;
    }
    linas.emplace_back(texto.substr(inicio, i - inicio));
    i += (c == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') ? 2 : 1;
    inicio = i;
  }
  if (inicio < texto.size()) linas.emplace_back(texto.substr(inicio));
  return linas;
}

std::optional<std::string> lerarquivo(const std::filesystem::path& arquivo) {
  std::ifstream entrada(arquivo, std::ios::binary);
  if (!entrada) return std::nullopt;
  std::ostringstream contido;
  contido << entrada.rdbuf();
  if (entrada.bad()) return std::nullopt;
  return std::move(contido).str();
}

}  // namespace tovaru
