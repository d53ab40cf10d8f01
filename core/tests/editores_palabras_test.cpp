// The word and sound editors: the word search's two kinds of clue and the
// codes of the sound identification page.
#include <gtest/gtest.h>

#include "editor_proba.h"

using tovaru::Tipo;

namespace {

// Builds the state key of clue edit n by appending the number, so sopae(3) is "sopae3"; the
// text-clue test shows edit n stored in column 17 + n, so that edit is column 20.
std::string sopae(int n) { return "sopae" + std::to_string(n); }

// With column 26 empty, the load leaves pictures unticked and the store writes mode "1": columns 9
// to 11 become "0" and all eight clue columns 18 to 25 stay empty.
TEST(EditorSopa, AnEmptyPageIsStoredAsTextCluesWithNoOption) {
  EditorProba e(Tipo::sopa);
  e.cargar();
  EXPECT_EQ(e.estado["CheckBox1"], "0");
  e.gardar();
  EXPECT_EQ(e.p()[26], "1");
  for (int c : {9, 10, 11}) EXPECT_EQ(e.p()[c], "0") << c;
  for (int c = 18; c <= 25; ++c) EXPECT_EQ(e.p()[c], "") << c;
}

TEST(EditorSopa, TextCluesFillTheEditsAndComeBack) {
  EditorProba e(Tipo::sopa);
  e.p()[26] = "1";
  for (int n = 1; n <= 8; ++n) e.p()[17 + n] = "pista " + std::to_string(n);
  e.cargar();
  EXPECT_EQ(e.estado[sopae(3)], "pista 3");
  e.estado[sopae(8)] = "outra";
  e.gardar();
  EXPECT_EQ(e.p()[20], "pista 3");
  EXPECT_EQ(e.p()[25], "outra");
}

// Column 26 = "2" ticks CheckBox1 and must clear the text edit still holding the previous page's
// clue, while the picture path in column 18 survives the store unchanged.
TEST(EditorSopa, PictureCluesEmptyTheTextEditsAndKeepTheirPaths) {
  EditorProba e(Tipo::sopa);
  e.estado[sopae(1)] = "da páxina anterior";
  e.p()[26] = "2";
  e.p()[18] = "/r/gato.png";
  e.cargar();
  EXPECT_EQ(e.estado["CheckBox1"], "1");
  EXPECT_EQ(e.estado[sopae(1)], "");
  e.gardar();
  EXPECT_EQ(e.p()[26], "2");
  EXPECT_EQ(e.p()[18], "/r/gato.png");
}

// Unticking pictures switches the store to mode "1" and writes the empty text edits over every
// picture path in columns 18 to 25.
TEST(EditorSopa, UntickingPicturesStoresTheEmptyTextClues) {
  EditorProba e(Tipo::sopa);
  e.p()[26] = "2";
  for (int c = 18; c <= 25; ++c) e.p()[c] = "/r/x.png";
  e.cargar();
  e.estado["CheckBox1"] = "0";
  e.gardar();
  EXPECT_EQ(e.p()[26], "1");
  for (int c = 18; c <= 25; ++c) EXPECT_EQ(e.p()[c], "") << c;
}

// Column 26 values "4" and "5" select op2sonid and op3sonid and store back unchanged; every other
// value, including "" and "x", selects op1sonid and stores "2".
TEST(EditorIdensons, EveryCodeButDragAndMoveLoadsAsWriting) {
  struct Caso {
    const char* columna;
    const char* boton;
    const char* gardado;
  };
  for (const Caso& caso : {Caso{"", "op1sonid", "2"}, Caso{"1", "op1sonid", "2"},
                           Caso{"2", "op1sonid", "2"}, Caso{"3", "op1sonid", "2"},
                           Caso{"x", "op1sonid", "2"}, Caso{"4", "op2sonid", "4"},
                           Caso{"5", "op3sonid", "5"}}) {
    EditorProba e(Tipo::idensons);
    e.estado["op3sonid"] = "1";  // what the previous page left
    e.p()[26] = caso.columna;
    e.cargar();
    for (const char* b : {"op1sonid", "op2sonid", "op3sonid"})
      EXPECT_EQ(e.estado[b], std::string(b) == caso.boton ? "1" : "0") << caso.columna << b;
    e.gardar();
    EXPECT_EQ(e.p()[26], caso.gardado) << caso.columna;
  }
}

}  // namespace
