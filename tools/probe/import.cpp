// tovaru-probe import BOOK OTHER FROM TO: opens BOOK, imports pages FROM..TO
// of OTHER after page 1 and prints the model dump.
#include <iostream>

#include "bookfile/engadir.h"
#include "bookfile/volcado.h"
#include "libro_probe.h"
#include "probe_command.h"

namespace {

int import(const std::vector<std::string>& args) {
  if (args.size() != 4) {
    std::cerr << "usage: tovaru-probe import BOOK OTHER FROM TO\n";
    return 2;
  }
  auto libro = probe::abrirlibro(args[0]);
  if (!libro) return 1;
  libro->paxactual = libro->numpaxinas > 0 ? 1 : 0;
  if (!tovaru::engadir(*libro, args[1], tovaru::paxinaengadir(args[2]),
                       tovaru::paxinaengadir(args[3]))
           .ok) {
    std::cout << "error: " << libro->lectura.erroarquivo << "\n";
    return 1;
  }
  std::cout << tovaru::volcado(*libro);
  return 0;
}

const probe::ProbeCommand registro("import", "import BOOK OTHER FROM TO", import);

}  // namespace
