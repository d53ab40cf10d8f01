// Why the system refused to read or write a file, worded for the teacher.
#pragma once

#include <span>
#include <string>
#include <system_error>

#include "languages/mensaxes.h"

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

// A system error code (an errno value) a file operation can give, and the
// message that words it for a write and for a read.
struct MotivoSistema {
  int codigo;
  Mensaxe escribir;
  Mensaxe ler;
};

// Every reason a teacher can meet reading or writing a file, worded in the
// message table.
std::span<const MotivoSistema> motivossistema();

// The reason erro in language indiceidioma (as mensaxe takes it): its
// message when motivossistema holds it, whether the system or the standard
// library reported it; any other reason as an unknown error with its code,
// in the same language.
std::string motivo(int indiceidioma, std::error_code erro, Acceso acceso = Acceso::escribir);

// The reason as a datum of another message, which shows it in brackets: its
// words without their full stop.
std::string motivodato(int indiceidioma, std::error_code erro, Acceso acceso = Acceso::escribir);

}  // namespace tovaru
