/*
 * Checks the helpers that move between the program's bracket codes and HTML. cambiaramemo and
 * cambiarcaracteres convert line breaks in each direction, and cambiarcodigos and ponercodigos
 * turn link and image codes into HTML and back. abrirliga and codigoimaxe build codes from an
 * address. Each case pins an exact output string, so the spacing inside the generated tags is part
 * of what is tested.
 */
#include <gtest/gtest.h>

#include "text/codigos_html.h"

namespace tovaru {
namespace {

TEST(Cambiaramemo, TurnsOnlyExactBreaksIntoLineFeeds) {
  // Only the lowercase "<br>" with no slash becomes a line feed; "<BR>" and "<br/>" pass through
  // as text.
  EXPECT_EQ(cambiaramemo("a<br>b<BR>c<br/>d"), "a\nb<BR>c<br/>d");
}

TEST(Cambiarcaracteres, WrapsUnlessSizeIsThereAndTurnsLineFeedsIntoBreaks) {
  // Text with no "size" is wrapped in a size 12 font. Of a CRLF, only the "\n" becomes "<br>" and
  // the "\r" stays where it was.
  EXPECT_EQ(cambiarcaracteres("a\r\nb"), "<font size=\"12\">a\r<br>b</font>");
  EXPECT_EQ(cambiarcaracteres("<font size=\"3\">a\nb</font>"), "<font size=\"3\">a<br>b</font>");
  // The search for "size" is case-sensitive: the word in plain text stops the wrapping, while
  // "SIZE" does not.
  EXPECT_EQ(cambiarcaracteres("the size of it"), "the size of it");
  EXPECT_EQ(cambiarcaracteres("SIZE"), "<font size=\"12\">SIZE</font>");
}

TEST(Cambiarcodigos, TurnsLinkAndImageCodesIntoHtmlAndBack) {
  struct Caso {
    const char *codigo, *html;
  };
  // Each pair is checked in both directions, so the HTML side must keep the exact spaces that
  // ponercodigos expects to find and reverse.
  for (auto [codigo, html] : {
           Caso{"[[http://a.b][texto]]", "<a href=\"http://a.b\"  >texto</a>"},
           Caso{"ver {{foto.jpg}} aqui", "ver <img src=\"foto.jpg\"   > aqui"},
           Caso{"[[x][{{i.png}}]]", "<a href=\"x\"  ><img src=\"i.png\"   ></a>"},
           Caso{"plain", "plain"},
       }) {
    EXPECT_EQ(cambiarcodigos(codigo), html) << codigo;
    EXPECT_EQ(ponercodigos(html), codigo) << html;
  }
}

// An address taken from elsewhere may hold what would end its code or the
// attribute the code becomes; those characters go as percent escapes.
TEST(Codigos, AnAddressFromElsewhereStaysWithinItsCode) {
  const std::string enderezo = "https://x.example/?q=\"a\"[1]{2}&r=]]";
  const std::string escapado = "https://x.example/?q=%22a%22%5B1%5D%7B2%7D&r=%5D%5D";
  const std::string liga = abrirliga(enderezo) + "texto" + std::string(kPecharLiga);
  EXPECT_EQ(liga, "[[" + escapado + "][texto]]");
  EXPECT_EQ(cambiarcodigos(liga), "<a href=\"" + escapado + "\"  >texto</a>");
  EXPECT_EQ(codigoimaxe(enderezo), "{{" + escapado + "}}");
  EXPECT_EQ(cambiarcodigos(codigoimaxe(enderezo)), "<img src=\"" + escapado + "\"   >");
  // A space is not escaped; only the quote, square brackets and braces, which could end the code
  // or the attribute, become percent escapes.
  EXPECT_EQ(abrirliga("http://a.b/c d"), "[[http://a.b/c d][");
}

TEST(Ponercodigos, LeavesHtmlInAnyOtherFormAlone) {
  // ponercodigos reverses only the exact form cambiarcodigos writes; single quotes or an uppercase
  // closing tag leave the text as it was.
  EXPECT_EQ(ponercodigos("<a href='x'>t</A>"), "<a href='x'>t</A>");
}

}  // namespace
}  // namespace tovaru
