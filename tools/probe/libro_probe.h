// Opening a book for the probe subcommands that work on one.
#pragma once

#include <iostream>
#include <memory>
#include <string>

#include "book/libro.h"
#include "bookfile/abrir_libro.h"

namespace probe {

// The book in the file, opened as a whole book; nullptr after printing
// "error: " and the read's error text.
inline std::unique_ptr<tovaru::Libro> abrirlibro(const std::string& arquivo) {
  auto libro = std::make_unique<tovaru::Libro>();
  tovaru::Cartafoles cartafoles;
  if (tovaru::cargar(*libro, cartafoles, arquivo)) return libro;
  std::cout << "error: " << libro->lectura.erroarquivo << "\n";
  return nullptr;
}

}  // namespace probe
