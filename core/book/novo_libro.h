// Emptying the book: what New book and a whole-book read start from.
#pragma once

#include "book/libro.h"

namespace tovaru {

// The window's share of the reset: viewers, pictures, swatches and lists that
// only exist on screen. The core calls these at the points where the reset
// touches them; without a window nothing needs doing.
class VistaInicializar {
 public:
  virtual ~VistaInicializar() = default;
  virtual void esquecerNomeGardar() {}      // the save dialog forgets its file
  virtual void baleirarListaPaxinas() {}    // numpaxinap emptied
  virtual void baleirarVisores() {}         // visormenu, rtliga, visortexto
  virtual void quitarImaxesLibro() {}       // logo, imaxe, Image53 cleared; bimaxe 0 x 0
  virtual void pintarMostrasCores() {}      // colour swatches and panels
  virtual void colorcape() {}               // header/footer take book colours
  virtual void baleirarNomesMedios() {}     // name edits txtlogo, txtimaxe, benson, malson
};

// Empties the book in the order the program has always done it; settings the
// reset leaves alone (licence, attachments, identification, logo link, the
// mask option) keep their values.
void inicializar(Libro& libro, const Cartafoles& cartafoles, VistaInicializar* vista = nullptr);

// Empties the page texts of rows 1..100.
void inizrtf(Libro& libro);

}  // namespace tovaru
