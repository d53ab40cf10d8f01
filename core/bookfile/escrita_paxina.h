// Writing one page element. The lines of every page type are written from
// templates in the notation the book-file format is documented in, so each
// line can be checked against its documentation by eye:
//   {c}      column c, entity-escaped
//   {c*}     column c as a media reference
//   {j}, {j+k}, {j*}, {j+k*}  the same for column j (+ k) of a loop row
//   {T1}, {Tj}  page text 1 or j: as it is inside a CDATA section,
//               entity-escaped anywhere else
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "book/libro.h"
#include "bookfile/escritura.h"
#include "bookfile/linas.h"

namespace tovaru {

class EscritaPaxina {
 public:
  EscritaPaxina(const paxina& fila, const std::array<std::string, kTextos + 1>& textos,
                const Escritura& escritura, Linas& linas);

  // The whole page element, page number id.
  void escribir(int id);

  // A copy of the row and texts: a type may change them before writing.
  paxina fila;
  std::array<std::string, kTextos + 1> textos;

  bool publicando() const { return escritura_.forma == FormaLibro::publicar; }
  bool ten(int columna) const { return !fila[columna].empty(); }
  bool e(int columna, std::string_view valor) const { return fila[columna] == valor; }
  bool tentexto(int texto) const { return !textos[texto].empty(); }
  // Whether the column names a medium: a file name or a web address. A value
  // that names none reads back empty, so a line holding it as its medium is
  // not written.
  bool tenmedio(int columna) const;

  // The template filled for loop index j.
  std::string f(std::string_view plantilla, int j = 0) const;
  // f(plantilla) when column is not empty, else nothing: optional attributes.
  std::string se(int columna, std::string_view plantilla) const;

  void engadir(int sangria, std::string_view linea) { linas_.engadir(sangria, linea); }
  void lina(int sangria, std::string_view plantilla, int j = 0) {
    engadir(sangria, f(plantilla, j));
  }
  // The line when column is not empty (names a medium, when the line writes
  // it as one).
  void cando(int columna, int sangria, std::string_view plantilla);
  // A loop row: the line for j = de..ata, each when column j is not empty
  // (names a medium, when the line writes it as one); the first line written
  // indented by primeira when it is given.
  void bucle(int sangria, int de, int ata, std::string_view plantilla, int primeira = -1);

  // Rows several types share.
  void textocdata();      // text 1 in CDATA, when not empty
  void cfondo();          // page background colour, when set
  void fondotapatempo();  // background and cover colours and the time of a pairs game

 private:
  void marco();

  int tipo_;
  const Escritura& escritura_;
  Linas& linas_;
};

// The lines of one page type between the page frame and "</paxina>".
using LinasTipo = void (*)(EscritaPaxina& p);
extern const std::array<LinasTipo, 25> kLinasTipos1a25;
extern const std::array<LinasTipo, 26> kLinasTipos26a51;

}  // namespace tovaru
