// Replacing a file whole: the new text or copy goes to a temporary file
// beside it and is renamed over it, so a failure or a kill leaves the old
// file. A link standing at the destination is replaced by the file, never
// written through. Temporary names are recognisable,
// ".NAME.tovaru-tmp-PID-N", so that a later run removes what a killed one
// left and no folder copy or archive takes them.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

#include "languages/motivos.h"

namespace tovaru {

// A fresh temporary name beside destino, which the file system takes (with
// the archive library's suffix too) whenever it takes destino.
std::filesystem::path nometemporal(const std::filesystem::path& destino);

// True for a name this program gives its temporaries.
bool estemporal(std::string_view nome);

// Removes the temporaries in cartafol whose writing program is no longer
// running.
void limpartemporais(const std::filesystem::path& cartafol);

// Writes datos over destino (created when missing) through a temporary; the
// new file keeps the permissions of the one it replaces. The data and the
// folder are flushed to the disk, so that after a power loss too destino is
// the old file or the whole new one: the save of a book and of a gallery
// picture go this way. False when any step fails; then destino is as it was
// and no temporary is left, and motivo holds the system's reason.
bool substituirarquivo(const std::filesystem::path& destino, std::string_view datos,
                       std::error_code& motivo);
inline bool substituirarquivo(const std::filesystem::path& destino, std::string_view datos) {
  std::error_code motivo;
  return substituirarquivo(destino, datos, motivo);
}

// Renames the complete file temporal over destino the same way, without
// flushing anything to the disk; removes temporal when that fails, and
// motivo then holds the system's reason.
bool colocartemporal(const std::filesystem::path& temporal, const std::filesystem::path& destino,
                     std::error_code& motivo);
inline bool colocartemporal(const std::filesystem::path& temporal,
                            const std::filesystem::path& destino) {
  std::error_code motivo;
  return colocartemporal(temporal, destino, motivo);
}

// Copies the file orixe over destino the same way, without flushing.
// Returns why it failed (orixe not read, or destino not written), nothing on
// success.
std::optional<MotivoFallo> copiarsubstituindo(const std::filesystem::path& orixe,
                                              const std::filesystem::path& destino);

}  // namespace tovaru
