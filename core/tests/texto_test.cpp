/*
 * Table-driven checks of the text helpers: substring replacement, cutting a file name's last
 * extension, byte padding, whole-number parsing with a clamp, and splitting on one separator byte.
 * Each test gives literal inputs and compares the result with the exact expected string or vector.
 * The streamed input names the case that failed.
 */
#include <gtest/gtest.h>

#include "text/texto.h"

namespace tovaru {
namespace {

TEST(Cambia, ReplacesLeftToRightWithoutOverlapsOrRescanning) {
  struct Caso {
    const char *cadena, *esto, *por, *resultado;
  };
  // In "aaa" the first "aa" becomes "b" and the scan resumes after it, so the last "a" is kept and
  // the result is "ba". An empty pattern changes nothing.
  for (auto [cadena, esto, por, resultado] : {
           Caso{"aaa", "aa", "b", "ba"},
           Caso{"abc", "", "x", "abc"},
           Caso{"a.b.c", ".", "..", "a..b..c"},  // por is not searched again
           Caso{"ABab", "ab", "-", "AB-"},       // case-sensitive
           Caso{"", "a", "b", ""},
           Caso{"xx", "xx", "", ""},
       })
    EXPECT_EQ(Cambia(cadena, esto, por), resultado) << cadena << " " << esto;
}

TEST(Sonome, CutsOnlyTheLastExtensionOfTheFileName) {
  struct Caso {
    const char *palabra, *resultado;
  };
  for (auto [palabra, resultado] : {
           // Only a dot after the last path separator counts. "/x.y/libro" has a dot only in a
           // folder name, so it stays whole. A name that is all extension, such as ".qobe", is
           // kept as it is.
           Caso{"libro.qobe", "libro"},
           Caso{"a.b.c", "a.b"},
           Caso{"C:\\x.y\\libro", "C:\\x.y\\libro"},
           Caso{"/x.y/libro", "/x.y/libro"},
           Caso{".qobe", ".qobe"},
           Caso{"C:\\curso\\.qobe", "C:\\curso\\.qobe"},
           Caso{"/curso/foto.JPG", "/curso/foto"},
           Caso{"libro.", "libro"},
           Caso{"", ""},
       })
    EXPECT_EQ(sonome(palabra), resultado) << palabra;
}

TEST(Engade, PadsWithRepeatedBytesAndIgnoresCountsBelowOne) {
  EXPECT_EQ(engade("ab", '0', 3), "ab000");
  EXPECT_EQ(engade("ab", '0', 0), "ab");
  EXPECT_EQ(engade("ab", '0', -2), "ab");
}

// The book file and the page's JSON write the same position for one edit,
// within what a page area can show.
TEST(Numeroenteiro, WholeNumberOrTheUnmovedPosition) {
  // Values beyond what a position can take come back as the edges 10000 or -10000. Any other
  // character besides surrounding blanks and a leading sign gives "0", and so does empty text.
  const std::pair<const char*, const char*> casos[] = {{"007", "7"},
                                                       {" 7\t", "7"},
                                                       {"-20", "-20"},
                                                       {"", "0"},
                                                       {"12a", "0"},
                                                       {"x", "0"},
                                                       {"2147483647", "10000"},
                                                       {"-2147483648", "-10000"},
                                                       {"99999999999999999999", "10000"}};
  for (const auto& [texto, numero] : casos) EXPECT_EQ(numeroenteiro(texto), numero) << texto;
}

TEST(Separartexto, KeepsEveryPieceIncludingEmptyOnes) {
  using V = std::vector<std::string>;
  // In every case here the result has one piece more than there are separators. Empty input and a
  // separator at either end each still yield an empty piece.
  EXPECT_EQ(separartexto('|', "a|b||c"), (V{"a", "b", "", "c"}));
  EXPECT_EQ(separartexto('|', "a|"), (V{"a", ""}));
  EXPECT_EQ(separartexto('|', "|"), (V{"", ""}));
  EXPECT_EQ(separartexto('|', ""), (V{""}));
  EXPECT_EQ(separartexto(',', "1,2"), (V{"1", "2"}));
}

}  // namespace
}  // namespace tovaru
