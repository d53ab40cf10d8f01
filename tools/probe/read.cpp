// tovaru-probe read BOOK: opens BOOK as a whole book and prints the model dump.
#include <iostream>

#include "bookfile/abrir_libro.h"
#include "bookfile/volcado.h"
#include "probe_command.h"

namespace {

int read(const std::vector<std::string>& args) {
  if (args.size() != 1) {
    std::cerr << "usage: tovaru-probe read BOOK\n";
    return 2;
  }
  auto libro = std::make_unique<tovaru::Libro>();
  tovaru::Cartafoles cartafoles;
  if (!tovaru::cargar(*libro, cartafoles, args[0])) {
    std::cout << "error: " << libro->lectura.erroarquivo << "\n";
    return 1;
  }
  std::cout << tovaru::volcado(*libro);
  return 0;
}

const probe::ProbeCommand registro("read", "read BOOK", read);

}  // namespace
