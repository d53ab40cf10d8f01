// Runs tovaru-probe with arguments and gives its exit code and output.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

namespace tovaru {

struct SaidaProbe {
  int codigo = -1;
  std::string texto;
};

inline SaidaProbe executarprobe(const std::vector<std::string>& argumentos) {
  std::string orde = TOVARU_PROBE_PATH;
  // Each argument is wrapped in single quotes so the shell passes blanks inside it through
  // unsplit.
  for (const std::string& argumento : argumentos) orde += " '" + argumento + "'";
  SaidaProbe saida;
  if (FILE* tubo = ::popen(orde.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, tubo)) > 0;)
      saida.texto.append(buffer, n);
    const int estado = ::pclose(tubo);
    // A child killed by a signal, or a popen that fails, leaves codigo at -1; only the child's
    // standard output is captured.
    saida.codigo = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
  }
  return saida;
}

}  // namespace tovaru
