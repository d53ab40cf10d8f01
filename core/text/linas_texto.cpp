#include "text/linas_texto.h"

#include <cerrno>
#include <cstdio>
#include <memory>

#include "text/arquivos.h"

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

std::optional<std::string> lerarquivo(const std::filesystem::path& arquivo,
                                      std::error_code& motivo) {
  // The reason of the call that failed; one that sets none is an I/O error.
  const auto fallou = [&motivo] {
    motivo = std::error_code(errno ? errno : EIO, std::generic_category());
    return std::nullopt;
  };
  // Only a regular file is opened: a fifo would wait for a writer for ever.
  if (!esarquivo(arquivo, motivo)) return std::nullopt;
  errno = 0;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> entrada(std::fopen(arquivo.c_str(), "rb"),
                                                          std::fclose);
  if (!entrada) return fallou();
  // Read in one go at the size the file has now; a file that grows meanwhile
  // is read on to its end.
  std::error_code erro;
  const std::uintmax_t tamano = std::filesystem::file_size(arquivo, erro);
  std::string contido(erro ? 0 : static_cast<std::size_t>(tamano), '\0');
  std::size_t lido = std::fread(contido.data(), 1, contido.size(), entrada.get());
  if (lido == contido.size()) {
    char bloque[65536];
    for (std::size_t n; (n = std::fread(bloque, 1, sizeof bloque, entrada.get())) > 0;)
      contido.append(bloque, n);
    lido = contido.size();
  }
  if (std::ferror(entrada.get())) return fallou();
  contido.resize(lido);
  return contido;
}

}  // namespace tovaru
