#include "languages/motivos.h"

#include <cerrno>

namespace tovaru {

namespace {

using M = Mensaxe;

// A write makes a new file in a folder that must be there; a read needs the
// file itself. Codes that mean the same to a teacher share a message.
constexpr MotivoSistema kMotivos[] = {
    {ENOENT, M::motivoNonExiste, M::motivoArquivoNonExiste},
    {EACCES, M::motivoSenPermiso, M::motivoSenPermisoLer},
    {EPERM, M::motivoSenPermiso, M::motivoSenPermisoLer},
    {EROFS, M::motivoSoloLectura, M::motivoSoloLectura},
    {ENOSPC, M::motivoDiscoCheo, M::motivoDiscoCheo},
    {EDQUOT, M::motivoCota, M::motivoCota},
    {ENOTDIR, M::motivoNonECartafol, M::motivoNonECartafol},
    {EISDIR, M::motivoECartafol, M::motivoECartafol},
    {ENAMETOOLONG, M::motivoNomeLongo, M::motivoNomeLongo},
    {ELOOP, M::motivoBucleLigazons, M::motivoBucleLigazons},
    {EMFILE, M::motivoMoitosAbertos, M::motivoMoitosAbertos},
    {ENFILE, M::motivoMoitosAbertos, M::motivoMoitosAbertos},
    {EBUSY, M::motivoOcupado, M::motivoOcupado},
    {ETXTBSY, M::motivoOcupado, M::motivoOcupado},
    {EEXIST, M::motivoXaExiste, M::motivoXaExiste},
    {ENOTEMPTY, M::motivoNonBaleiro, M::motivoNonBaleiro},
    {EMLINK, M::motivoCartafolCheo, M::motivoCartafolCheo},
    {EIO, M::motivoErroDisco, M::motivoErroDisco},
    {EUCLEAN, M::motivoErroDisco, M::motivoErroDisco},
    {EBADMSG, M::motivoErroDisco, M::motivoErroDisco},
    {EFBIG, M::motivoMoiGrande, M::motivoMoiGrande},
    {EOVERFLOW, M::motivoMoiGrande, M::motivoMoiGrande},
    {EXDEV, M::motivoOutroDisco, M::motivoOutroDisco},
    {ENXIO, M::motivoSenDisco, M::motivoSenDisco},
    {ENODEV, M::motivoSenDisco, M::motivoSenDisco},
    {ENOMEDIUM, M::motivoSenDisco, M::motivoSenDisco},
    {ESTALE, M::motivoRede, M::motivoRede},
    {ETIMEDOUT, M::motivoRede, M::motivoRede},
    {EHOSTDOWN, M::motivoRede, M::motivoRede},
    {EHOSTUNREACH, M::motivoRede, M::motivoRede},
    {ENETDOWN, M::motivoRede, M::motivoRede},
    {ENETUNREACH, M::motivoRede, M::motivoRede},
    {ENOMEM, M::motivoSenMemoria, M::motivoSenMemoria},
    {EINVAL, M::motivoNomeNonAdmitido, M::motivoNomeNonAdmitido},
    {EILSEQ, M::motivoNomeNonAdmitido, M::motivoNomeNonAdmitido},
    {ENOTSUP, M::motivoNonAdmitido, M::motivoNonAdmitido},
    {ENOSYS, M::motivoNonAdmitido, M::motivoNonAdmitido},
    {EAGAIN, M::motivoOutraVez, M::motivoOutraVez},
    {EINTR, M::motivoOutraVez, M::motivoOutraVez},
};

}  // namespace

std::span<const MotivoSistema> motivossistema() {
  return kMotivos;
}

std::string motivo(int indiceidioma, std::error_code erro, Acceso acceso) {
  // The file system reports in the system's category, the standard library
  // in the generic one: here both are errno values.
  const bool sistema =
      erro.category() == std::system_category() || erro.category() == std::generic_category();
  if (sistema)
    for (const MotivoSistema& m : kMotivos)
      if (m.codigo == erro.value())
        return mensaxe(indiceidioma, acceso == Acceso::ler ? m.ler : m.escribir);
  // Another library's own code is told with that library's name.
  const std::string codigo =
      sistema ? std::to_string(erro.value())
              : std::string(erro.category().name()) + " " + std::to_string(erro.value());
  return mensaxe(indiceidioma, Mensaxe::motivoOutro, {codigo});
}

std::string motivodato(int indiceidioma, std::error_code erro, Acceso acceso) {
  std::string porque = motivo(indiceidioma, erro, acceso);
  if (porque.ends_with('.')) porque.pop_back();
  return porque;
}

}  // namespace tovaru
