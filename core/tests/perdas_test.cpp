#include "bookfile/perdas.h"

#include <gtest/gtest.h>

#include "book/novo_libro.h"

namespace tovaru {
namespace {

using enum Contido;

Libro libroDe(std::initializer_list<paxina> paxinas) {
  Libro libro;
  Cartafoles cartafoles;
  inicializar(libro, cartafoles);
  for (const paxina& p : paxinas) libro.paxinas[++libro.numpaxinas] = p;
  return libro;
}

paxina fila(int tipo, std::initializer_list<std::pair<int, std::string>> columnas) {
  paxina p;
  p[col::tipo] = std::to_string(tipo);
  for (const auto& [c, v] : columnas) p[c] = v;
  return p;
}

// One page of each kind of item whose line goes with its first medium or
// text: what the item holds besides is what the save would lose.
TEST(Perdas, AnItemWithoutItsFirstMediumOrTextLosesWhatItHolds) {
  const struct {
    paxina fila;
    int item;
    std::vector<Contido> contidos;
  } casos[] = {
      // Identify images: the name of image 2.
      {fila(11, {{7, "Can"}}), 2, {texto}},
      // Image gallery: item 3's large image, sound and caption.
      {fila(12, {{9, "/r/grande.png"}, {15, "/r/son.mp3"}, {21, "Lenda"}}), 3, {imaxe, son, texto}},
      // Drag images: fixed image 2 with its text and sound, nothing to drag.
      {fila(14, {{5, "/r/fixa.png"}, {8, "Casa"}, {11, "/r/son.mp3"}}), 2, {imaxe, texto, son}},
      // Sound gallery: item 6's sound and caption.
      {fila(21, {{18, "/r/son.mp3"}, {24, "Mar"}}), 6, {son, texto}},
      // Identify sounds: item 5's name and sound.
      {fila(22, {{10, "Gato"}, {22, "/r/miau.mp3"}}), 5, {texto, son}},
      // Pairs of images: the first pair, written on its own line, with its
      // partner and text; then a text alone.
      {fila(39, {{col::modo, "1"}, {7, "/r/b.png"}, {19, "Par"}}), 1, {imaxe, texto}},
      {fila(39, {{col::modo, "1"}, {1, "/r/a.png"}, {22, "Catro"}}), 4, {texto}},
      // Pairs of sounds: the partner; the texts mean nothing in this mode.
      {fila(39, {{col::modo, "2"}, {8, "/r/b.mp3"}, {20, "Dous"}}), 2, {son}},
      // Identify images, second form: item 3's text and sound.
      {fila(44, {{8, "Lúa"}, {20, "/r/lua.mp3"}}), 3, {texto, son}},
      // Lines that go with their first text. Multiple choice: answer 1's
      // second text.
      {fila(1, {{6, "Outra"}}), 1, {texto}},
      // Word search with pictures: word 2's picture.
      {fila(4, {{col::modo, "2"}, {19, "/r/sol.png"}}), 2, {imaxe}},
      // Sentences: sentence 2's second text and sound.
      {fila(8, {{5, "Segunda"}, {8, "/r/frase.mp3"}}), 2, {texto, son}},
      // Questions: the answer to question 3.
      {fila(10, {{7, "Resposta"}}), 3, {texto}},
      // Drag texts: the right-hand text of pair 2.
      {fila(13, {{7, "Dereita"}}), 2, {texto}},
      // Complete: the texts around gap 1.
      {fila(18, {{7, "Antes"}, {19, "Despois"}}), 1, {texto}},
      // Letters: piece 1's picture and sound.
      {fila(50, {{4, "/r/a.png"}, {10, "/r/a.mp3"}}), 1, {imaxe, son}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.fila[col::tipo] + " item " + std::to_string(caso.item));
    const std::vector<Perda> perdas = perdasgardar(libroDe({caso.fila}));
    ASSERT_EQ(perdas.size(), 1u);
    EXPECT_EQ(perdas[0].paxina, 1);
    EXPECT_EQ(perdas[0].item, caso.item);
    EXPECT_EQ(perdas[0].contidos, caso.contidos);
  }
}

// Nothing is news where nothing is lost: an item the file writes, an item
// holding nothing but blanks, and what means nothing without its picture.
TEST(Perdas, NothingIsToldWhereTheFileLosesNothing) {
  const paxina casos[] = {
      fila(11, {{1, "/r/can.png"}, {6, "Can"}}),
      fila(12, {{19, "  "}}),
      // Moving images: the places of images never dropped.
      fila(23, {{7, "10"}, {19, "20"}, {12, "60"}, {24, "70"}}),
      // Sorting images: the box of an image never dropped.
      fila(7, {{19, "1"}, {24, "2"}}),
      // A pairs page in sound mode keeps texts it never writes.
      fila(39, {{col::modo, "2"}, {19, "Un"}}),
      // Multiple choice: the flags of answers never typed.
      fila(1, {{19, "1"}, {20, "0"}}),
      // Links: a target page without its link.
      fila(9, {{5, "3"}}),
      // Labels: the places of labels never typed.
      fila(30, {{7, "10"}, {19, "20"}}),
  };
  for (const paxina& p : casos) {
    SCOPED_TRACE(p[col::tipo]);
    EXPECT_TRUE(perdasgardar(libroDe({p})).empty());
  }
}

TEST(Perdas, PagesAreNamedByTheirPlaceInTheBookAndItemsInOrder) {
  Libro libro = libroDe({fila(10, {{1, "Pregunta"}}), paxina{},
                         fila(21, {{19, "Un"}, {3, "/r/tres.png"}, {23, "Cinco"}})});
  const std::vector<Perda> perdas = perdasgardar(libro);
  ASSERT_EQ(perdas.size(), 2u);
  EXPECT_EQ(perdas[0].paxina, 3);
  EXPECT_EQ(perdas[0].item, 1);
  EXPECT_EQ(perdas[1].paxina, 3);
  EXPECT_EQ(perdas[1].item, 5);
}

}  // namespace
}  // namespace tovaru
