// tovaru-probe import BOOK OTHER FROM TO: opens BOOK, imports pages FROM..TO
// of OTHER after page 1 and prints the model dump.
#include <charconv>
#include <iostream>

#include "bookfile/engadir.h"
#include "bookfile/volcado.h"
#include "libro_probe.h"
#include "probe_command.h"

namespace {

// As the import tab reads its page edits: a text that is no whole number
// counts as 1.
int numeroou1(const std::string& texto) {
  int n = 0;
  auto [fin, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), n);
  return erro == std::errc() && fin == texto.data() + texto.size() ? n : 1;
}

int import(const std::vector<std::string>& args) {
  if (args.size() != 4) {
    std::cerr << "usage: tovaru-probe import BOOK OTHER FROM TO\n";
    return 2;
  }
  auto libro = probe::abrirlibro(args[0]);
  if (!libro) return 1;
  libro->paxactual = libro->numpaxinas > 0 ? 1 : 0;
  if (!tovaru::engadir(*libro, args[1], numeroou1(args[2]), numeroou1(args[3])).ok) {
    std::cout << "error: " << libro->lectura.erroarquivo << "\n";
    return 1;
  }
  std::cout << tovaru::volcado(*libro);
  return 0;
}

const probe::ProbeCommand registro("import", "import BOOK OTHER FROM TO", import);

}  // namespace
