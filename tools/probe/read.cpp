// tovaru-probe read BOOK: opens BOOK as a whole book and prints the model dump.
#include <iostream>

#include "bookfile/volcado.h"
#include "libro_probe.h"
#include "probe_command.h"

namespace {

int read(const std::vector<std::string>& args) {
  if (args.size() != 1) {
    std::cerr << "usage: tovaru-probe read BOOK\n";
    return 2;
  }
  auto libro = probe::abrirlibro(args[0]);
  if (!libro) return 1;
  std::cout << tovaru::volcado(*libro);
  return 0;
}

const probe::ProbeCommand registro("read", "read BOOK", read);

}  // namespace
