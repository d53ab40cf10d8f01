/*
 * Tests the rich-text HTML reader: leretiqueta and partiratributos split out tags and attributes,
 * and cargarhtml fills a DocumentoRico with paragraphs made of runs, each run a text with its
 * Fonte. The cargar helper fails the test whenever cargarhtml refuses a text, and textos joins
 * each paragraph's runs, so line breaking can be compared without fonts. The cases cover entity
 * references, nested fonts and what closing them brings back, headings, alignment carried over
 * from earlier paragraphs, list bullets, refusal of text that is not UTF-8 and starting from the
 * editor's own font.
 */
#include <gtest/gtest.h>

#include <string>

#include "richtext/cargarhtml.h"
#include "richtext/etiquetas.h"

namespace tovaru {
namespace {

constexpr Cor kVermello = corrgb(255, 0, 0);

// The editor is returned even when loading fails; the EXPECT records the error text and the test
// goes on.
DocumentoRico cargar(const std::string& html) {
  DocumentoRico editor;
  std::string erro;
  EXPECT_TRUE(cargarhtml(html, editor, erro)) << erro;
  return editor;
}

// The text of each paragraph, runs joined.
std::vector<std::string> textos(const DocumentoRico& editor) {
  std::vector<std::string> saida;
  for (const Paragrafo& p : editor.paragrafos) {
    saida.emplace_back();
    for (const Tramo& t : p.tramos) saida.back() += t.texto;
  }
  return saida;
}

using Linas = std::vector<std::string>;

TEST(Leretiqueta, ReadsTheNameInUpperCaseAndWhereTheScanGoesOn) {
  struct Caso {
    std::string texto, nome;
    std::size_t seguinte;
  };
  for (const Caso& c : {
           // seguinte is the index just past the tag's ">", e.g. 4 for "<br>x"; with no ">" it is
           // the length of the text, and a second "<" stops the scan at itself, as index 2 in
           // "<b<i>x" shows.
           Caso{"<br>x", "BR", 4},
           Caso{"<  b >x", "B", 6},
           Caso{"</Font>", "/FONT", 7},
           Caso{"<br/>x", "BR", 5},
           Caso{"<br />x", "BR", 6},
           Caso{"<b<i>x", "B", 2},                   // a further "<" starts the next tag
           Caso{"<font color=#FF0000", "FONT", 19},  // no ">": the end of the text
           Caso{"<>", "", 2},
       }) {
    const Etiqueta e = leretiqueta(c.texto, 0);
    EXPECT_EQ(e.nome, c.nome) << c.texto;
    EXPECT_EQ(e.seguinte, c.seguinte) << c.texto;
  }
}

TEST(Partiratributos, JoinsBlanksAroundEqualsAndKeepsQuotedBlanks) {
  struct Caso {
    std::string texto;
    std::vector<std::pair<std::string, std::string>> atributos;
  };
  for (const Caso& c : {
           // Names come back in lower case and values unquoted with entities decoded; an unquoted
           // value ends at a blank, so "face=Times New" gives a second, empty attribute, and a
           // stray quote inside a value is dropped.
           Caso{"face=\"Arial\" SIZE='14'", {{"face", "Arial"}, {"size", "14"}}},
           Caso{"color = #FF0000  align= center", {{"color", "#FF0000"}, {"align", "center"}}},
           Caso{"face=\"Times New Roman\"", {{"face", "Times New Roman"}}},
           Caso{"face=Times New", {{"face", "Times"}, {"new", ""}}},
           Caso{"size=1\"2 x='", {{"size", "12"}, {"x", ""}}},
           Caso{"face=Caf&eacute; x='&lt;&copy=1&copy'", {{"face", "Café"}, {"x", "<&copy=1©"}}},
           Caso{"", {}},
       }) {
    const auto atributos = partiratributos(c.texto);
    ASSERT_EQ(atributos.size(), c.atributos.size()) << c.texto;
    for (std::size_t i = 0; i < atributos.size(); ++i) {
      EXPECT_EQ(atributos[i].nome, c.atributos[i].first) << c.texto;
      EXPECT_EQ(atributos[i].valor, c.atributos[i].second) << c.texto;
    }
  }
}

TEST(Cargarhtml, ReadsACentredBoldRedParagraph) {
  const DocumentoRico editor = cargar(
      "<p align=\"center\"><font color=\"#FF0000\" face=\"Arial\" size=\"14\"><b>Hola</b>"
      "</font></p>");
  ASSERT_EQ(editor.paragrafos.size(), 1u);
  const Paragrafo& p = editor.paragrafos[0];
  EXPECT_EQ(p.alinamento, kCentro);
  EXPECT_FALSE(p.puntos);
  ASSERT_EQ(p.tramos.size(), 1u);
  // The only style flag set in the expected font is the one from <b>.
  EXPECT_EQ(p.tramos[0], (Tramo{"Hola", Fonte{"Arial", 14, kVermello, true, false, false}}));
}

TEST(Cargarhtml, BreaksLinesAtBrInAnyCaseAndDropsTheTextsLineEnds) {
  EXPECT_EQ(textos(cargar("A<BR>B")), (Linas{"A", "B"}));
  EXPECT_EQ(textos(cargar("A<br>B")), (Linas{"A", "B"}));
  // CR and LF are dropped rather than turned into breaks, so A, B, C and D join into one line; a
  // trailing <br> still opens an empty last paragraph, and empty input gives a single empty
  // paragraph.
  EXPECT_EQ(textos(cargar("A\r\nB\nC\rD<br/>")), (Linas{"ABCD", ""}));
  EXPECT_EQ(textos(cargar("")), (Linas{""}));
}

TEST(Cargarhtml, DecodesNumericReferencesAsHtmlDoes) {
  struct Caso {
    std::string html, texto;
  };
  for (const Caso& c : {
           // Malformed references stay as written; a reference to zero, to a surrogate or past the
           // Unicode range gives the replacement character, a reference with no semicolon ends at
           // the first character that is not a digit, &#150 follows HTML's remapping of that
           // range, and references to line ends vanish like literal line ends.
           Caso{"&lt;b&gt; &amp; &quot;x&quot;", "<b> & \"x\""},
           Caso{"a&nbsp;b",
                "a\xC2\xA0"
                "b"},
           Caso{"&#65;&#x42;&#X43;&#233;&#x1F600;", "ABC\xC3\xA9\xF0\x9F\x98\x80"},
           Caso{"&amp;amp;", "&amp;"},
           Caso{"& &; &#; &#x; &#xg", "& &; &#; &#x; &#xg"},
           Caso{"&#0;&#xD800;&#x110000;&#65a&#150", "\uFFFD\uFFFD\uFFFDAa\u2013"},
           Caso{"a&#10;b&#13;c", "abc"},
       }) {
    EXPECT_EQ(textos(cargar(c.html)), Linas{c.texto}) << c.html;
  }
}

TEST(Cargarhtml, IgnoresValuesThatDoNotParse) {
  const DocumentoRico editor = cargar(
      "<font color=\"red\" size=\"12px\" face=\"\">a</font>"
      "<font size=\"0\">b</font><font size=\"+2\" color=\"#00FF00\">c</font>");
  // Size 0, 12px and +2, the colour name red and an empty face are all ignored, so a and b keep
  // the default font and merge into one run; only the hex colour takes effect, on c.
  const Fonte orixinal;
  Fonte verde;
  verde.cor = corrgb(0, 255, 0);
  EXPECT_EQ(editor.paragrafos[0].tramos, (std::vector<Tramo>{{"ab", orixinal}, {"c", verde}}));
}

TEST(Cargarhtml, KeepsAFaceWithBlanksWhole) {
  const DocumentoRico editor = cargar("<font face=\"Times New Roman\">T</font>");
  EXPECT_EQ(editor.paragrafos[0].tramos[0].fonte.nome, "Times New Roman");
}

TEST(Cargarhtml, ClosingAFontGoesBackToTheOneAroundIt) {
  const DocumentoRico editor =
      cargar("</font><font color=\"#FF0000\">a<font size=\"20\"><i>b</font>c</i></font>d</font>");
  Fonte vermello;
  vermello.cor = kVermello;
  Fonte grande = vermello;
  grande.tamano = 20;
  Fonte grandecursiva = grande;
  grandecursiva.cursiva = true;
  Fonte vermellocursiva = vermello;
  vermellocursiva.cursiva = true;
  EXPECT_EQ(
      editor.paragrafos[0].tramos,
      (std::vector<Tramo>{{"a", vermello}, {"b", grandecursiva}, {"c", vermello}, {"d", Fonte{}}}));
}

TEST(Cargarhtml, HeadingsSetTheirSizesUntilTheyClose) {
  // Expected point sizes for h1 to h7; h3's 12 equals the default size, so its run merges with the
  // x that follows.
  const int tamanos[] = {6, 9, 12, 15, 18, 22, 27};
  for (int n = 1; n <= 7; ++n) {
    const std::string h = "h" + std::to_string(n);
    const DocumentoRico editor = cargar("<" + h + ">t</" + h + ">x");
    ASSERT_EQ(editor.paragrafos[0].tramos.size(), n == 3 ? 1u : 2u) << h;
    EXPECT_EQ(editor.paragrafos[0].tramos[0].fonte.tamano, tamanos[n - 1]) << h;
    EXPECT_EQ(editor.paragrafos[0].tramos.back().fonte.tamano, 12) << h;
  }
}

TEST(Cargarhtml, FontsNestedDeeperThanAHundredCloseInOrder) {
  // 150 paragraphs, which are never closed, then 150 fonts inside each other.
  std::string html;
  // Every <p> names right alignment and every <br> ends a paragraph, giving 150 paragraphs plus
  // the one the fonts land in; the nesting then runs deeper than the hundred in the test's name.
  for (int i = 0; i < 150; ++i) html += "<p align=\"right\">" + std::to_string(i) + "<br>";
  for (int i = 1; i <= 150; ++i) html += "<font size=\"" + std::to_string(i) + "\">a";
  for (int i = 150; i >= 1; --i) html += "</font>b";
  const DocumentoRico editor = cargar(html);
  ASSERT_EQ(editor.paragrafos.size(), 151u);
  EXPECT_EQ(editor.paragrafos[149].alinamento, kDereita);
  const std::vector<Tramo>& tramos = editor.paragrafos[150].tramos;
  // 300 runs: an a and a b for each of the 150 levels, since each one sits in a font size
  // different from its neighbours.
  ASSERT_EQ(tramos.size(), 300u);
  for (int i = 1; i <= 150; ++i) {
    EXPECT_EQ(tramos[static_cast<std::size_t>(i - 1)].fonte.tamano, i);
    // After closing font i, the text is in font i - 1 (the editor's 12 at the end).
    EXPECT_EQ(tramos[static_cast<std::size_t>(300 - i)].fonte.tamano, i == 1 ? 12 : i - 1);
  }
}

TEST(Cargarhtml, AlignmentHoldsUntilTheNextParagraphThatNamesOne) {
  const DocumentoRico editor =
      cargar("<p align=\"CENTER\">a<br>b<p>c<p align=\"justify\">d<p align=\"right\">e");
  std::vector<int> alinamentos;
  for (const Paragrafo& p : editor.paragrafos) alinamentos.push_back(p.alinamento);
  EXPECT_EQ(textos(editor), (Linas{"a", "b", "c", "d", "e"}));
  // An unknown value leaves its lines as they were: left.
  EXPECT_EQ(alinamentos, (std::vector<int>{kCentro, kCentro, kCentro, kEsquerda, kDereita}));
}

TEST(Cargarhtml, ParagraphsOfTextsFromElsewhereStayLines) {
  // A closing </p> breaks the line, but an opening <p> right after a break or a close adds none,
  // so "a<br><br><p>b" gives exactly one empty line.
  const std::pair<std::string, Linas> casos[] = {
      {"<p><b>El Sol</b> es.</p><p>A su.</p>", {"El Sol es.", "A su."}},
      {"<p>a</p>", {"a"}},
      {"a</p>b", {"a", "b"}},
      {"a<br></p><p>b", {"a", "b"}},
      {"a<br><br><p>b", {"a", "", "b"}},
  };
  for (const auto& [html, linas] : casos) EXPECT_EQ(textos(cargar(html)), linas) << html;
}

TEST(Cargarhtml, ListItemsAreBulletedParagraphs) {
  // An item opens no line of its own: only its end breaks the line, and
  // an empty item is a line.
  const DocumentoRico editor =
      cargar("<ul><li>uno</li><li></li><li>dous<br>tres</li></ul>fin<li>x</li>y<br><li>z");
  EXPECT_EQ(textos(editor), (Linas{"uno", "", "dous", "tres", "finx", "y", "z"}));
  std::vector<bool> puntos;
  for (const Paragrafo& p : editor.paragrafos) puntos.push_back(p.puntos);
  // Only y, typed after </li> and ended by a <br> outside any item, is unbulleted; finx is
  // bulleted because the item's text joins the line it starts on.
  EXPECT_EQ(puntos, (std::vector<bool>{true, true, true, true, true, false, true}));
}

TEST(Cargarhtml, RefusesATextThatIsNotUtf8AndLeavesTheEditorAlone) {
  DocumentoRico editor = cargar("antes");
  const DocumentoRico antes = editor;
  std::string erro;
  EXPECT_FALSE(
      cargarhtml("a\xFF"
                 "b",
                 editor, erro));
  // On refusal the error text is set and the editor still compares equal to its copy from before
  // the call.
  EXPECT_EQ(erro, "the text is not UTF-8");
  EXPECT_EQ(editor, antes);
}

TEST(Cargarhtml, StartsFromTheEditorsOwnFont) {
  DocumentoRico editor;
  editor.fonte = Fonte{"Verdana", 10, kVermello};
  std::string erro;
  ASSERT_TRUE(cargarhtml("a<b>b</b>", editor, erro));
  // The first run's font is the editor's own font, and <b> only adds bold to it, keeping the face
  // name.
  EXPECT_EQ(editor.paragrafos[0].tramos[0].fonte, editor.fonte);
  EXPECT_EQ(editor.paragrafos[0].tramos[1].fonte.nome, "Verdana");
}

TEST(Tamanofonte, TakesWholeNumbersFromOneTo999) {
  // Only plain digits in the range 1 to 999 parse; a sign, a unit, a fraction, a leading blank or
  // empty text all give nullopt.
  const std::pair<const char*, std::optional<int>> casos[] = {{"12", 12},
                                                              {"1", 1},
                                                              {"999", 999},
                                                              {"0", std::nullopt},
                                                              {"1000", std::nullopt},
                                                              {"", std::nullopt},
                                                              {"12px", std::nullopt},
                                                              {"+1", std::nullopt},
                                                              {"-3", std::nullopt},
                                                              {"1.5", std::nullopt},
                                                              {" 12", std::nullopt}};
  for (const auto& [texto, tamano] : casos) EXPECT_EQ(tamanofonte(texto), tamano) << texto;
}

}  // namespace
}  // namespace tovaru
