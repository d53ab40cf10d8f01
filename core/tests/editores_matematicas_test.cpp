// The maths editors: the codes of the clock, the operations, the squares,
// the fractions and the formula grid.
#include <gtest/gtest.h>

#include "editor_proba.h"
#include "editors/tipos/grades.h"

using tovaru::Tipo;
namespace ed = tovaru::editores;

namespace {

// Joins the names of every button whose state is "1". With exactly one ticked, the result equals
// that name; none or several give a string that matches no single expected name.
std::string escollido(ed::Estado& estado, std::initializer_list<const char*> botons) {
  std::string uno;
  for (const char* b : botons)
    if (estado[b] == "1") uno += b;
  return uno;
}

// An empty page loads the first face and the first answer button with random off. Storing writes
// "1" to column 8 and "0" to columns 4 and 26.
TEST(EditorReloxo, AnEmptyPageIsTheFirstFaceWrittenNotRandom) {
  EditorProba e(Tipo::reloxo);
  e.cargar();
  EXPECT_EQ(e.estado["chhora1"], "1");
  EXPECT_EQ(e.estado["chhoram1"], "1");
  EXPECT_EQ(e.estado["chkhalea"], "0");
  e.gardar();
  EXPECT_EQ(e.p()[8], "1");
  EXPECT_EQ(e.p()[4], "0");
  EXPECT_EQ(e.p()[26], "0");
}

// Column 8 values 5 and 6 load as faces 6 and 5 and store back to their own numbers. "x" falls to
// face 1, while "7" leaves face 3, which was ticked before the load, in place.
TEST(EditorReloxo, ClockFacesFiveAndSixSwapPlaces) {
  struct Caso {
    const char* columna;
    const char* boton;
    const char* gardado;
  };
  for (const Caso& caso :
       {Caso{"1", "chhora1", "1"}, Caso{"2", "chhora2", "2"}, Caso{"3", "chhora3", "3"},
        Caso{"4", "chhora4", "4"}, Caso{"5", "chhora6", "5"}, Caso{"6", "chhora5", "6"},
        Caso{"x", "chhora1", "1"}, Caso{"7", "chhora3", "3"}}) {
    EditorProba e(Tipo::reloxo);
    // Set before loading, so that cases whose column names no face show whether the earlier tick
    // survives.
    e.estado["chhora3"] = "1";  // the face of the previous clock page
    e.p()[8] = caso.columna;
    e.cargar();
    EXPECT_EQ(escollido(e.estado, {"chhora1", "chhora2", "chhora3", "chhora4", "chhora5", "chhora6"}),
              caso.boton)
        << caso.columna;
    e.gardar();
    EXPECT_EQ(e.p()[8], caso.gardado) << caso.columna;
  }
}

TEST(EditorReloxo, ColumnTwentySixCarriesTheAnswerAndTheRandomTime) {
  struct Caso {
    const char* columna;
    const char* boton;
    const char* aleatorio;
  };
  // Codes 0 to 2 pick answer buttons 1 to 3 with random off. Codes 3, 4 and 5 turn random on, with
  // buttons 3, 1 and 2. On store, column 4 takes the random flag.
  for (const Caso& caso :
       {Caso{"0", "chhoram1", "0"}, Caso{"1", "chhoram2", "0"}, Caso{"2", "chhoram3", "0"},
        Caso{"3", "chhoram3", "1"}, Caso{"4", "chhoram1", "1"}, Caso{"5", "chhoram2", "1"}}) {
    EditorProba e(Tipo::reloxo);
    e.p()[26] = caso.columna;  // column 4 is never in a book file
    e.cargar();
    EXPECT_EQ(escollido(e.estado, {"chhoram1", "chhoram2", "chhoram3"}), caso.boton) << caso.columna;
    EXPECT_EQ(e.estado["chkhalea"], caso.aleatorio) << caso.columna;
    e.gardar();
    EXPECT_EQ(e.p()[26], caso.columna);
    EXPECT_EQ(e.p()[4], caso.aleatorio);
  }
}

TEST(EditorReloxo, UntickingRandomStoresTheAnswerAlone) {
  EditorProba e(Tipo::reloxo);
  e.p()[26] = "3";
  e.cargar();
  e.estado["chkhalea"] = "0";
  e.gardar();
  // Code 3 is button 3 with random; with random off, only button 3's code, 2, is left.
  EXPECT_EQ(e.p()[26], "2");
}

// Operands are preloaded so that columns 2 to 5 hold "1" to "4". Only the "d" operation (chopera5)
// keeps columns 4 and 5, giving "34". The other operations store them empty.
TEST(EditorOpera, TheOperationDecidesWhatHappensToTheLastTwoOperands) {
  for (const auto& [boton, codigo, columnas45] :
       {std::tuple{"chopera5", "d", "34"}, std::tuple{"chopera3", "x", ""},
        std::tuple{"chopera2", "-", ""}, std::tuple{"chopera4", "/", ""}}) {
    EditorProba e(Tipo::opera);
    e.p()[8] = "+";
    for (int c = 2; c <= 5; ++c) e.p()[c] = std::to_string(c - 2 + 1);
    e.cargar();
    EXPECT_EQ(e.estado["txtsuma4"], "4");
    EXPECT_EQ(e.estado["txtresta1"], "");
    // The sum is unticked so that only the newly chosen operation is ticked at store time.
    e.estado["chopera1"] = "0";
    e.estado[boton] = "1";
    e.gardar();
    EXPECT_EQ(e.p()[8], codigo);
    EXPECT_EQ(e.p()[4] + e.p()[5], columnas45) << codigo;
  }
}

TEST(EditorOpera, AnOperationShowsItsOwnEditsOnly) {
  EditorProba e(Tipo::opera);
  // A value left in a sum edit from a previous page must be cleared when a division page loads.
  e.estado["txtsuma1"] = "99";
  e.p()[8] = "d";
  e.p()[2] = "84";
  e.p()[3] = "4";
  e.cargar();
  EXPECT_EQ(e.estado["chopera5"], "1");
  EXPECT_EQ(e.estado["txtdivd1"], "84");
  EXPECT_EQ(e.estado["txtdivi1"], "");
  EXPECT_EQ(e.estado["txtsuma1"], "");
}

TEST(EditorOperaAlea, EveryCodeComesBackAndTheOldProductBecomesSix) {
  for (int codigo = 0; codigo <= 9; ++codigo) {
    EditorProba e(Tipo::opera_alea);
    e.p()[8] = std::to_string(codigo);
    e.cargar();
    if (codigo == 2) {
      EXPECT_EQ(e.estado["chalea5"], "1");
    }
    e.gardar();
    // Every code from 0 to 9 comes back unchanged, except 2, which loads as chalea5 and stores as
    // "6".
    EXPECT_EQ(e.p()[8], codigo == 2 ? "6" : std::to_string(codigo));
  }
}

TEST(EditorCadros, ARowIsEightSquaresWithZeroForEmpty) {
  EditorProba e(Tipo::cadros);
  e.p()[1] = "120";
  e.p()[2] = "12345678999";
  e.p()[26] = "1";
  e.cargar();
  // A row is padded with zeros to eight squares on load. "120" shows as "12000000", and column 26
  // "1" shows the random box unticked.
  EXPECT_EQ(e.estado["pncadros1"], "12000000");
  EXPECT_EQ(e.estado["chcadroalea"], "0");
  e.gardar();
  EXPECT_EQ(e.p()[1], "12000000");
  // A longer row is cut to eight squares, and an empty row is stored as eight zeros.
  EXPECT_EQ(e.p()[2], "12345678");
  EXPECT_EQ(e.p()[7], "00000000");
  EXPECT_EQ(e.p()[26], "1");
}

TEST(EditorCadros, RandomSquaresKeepTheRows) {
  EditorProba e(Tipo::cadros);
  e.p()[1] = "120";
  e.cargar();
  EXPECT_EQ(e.estado["chcadroalea"], "1");
  e.estado["pncadros1"] = "88888888";
  e.gardar();
  // With random ticked, the edited row is not written: column 1 keeps "120" unpadded, and column
  // 26 becomes "0".
  EXPECT_EQ(e.p()[1], "120");
  EXPECT_EQ(e.p()[26], "0");
}

TEST(EditorCadros, EachDigitHasItsColourAndAnythingElseIsWhite) {
  const std::pair<const char*, const char*> casos[] = {
      {"1", "FF0000"}, {"2", "00FF00"}, {"3", "0000FF"}, {"4", "FF8000"}, {"5", "FFFF00"},
      {"6", "C8A2C8"}, {"7", "FFFFFF"}, {"8", "000000"}, {"0", "FFFFFF"}, {"", "FFFFFF"},
      {"9", "FFFFFF"}, {"a", "FFFFFF"}, {"ñ", "FFFFFF"}};
  // Digits 1 to 8 each have a colour. 7, 0, 9, an empty square and any other character give white.
  for (const auto& [cadro, cor] : casos) EXPECT_EQ(ed::corCadro(cadro), cor) << cadro;
}

TEST(EditorCadros, ARowFromElsewhereKeepsItsCharactersWhole) {
  // filaCadros counts characters, not bytes, so "ñ" is one square and six zeros fill the row.
  // caracteres keeps a cut-off multibyte lead byte as a piece of its own.
  EXPECT_EQ(ed::filaCadros("ñ1"), "ñ1000000");
  EXPECT_EQ(ed::caracteres("a\xC3"), (std::vector<std::string>{"a", "\xC3"}));
}

TEST(EditorFraccion, AnEmptyOperationIsASum) {
  for (Tipo tipo : {Tipo::fraccion, Tipo::aleafrac}) {
    EditorProba e(tipo);
    e.cargar();
    // Loading an empty page writes "+" into column 8.
    EXPECT_EQ(e.p()[8], "+");
    const char* lista = tipo == Tipo::fraccion ? "modofrac1" : "modoafrac";
    EXPECT_EQ(e.estado[lista], "+");
    e.p()[8] = "?";
    e.cargar();
    // An operation that is not in the list shows an empty entry but is stored unchanged.
    EXPECT_EQ(e.estado[lista], "");
    e.gardar();
    EXPECT_EQ(e.p()[8], "?");
  }
}

TEST(EditorFormula, AnEmptyPageIsPaddedOnLoadAndStoredWithNoGaps) {
  EditorProba e(Tipo::formula);
  e.cargar();
  for (int r = 1; r <= 6; ++r) {
    // Loading pads six rows in each of three column groups to 17 characters, with ones, blanks and
    // zeros.
    EXPECT_EQ(e.p()[r], std::string(17, '1'));
    EXPECT_EQ(e.p()[6 + r], std::string(17, ' '));
    EXPECT_EQ(e.p()[18 + r], std::string(17, '0'));
  }
  e.gardar();
  // Column 26 is "0" with no holes. Toggling cell (5, 2) makes a hole and sets it to "1", and
  // toggling again sets it back to "0".
  EXPECT_EQ(e.p()[26], "0");
  ed::alternarFormula(e.p(), 5, 2);
  EXPECT_TRUE(ed::ocoFormula(e.p(), 5, 2));
  e.gardar();
  EXPECT_EQ(e.p()[26], "1");
  ed::alternarFormula(e.p(), 5, 2);
  e.gardar();
  EXPECT_EQ(e.p()[26], "0");
}

TEST(EditorFormula, PaddingCountsCharactersAndKeepsLongerColumns) {
  EditorProba e(Tipo::formula);
  e.p()[7] = "H₂O";
  e.p()[8] = std::string(20, 'x');
  e.cargar();
  // Padding counts characters: "H₂O" has three, so fourteen blanks are added. A 20-character row
  // is kept whole, not cut.
  EXPECT_EQ(ed::caracteres(e.p()[7]).size(), 17u);
  EXPECT_EQ(e.p()[8], std::string(20, 'x'));
  // Cell (2, 1) is the second character of the first text row, the "₂", read whole.
  EXPECT_EQ(ed::celaFormula(e.p(), 2, 1), "₂");
}

TEST(EditorFormula, TypingIThenTwoMakesASubscriptTwo) {
  EditorProba e(Tipo::formula);
  e.cargar();
  std::string cela = ed::celaFormula(e.p(), 3, 1);
  EXPECT_EQ(cela, " ");
  cela = ed::teclaFormula(e.p(), 3, 1, cela, "i");
  EXPECT_EQ(cela, "i");
  cela = ed::teclaFormula(e.p(), 3, 1, cela, "2");
  EXPECT_EQ(cela, "i2");
  // The digit lands in text row 7 and the sign "i" in row 19. celaFormula reads them back as digit
  // then sign, "2i", while teclaFormula returned "i2".
  EXPECT_EQ(e.p()[7].substr(0, 4), "  2 ");
  EXPECT_EQ(e.p()[19].substr(0, 4), "00i0");
  EXPECT_EQ(ed::celaFormula(e.p(), 3, 1), "2i");
  // Another key on a plain cell takes the sign away; a backspace is a blank.
  cela = ed::teclaFormula(e.p(), 3, 1, "2i", "\b");
  EXPECT_EQ(cela, " ");
  EXPECT_EQ(e.p()[19].substr(0, 4), "0000");
  EXPECT_EQ(ed::teclaFormula(e.p(), 3, 1, "s", " "), " ");
  // With "s" as the current cell and a space as the key, the cell shows blank and "s" is stored as
  // its sign.
  EXPECT_EQ(e.p()[19].substr(0, 4), "00s0");
}

}  // namespace
