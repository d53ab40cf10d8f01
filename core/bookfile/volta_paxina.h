// A page through its book file: the lines a writer writes for it, read back
// as the reader reads a book file. What comes back is the page as the file
// holds it. A trace of the same lines, each value written as a mark of
// where it stood, tells where every value went, so that an item the file
// moves up can be set beside the item it was, a medium known again, and
// what each value belongs to named.
#pragma once

#include <array>
#include <string>

#include "book/libro.h"
#include "bookfile/escritura.h"

namespace tovaru {

using TextosPaxina = std::array<std::string, kTextos + 1>;

struct PaxinaLida {
  paxina fila{};
  TextosPaxina textos{};
};

// A place of a page's values: column c as c, page text n as -n.
constexpr int kPrimeiraFonte = -kTextos;
std::string& valorfonte(PaxinaLida& paxina, int fonte);
const std::string& valorfonte(const PaxinaLida& paxina, int fonte);

struct VoltaPaxina {
  // The page as a reading of its file gives it. Until the trace is
  // followed a medium that comes back is a web address standing for any.
  PaxinaLida lida;
  // The same values back where the page had them: once the trace is
  // followed, a value the file moved into an earlier item stands in its own
  // item again, and the place of a value the file does not keep is empty.
  PaxinaLida enlugar;
};

// The page written in form forma and read back. A page the reader cannot
// take comes back empty.
VoltaPaxina voltapaxina(const PaxinaLida& paxina, FormaLibro forma);

// Follows where the page's values went in its file: its media come back
// under the names the page gave them, and its values go back to their
// places.
void seguirrastro(VoltaPaxina& volta, const PaxinaLida& paxina, FormaLibro forma);

// The item each place of the page belongs to in a file of form forma, as the
// teacher counts them: the line that writes it among the page's lines of the
// same element, from 1, when the page has several; 0 for a line of its own
// and for what no line writes. Indexed by fonte - kPrimeiraFonte.
using Items = std::array<int, kColumnas - kPrimeiraFonte>;
Items itemspaxina(const PaxinaLida& paxina, FormaLibro forma);

}  // namespace tovaru
