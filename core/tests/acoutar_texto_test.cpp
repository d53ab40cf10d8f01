/*
 * Tests the plain-text and document limits. acoutartexto must return a text within its line and
 * whole-text limits unchanged; past a limit it must return the text's start, cut at a line end or
 * the last blank and never inside a UTF-8 character, with kSinal after it. acoutarrico must leave
 * a document within its limits equal and return false; otherwise it must cut the document in
 * place, return true and put the sign in the run where the text ends. palabralonga must weigh a
 * word across runs, but each paragraph ends the word.
 */
#include "richtext/acoutar_texto.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tovaru {
namespace {

const std::string kSinal(kSinalCorte);

TEST(Acoutartexto, TextsWithinTheLimitsAreShownAsTheyAre) {
  std::string linas;
  while (linas.size() < 900 * 1024) linas += "Unha liña dun texto como os que se escriben.\r\n";
  // A line of exactly 64 KiB and a megabyte of line feeds both pass the default limits; the last
  // case below shows a longer line cut at 64 KiB.
  for (const std::string& texto : {std::string(), std::string("Unha palabra"), linas,
                                   std::string(64 * 1024, 'x') + "\n" + std::string(64 * 1024, 'y'),
                                   std::string(1024 * 1024, '\n')})
    EXPECT_EQ(acoutartexto(texto), texto) << texto.substr(0, 80);
}

TEST(Acoutartexto, ShowsTheStartWhereALimitIsPassed) {
  struct Caso {
    const char* que;
    std::string texto;
    LimitesTexto limites;
    std::string visto;
  };
  // "unha dúas" is 10 bytes: with " tres" added it passes lina = 12, while with lina = 10 each
  // line around the lone CR fits. "a\nxxxxxxxx" has no blank in its long line, so the cut falls at
  // the line break.
  for (const Caso& c : {
           Caso{"a long line at its last blank",
                "unha dúas tres",
                {.lina = 12},
                "unha dúas" + kSinal},
           Caso{"each line counts apart",
                "unha dúas\r\nunha dúas tres",
                {.lina = 12},
                "unha dúas\r\nunha dúas" + kSinal},
           Caso{"a lone CR ends a line",
                "unha dúas\runha dúas",
                {.lina = 10},
                "unha dúas\runha dúas"},
           Caso{"at a line break", "a\nxxxxxxxx", {.lina = 4}, "a" + kSinal},
           Caso{"never inside a character", "ñññññ", {.lina = 5}, "ññ" + kSinal},
           Caso{"the whole text", "un\ndous\ntres\ncatro", {.texto = 10}, "un\ndous" + kSinal},
           Caso{"line breaks count in the whole text",
                std::string(8, '\n'),
                {.texto = 5},
                std::string(4, '\n') + kSinal},
           Caso{"a line long from its start",
                std::string(15 << 20, 'x'),
                {},
                std::string(64 * 1024, 'x') + kSinal},
       })
    EXPECT_EQ(acoutartexto(c.texto, c.limites), c.visto) << c.que;
}

// A document of paragraphs, each a list of runs, bold every other run.
DocumentoRico documento(const std::vector<std::vector<std::string>>& paragrafos) {
  // A run is bold when the paragraph's run count, after pushing it, is even, so neighbouring runs
  // always differ in format.
  DocumentoRico d;
  for (const auto& tramos : paragrafos) {
    Paragrafo& p = d.paragrafos.emplace_back();
    for (const std::string& t : tramos) {
      p.tramos.push_back({t, d.fonte});
      p.tramos.back().fonte.negra = p.tramos.size() % 2 == 0;
    }
  }
  return d;
}

TEST(Acoutarrico, DocumentsWithinTheLimitsAreShownAsTheyAre) {
  const DocumentoRico paragrafo = documento({{std::string(1000 * 1000, 'x'), " ", "y"}});
  std::vector<std::vector<std::string>> moitos(30'000, {"unha ", "palabra"});
  for (const DocumentoRico& d : {DocumentoRico(), documento({{}, {"a"}, {}}), paragrafo,
                                 documento(moitos)}) {
    DocumentoRico visto = d;
    EXPECT_FALSE(acoutarrico(visto));
    EXPECT_EQ(visto, d);
  }
}

TEST(Acoutarrico, ShowsTheStartWhereALimitIsPassedInTheFormatItEndsIn) {
  const std::string s(kSinal);
  struct Caso {
    const char* que;
    DocumentoRico documento;
    LimitesTexto limites;
    DocumentoRico visto;
  };
  // pezas counts a paragraph and each of its runs. So pezas = 3 keeps the paragraph and runs "a "
  // and "b ", cut at the blank. In {{"a"}, {}, {"b"}} the third piece is the empty paragraph,
  // which takes the sign alone.
  for (const Caso& c : {
           Caso{"the whole text at a paragraph break",
                documento({{"unha dúas"}, {"tres catro"}}),
                {.texto = 12},
                documento({{"unha dúas" + s}})},
           Caso{"the whole text inside a run, at its last blank",
                documento({{"un ", "dous tres"}}),
                {.texto = 10},
                documento({{"un ", "dous" + s}})},
           Caso{"never inside a character",
                documento({{"ñññññ"}}),
                {.texto = 5},
                documento({{"ññ" + s}})},
           Caso{"runs count with paragraphs",
                documento({{"a ", "b ", "c ", "d"}}),
                {.pezas = 3},
                documento({{"a ", "b" + s}})},
           Caso{"an empty paragraph takes the sign in the editor's font",
                documento({{"a"}, {}, {"b"}}),
                {.pezas = 3},
                documento({{"a"}, {s}})},
           Caso{"a paragraph long from its start",
                documento({{std::string(2 << 20, 'x')}}),
                {},
                documento({{std::string(1024 * 1024, 'x') + s}})},
       })
  {
    DocumentoRico visto = c.documento;
    EXPECT_TRUE(acoutarrico(visto, c.limites)) << c.que;
    EXPECT_EQ(visto, c.visto) << c.que;
  }
}

TEST(Palabralonga, OnlyAWordPastTheLimitIsLong) {
  const struct {
    std::string texto;
    bool longa;
  } casos[] = {
      {"", false},
      {std::string(10'000, 'x') + " " + std::string(10'000, 'y'), false},
      {std::string(10'000, 'x') + "\r\n" + std::string(10'001, 'y'), true},
      {"a " + std::string(100'000, 'x'), true},
  };
  for (const auto& c : casos) EXPECT_EQ(palabralonga(c.texto), c.longa) << c.texto.size();
  // A word runs on through runs of other formats, not through paragraphs.
  const std::string metade(6000, 'x');
  // The halves join across runs into a word of over 12,000 bytes, which is long; split across
  // paragraphs they are two words of 6,000 bytes or less.
  EXPECT_TRUE(palabralonga(documento({{"a " + metade, metade}})));
  EXPECT_FALSE(palabralonga(documento({{"a " + metade}, {metade}})));
}

// Each change of format inside a word costs its layout as much as many
// bytes: a word of 2,000 one-letter runs of alternating bold is as long as
// one of 10,000 plain bytes and more, one of 1,000 is not.
TEST(Palabralonga, ChangesOfFormatInsideAWordWeigh) {
  const std::vector<std::string> letras(2000, "a");
  // 2,000 runs weigh 2,000 × (2,000 + 64 × 1,999) ≈ 2.6 × 10^8, past 10^8; 1,000 runs weigh 1,000
  // × (1,000 + 64 × 999) = 64,936,000, under it.
  EXPECT_TRUE(palabralonga(documento({letras})));
  EXPECT_FALSE(palabralonga(documento({std::vector<std::string>(1000, "a")})));
  EXPECT_FALSE(palabralonga(documento(std::vector<std::vector<std::string>>(2000, {"a"}))));
  std::vector<std::string> palabras;
  // The runs alternate "palabra" and "palabra ", so each word has 14 letters and one change of
  // format inside it.
  for (int i = 0; i < 2000; ++i) palabras.push_back(i % 2 ? "palabra " : "palabra");
  EXPECT_FALSE(palabralonga(documento({palabras})));
}

}  // namespace
}  // namespace tovaru
