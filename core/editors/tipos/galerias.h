// What the gallery and pair editors share with the window: the names of
// the numbered sound slots and the mode switch of the pairs page.
#pragma once

#include <string>

#include "book/libro.h"

namespace tovaru::editores {

// A control of a numbered sound slot, named prefix + role + number
// ("parsontx12": "parson", "tx", 12); the number is the page column.
struct NomeRanura {
  std::string prefixo;
  std::string numero;  // as the name writes it
  int columna = 0;     // 0 when the name ends in no number
};

// Splits a name whose role has two letters: a name whose next-to-last
// character is a digit ends in a two-digit number, any other in a
// one-digit number.
NomeRanura partirNome(const std::string& nome);

// The column a play button of the family plays: its last two characters
// when they read as a number, else its last one; 0 when neither does.
int columnaTocar(const std::string& nome);

// The other control of the same slot: prefix + role + number.
std::string nomeIrman(const NomeRanura& nome, const char* papel);

// The pairs page keeps its mode in column 26: "2" sounds, "1" pictures.
constexpr int kPrimeiroTextoParella = 19;  // texts of items 1-6 in 19..24
bool modoSons(const paxina& fila);

// The pairs page changes mode: the twelve media columns change meaning, so
// every one is emptied, and so are the item texts when pictures return
// (the editor keeps them in its edits and stores them again).
void cambiarModoParellas(paxina& fila, bool sons);

}  // namespace tovaru::editores
