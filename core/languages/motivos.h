// Why the system refused to read or write a file, worded for the teacher.
#pragma once

#include <string>
#include <system_error>

namespace tovaru {

// What was done to the file, which a refusal's words depend on: a missing
// name is a missing folder to a write and the missing file to a read.
enum class Acceso { ler, escribir };

// Why a file was not read or written: the system's reason, and which of the
// two was refused.
struct MotivoFallo {
  std::error_code erro;
  Acceso acceso = Acceso::escribir;
};

// The reason erro in language indiceidioma (as mensaxe takes it): the
// reasons a teacher meets (a missing folder or file, no permission, a
// read-only or full disk, a path through a file, a folder's name) from the
// message table, any other in the system's own words.
std::string motivo(int indiceidioma, std::error_code erro, Acceso acceso = Acceso::escribir);

}  // namespace tovaru
