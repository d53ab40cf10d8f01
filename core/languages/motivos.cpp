#include "languages/motivos.h"

#include <optional>

#include "languages/mensaxes.h"

namespace tovaru {

namespace {

std::optional<Mensaxe> mensaxedomotivo(std::error_code erro, Acceso acceso) {
  const bool ler = acceso == Acceso::ler;
  const std::error_condition condicion = erro.default_error_condition();
  // A write makes a new file in a folder that must be there; a read needs
  // the file itself.
  if (condicion == std::errc::no_such_file_or_directory)
    return ler ? Mensaxe::motivoArquivoNonExiste : Mensaxe::motivoNonExiste;
  if (condicion == std::errc::permission_denied || condicion == std::errc::operation_not_permitted)
    return ler ? Mensaxe::motivoSenPermisoLer : Mensaxe::motivoSenPermiso;
  if (condicion == std::errc::read_only_file_system) return Mensaxe::motivoSoloLectura;
  if (condicion == std::errc::no_space_on_device) return Mensaxe::motivoDiscoCheo;
  if (condicion == std::errc::not_a_directory) return Mensaxe::motivoNonECartafol;
  if (condicion == std::errc::is_a_directory) return Mensaxe::motivoECartafol;
  return std::nullopt;
}

}  // namespace

std::string motivo(int indiceidioma, std::error_code erro, Acceso acceso) {
  const std::optional<Mensaxe> m = mensaxedomotivo(erro, acceso);
  return m ? mensaxe(indiceidioma, *m) : erro.message();
}

}  // namespace tovaru
