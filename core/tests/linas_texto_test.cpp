/*
 * Tests the text helpers: partirlinas splits a text into lines and drops a leading signature,
 * normalizarutf8 keeps valid UTF-8 and replaces bad bytes, etextoxml and textoxml judge and clean
 * text for XML, and lerarquivo reads a file. Each test runs a table of cases and prints the input
 * when one fails.
 */
#include <gtest/gtest.h>

#include "text/linas_texto.h"
#include "text/utf8.h"

namespace tovaru {
namespace {

struct CasoLinas {
  std::string texto;
  std::vector<std::string> linas;
};

// A final line ending adds no empty line, but each further ending does: "GAL\r\n\r\n" gives "GAL"
// and one empty line. Only "\r\n" pairs into one ending, so "\n\r" counts as two. Spaces at the
// edges of a line are kept, and the signature is dropped only at the very start.
TEST(Partirlinas, EndsLinesAtCrLfLfOrCrAndDropsTheSignature) {
  const CasoLinas casos[] = {
      {"", {}},
      {"GAL", {"GAL"}},
      {"GAL\r\n", {"GAL"}},
      {"GAL\n", {"GAL"}},
      {"GAL\r", {"GAL"}},
      {"GAL\r\n\r\n", {"GAL", ""}},
      {"a\r\rb", {"a", "", "b"}},
      {"a\n\rb", {"a", "", "b"}},
      {"a\r\nb", {"a", "b"}},
      {"\r\n", {""}},
      {"\xEF\xBB\xBFGAL\r\n", {"GAL"}},
      {"\xEF\xBB\xBF", {}},
      {" x \r\n  y", {" x ", "  y"}},
      {"GAL\xEF\xBB\xBF", {"GAL\xEF\xBB\xBF"}},
  };
  for (const CasoLinas& caso : casos) {
    EXPECT_EQ(partirlinas(caso.texto), caso.linas) << testing::PrintToString(caso.texto);
  }
}

// Each byte of a bad sequence gets its own replacement: two for the overlong case, three for the
// surrogate, four before the kept "x". A NUL byte is valid and stays.
TEST(Normalizarutf8, KeepsValidTextAndReplacesEachBadByte) {
  const std::pair<std::string, std::string> casos[] = {
      {"Páginas ñ €", "Páginas ñ €"},
      {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},                  // a four-byte sequence
      {"caf\xE9", "caf\xEF\xBF\xBD"},                            // ISO-8859-1 é
      {"\xC3", "\xEF\xBF\xBD"},                                  // cut sequence
      {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                  // overlong "/"
      {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // surrogate
      {"\xF4\x90\x80\x80x", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBDx"},
      {std::string("a\0b", 3), std::string("a\0b", 3)},
  };
  for (const auto& [entrada, saida] : casos) {
    EXPECT_EQ(normalizarutf8(entrada), saida) << testing::PrintToString(entrada);
  }
}

// etextoxml reads eight ASCII bytes at a time: a character XML refuses must be
// found wherever it stands in or after such a run.
TEST(Textoxml, TellsACleanTextWithoutChangingItAndFindsEveryRefusedCharacter) {
  // An odd length puts what follows off the eight-byte runs: after two copies, the refused byte
  // sits at offset 30.
  const std::string ascii = "Texto de proba ";  // 15 bytes
  const std::pair<std::string, bool> casos[] = {
      {"", true},
      {"Páxina ñ € \t con texto longo\r\n" + ascii + ascii, true},
      {ascii + "\x7F" + ascii, true},
      {"ñññññññññññññññññ", true},
      {ascii + ascii + "\x01", false},
      {"abcdefg\x1F" + ascii, false},
      {"abcdefgh" + std::string(1, '\0') + "ijklmnop", false},
      {ascii + "ab\xEF\xBF\xBE" + ascii, false},
      {ascii + ascii + "caf\xE9", false},
      {"\xC3", false},
  };
  // textoxml must give back the same text exactly when etextoxml accepts it, so one flag checks
  // both.
  for (const auto& [texto, limpo] : casos) {
    EXPECT_EQ(etextoxml(texto), limpo) << testing::PrintToString(texto);
    EXPECT_EQ(textoxml(texto) == texto, limpo) << testing::PrintToString(texto);
  }
}

// A missing file gives no value at all, not an empty text.
TEST(Lerarquivo, GivesNothingForAMissingFile) {
  EXPECT_FALSE(lerarquivo("/nonexistent/tovaru/file.txt").has_value());
}

}  // namespace
}  // namespace tovaru
