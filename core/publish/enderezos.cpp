#include "publish/enderezos.h"

#include "publish/json.h"
#include "publish/url_local.h"
#include "text/arquivos.h"
#include "text/texto.h"
#include "text/web.h"

namespace tovaru {

std::string Enderezos::operator()(std::string_view nome) const {
  return comoescrito(cru(nome));
}

std::string Enderezos::cru(std::string_view nome) const {
  if (nome.empty()) return "";
  // A web address stays as it is, also in a preview; a local folder that
  // merely holds "http" in its name ("httpdocs") is still a file.
  if (esenderezoweb(nome)) return std::string(nome);
  // Percent-encoded, so that a "#" or "?" in a folder name cannot cut the
  // address short.
  if (!exportando) return url_arquivo_local(Cambia(nome, "\\", "/"));
  const std::string publicado = nomes ? nomes->nome(nome) : preparaexportar(nome);
  return recursos.empty() ? publicado : recursos + "/" + publicado;
}

std::string Enderezos::columna(std::string_view nome) const {
  return contidojs(cru(nome));
}

std::string Enderezos::nomesolto(std::string_view nome) const {
  // The preview copies nothing: a bare name would point into a resource
  // folder beside the preview page that does not exist.
  if (!exportando) return (*this)(nome);
  return comoescrito(nomes ? nomes->nome(nome) : preparaexportar(nome));
}

bool Enderezos::listado(std::string_view nome) const {
  return exportando && nomes ? nomes->escrito(nome) : esarquivo(nome);
}

}  // namespace tovaru
