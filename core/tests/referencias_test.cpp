#include <gtest/gtest.h>

#include <string>

#include "referencias_proba.h"
#include "richtext/cargarhtml.h"
#include "richtext/convert.h"
#include "text/codigos_html.h"

namespace tovaru {
namespace {

// What one save of the rich-text editor makes of a page text.
std::string gardar(const std::string& html) {
  DocumentoRico editor;
  std::string erro;
  EXPECT_TRUE(cargarhtml(ponercodigos(html), editor, erro)) << erro;
  return cambiarcodigos(Convert(editor));
}

TEST(Referencias, AreDecodedOnceAndTheTextSettlesAfterOneSave) {
  for (const CasoReferencia& c : casosreferencias()) {
    const std::string gardado = gardar(c.html);
    EXPECT_EQ(gardado, c.saida) << c.html;
    EXPECT_EQ(gardar(gardado), gardado) << c.html;
  }
}

TEST(Referencias, LinkAndPictureAddressesAreReadAsAttributeValues) {
  // "&section=2" stays a query: HTML reads "&sect" without ";" in a text,
  // never in an attribute value before a letter or "=".
  const std::pair<std::string, std::string> casos[] = {
      {"<a href=\"p.html?a=1&section=2&amp;sect=3&copy;\"  >ver &sect;2</a>",
       "<a href=\"p.html?a=1&amp;section=2&amp;sect=3©\"  >ver §2</a>"},
      {"<img src=\"f&eacute;.png?x=1&times=2&times\"   > &times=2",
       "<img src=\"fé.png?x=1&amp;times=2×\"   > ×=2"},
  };
  for (const auto& [html, saida] : casos) {
    const std::string gardado = gardar(html);
    EXPECT_EQ(gardado, enarial(saida)) << html;
    EXPECT_EQ(gardar(gardado), gardado) << html;
  }
}

}  // namespace
}  // namespace tovaru
