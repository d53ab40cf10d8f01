#include "media/texto_arrastrado.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "bookfile/documento_libro.h"
#include "text/codigos_html.h"
#include "text/linas_texto.h"
#include "text/utf8.h"

namespace tovaru {

std::optional<std::vector<std::string>> lerlinas(const std::filesystem::path& arquivo,
                                                 std::string& erro) {
  std::error_code codigo;
  if (std::filesystem::is_directory(arquivo, codigo)) {
    erro = std::strerror(EISDIR);
    return std::nullopt;
  }
  errno = 0;
  std::ifstream entrada(arquivo, std::ios::binary);
  if (!entrada) {
    erro = std::strerror(errno ? errno : ENOENT);
    return std::nullopt;
  }
  std::ostringstream contido;
  contido << entrada.rdbuf();
  if (entrada.bad()) {
    erro = std::strerror(errno ? errno : EIO);
    return std::nullopt;
  }
  std::string texto = std::move(contido).str();
  if (normalizarutf8(texto) != texto) texto = latin1autf8(texto);
  return partirlinas(texto);
}

std::string htmldelinas(const std::vector<std::string>& linas) {
  std::string texto;
  for (std::size_t i = 0; i < linas.size(); ++i) texto += (i ? "\n" : "") + linas[i];
  return cambiarcaracteres(texto);
}

}  // namespace tovaru
