/*
 * Checks xuntarpartes, which joins a list of rich documents into one. A part may end in a
 * paragraph holding the mark kMarcaParte while the next part starts with one. In that case the two
 * paragraphs become one, the marks are removed and bordering runs of one format merge. Parts
 * without marks simply follow one another, and empty paragraphs stay.
 */
#include "richtext/xuntar_partes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "richtext/acoutar_html.h"

namespace tovaru {
namespace {

// A string copy of the mark, so it can be joined to literals with +.
const std::string M(kMarcaParte);

// A document of paragraphs of runs; a run that starts with "*" is bold.
DocumentoRico documento(const std::vector<std::vector<std::string>>& paragrafos) {
  DocumentoRico d;
  for (const auto& tramos : paragrafos) {
    Paragrafo& p = d.paragrafos.emplace_back();
    for (const std::string& t : tramos) {
      Fonte fonte;
      // The leading "*" only sets bold and is dropped from the run's text.
      fonte.negra = t.starts_with('*');
      p.tramos.push_back({fonte.negra ? t.substr(1) : t, fonte});
    }
  }
  return d;
}

TEST(Xuntarpartes, TheLinesACutSplitAreOneAgain) {
  // Each case pairs a list of parts with the single document expected; que names the case when a
  // check fails.
  struct Caso {
    const char* que;
    std::vector<DocumentoRico> partes;
    DocumentoRico xunto;
  };
  // In the second case, "unha " and " dúas" join as "unha dúas", so the blanks on the two sides of
  // the cut count once. In the third, bold "do" and bold "us" become one bold run "dous" between
  // the plain runs.
  for (const Caso& c : {
           Caso{"a line cut at a blank",
                {documento({{"a"}, {"unha" + M}}), documento({{M + " dúas"}, {"b"}})},
                documento({{"a"}, {"unha dúas"}, {"b"}})},
           Caso{"one blank where both sides had one",
                {documento({{"unha " + M}}), documento({{M + " dúas"}})},
                documento({{"unha dúas"}})},
           Caso{"runs of one format meet as one",
                {documento({{"un ", "*do" + M}}), documento({{"*" + M + "us", " tres"}})},
                documento({{"un ", "*dous", " tres"}})},
           Caso{"a cut between paragraphs",
                {documento({{"a"}, {M}}), documento({{M}, {"b"}})},
                documento({{"a"}, {"b"}})},
           Caso{"a cut as a paragraph starts",
                {documento({{"a"}, {M}}), documento({{M + "b"}})},
                documento({{"a"}, {"b"}})},
           Caso{"a cut as a paragraph ends",
                {documento({{"a" + M}}), documento({{M}, {"b"}})},
                documento({{"a"}, {"b"}})},
           Caso{"no cut inside a line: rows or items",
                {documento({{"a"}}), documento({{"b"}})},
                documento({{"a"}, {"b"}})},
           Caso{"a mark the reader left alone",
                {documento({{"a"}, {M}}), documento({{"b"}})},
                documento({{"a"}, {"b"}})},
           Caso{"empty paragraphs are kept",
                {documento({{"a"}, {}, {"b" + M}}), documento({{M + "c"}, {}})},
                documento({{"a"}, {}, {"bc"}, {}})},
       })
    EXPECT_EQ(xuntarpartes(c.partes), c.xunto) << c.que;
}

}  // namespace
}  // namespace tovaru
