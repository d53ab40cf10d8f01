// One page of a book run through a page-type editor's description, as the
// window does: a load fills the controls' state, a store writes it back.
#pragma once

#include <gtest/gtest.h>

#include "book/libro.h"
#include "editors/carga.h"
#include "editors/descricions.h"

struct EditorProba {
  tovaru::Libro libro;
  tovaru::editores::Estado estado;
  const tovaru::editores::Descricion& descricion;

  explicit EditorProba(tovaru::Tipo tipo)
      : descricion(*tovaru::editores::descricion(static_cast<int>(tipo))) {
    libro.numpaxinas = 1;
    libro.paxactual = 1;
  }

  tovaru::paxina& p() { return libro.paxinas[1]; }
  std::string& texto(int n) { return libro.textospax[1][static_cast<size_t>(n)]; }
  void cargar() { tovaru::editores::cargar(descricion, libro, estado); }
  void gardar() { tovaru::editores::gardar(descricion, libro, estado); }
};
