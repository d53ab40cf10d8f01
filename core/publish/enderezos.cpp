#include "publish/enderezos.h"

#include "publish/url_local.h"
#include "text/texto.h"

namespace tovaru {

std::string Enderezos::operator()(std::string_view nome) const {
  if (nome.empty()) return "";
  // Percent-encoded, so that a "#" or "?" in a folder name cannot cut the
  // address short.
  if (!exportando) return url_arquivo_local(Cambia(nome, "\\", "/"));
  if (nome.find("http") != std::string_view::npos) return std::string(nome);
  const std::string publicado = nomes ? nomes->nome(nome) : preparaexportar(nome);
  return recursos.empty() ? publicado : recursos + "/" + publicado;
}

std::string Enderezos::nomesolto(std::string_view nome) const {
  if (!exportando) return nomearquivo(nome);
  return nomes ? nomes->nome(nome) : preparaexportar(nome);
}

}  // namespace tovaru
