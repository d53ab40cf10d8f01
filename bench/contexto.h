// What every benchmark of the suite shares: the generated books, the
// programs started as whole processes, and the folder they all work in.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "xerador.h"

namespace bench {

struct Contexto {
  std::filesystem::path cartafol;  // scratch folder of this run
  LibrosXerados libros;
  std::filesystem::path programas;  // folder of the start-up programs
};

Contexto& contexto();

// Registers every step and its baseline with Google Benchmark.
void rexistrarpasos();

// Runs a program with its arguments, its error output discarded, and waits
// for it; throws when it does not exit with 0.
void executar(const std::vector<std::string>& argumentos);

}  // namespace bench
