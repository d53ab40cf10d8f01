/*
 * Reads a dropped file into lines as UTF-8, and joins lines back into page markup through
 * cambiarcaracteres.
 */
#include "media/texto_arrastrado.h"

#include "bookfile/documento_libro.h"
#include "text/codigos_html.h"
#include "text/linas_texto.h"
#include "text/utf8.h"

namespace tovaru {

std::optional<std::vector<std::string>> lerlinas(const std::filesystem::path& arquivo,
                                                 std::error_code& motivo) {
  std::optional<std::string> texto = lerarquivo(arquivo, motivo);
  if (!texto) return std::nullopt;
  // Text that normalizarutf8 alters is taken as not UTF-8 and converted from ISO-8859-1 instead.
  if (normalizarutf8(*texto) != *texto) *texto = latin1autf8(*texto);
  return partirlinas(*texto);
}

std::string htmldelinas(const std::vector<std::string>& linas) {
  std::string texto;
  // Lines are joined with LF, with none before the first, so a single line passes through
  // unchanged.
  for (std::size_t i = 0; i < linas.size(); ++i) texto += (i ? "\n" : "") + linas[i];
  return cambiarcaracteres(texto);
}

}  // namespace tovaru
