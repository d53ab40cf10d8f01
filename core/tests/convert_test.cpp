/*
 * Tests Convert, which writes a DocumentoRico as HTML, first against exact expected strings and
 * then together with cargarhtml, which reads HTML back into a document. A document Convert wrote
 * must read back to the same paragraphs. HTML from elsewhere must reach a fixed point after one
 * read and write. memodehtml, which shows the HTML in a source editor, and cambiarcaracteres,
 * which turns that text back, must leave the page as it shows.
 */
#include <gtest/gtest.h>

#include <string>

#include "richtext/cargarhtml.h"
#include "richtext/convert.h"
#include "richtext/memo_html.h"
#include "text/codigos_html.h"

namespace tovaru {
namespace {

// The opening font tag every expected string uses for a default Fonte: black, Arial, size 12.
const std::string kFonte = "<font color=\"#000000\" face=\"Arial\" size=\"12\">";
// The left-aligned paragraph opening, with the CRLF line ends Convert writes around it.
const std::string kAbreEsquerda = "\r\n<p align=\"left\">\r\n";

Fonte negra() {
  Fonte f;
  f.negra = true;
  return f;
}

// With the defaults, a paragraph is left-aligned and has no bullet.
Paragrafo paragrafo(std::vector<Tramo> tramos, int alinamento = kEsquerda, bool puntos = false) {
  return Paragrafo{alinamento, puntos, std::move(tramos)};
}

DocumentoRico documento(std::vector<Paragrafo> paragrafos) {
  return DocumentoRico{Fonte{}, std::move(paragrafos)};
}

// A failed read is reported with cargarhtml's error message, and the document is still returned so
// the caller's comparisons also run.
DocumentoRico cargar(const std::string& html) {
  DocumentoRico editor;
  std::string erro;
  EXPECT_TRUE(cargarhtml(html, editor, erro)) << erro;
  return editor;
}

TEST(Convert, WritesTheExactHtmlOfEachFormat) {
  Fonte verdana{"Verdana", 14, corrgb(255, 0, 0), true, false, false};
  Fonte todos{"Times New Roman", 8, corrgb(0, 0, 255), true, true, true};
  struct Caso {
    const char* nome;
    DocumentoRico documento;
    std::string html;
  };
  // The cases show a few rules. Lines that share an alignment join inside one <p> with "<br>\r\n".
  // Bold is closed before each line end and reopened after it. A non-default font closes the base
  // font tag, and the base tag is reopened afterwards. A plain line after bullets starts a new
  // <p>. The NUL in the length-7 string is left out, and the other characters XML forbids become
  // numeric references.
  const Caso casos[] = {
      {"empty editor", DocumentoRico{}, kAbreEsquerda + kFonte + "</font></p>\r\n"},
      {"bold inside a word",
       documento({paragrafo({{"Ho", Fonte{}}, {"l", negra()}, {"a", Fonte{}}})}),
       kAbreEsquerda + kFonte + "Ho<b>l</b>a</font></p>\r\n"},
      {"alignment",
       documento({paragrafo({{"A", Fonte{}}}), paragrafo({{"B", Fonte{}}}, kCentro),
                  paragrafo({{"C", Fonte{}}}, kDereita)}),
       kAbreEsquerda + kFonte + "A<br>\r\n</font></p>\r\n<p align=\"center\">\r\n" + kFonte +
           "B<br>\r\n</font></p>\r\n<p align=\"right\">\r\n" + kFonte + "C</font></p>\r\n"},
      {"one bullet", documento({paragrafo({{"uno", Fonte{}}}, kEsquerda, true)}),
       kAbreEsquerda + kFonte + "<li>uno</li></font></p>\r\n"},
      {"bullets then a plain line",
       documento({paragrafo({{"uno", Fonte{}}}, kEsquerda, true),
                  paragrafo({{"dous", Fonte{}}}, kEsquerda, true), paragrafo({{"tres", Fonte{}}})}),
       kAbreEsquerda + kFonte + "<li>uno</li>\r\n<li>dous</li>\r\n</font></p>" + kAbreEsquerda +
           kFonte + "tres</font></p>\r\n"},
      {"fonts",
       documento({paragrafo({{"a", Fonte{}}, {"b", verdana}, {"c", todos}, {"d", Fonte{}}})}),
       kAbreEsquerda + kFonte +
           "a</font><font color=\"#FF0000\" face=\"Verdana\" size=\"14\"><b>b" +
           "</b></font><font color=\"#0000FF\" face=\"Times New Roman\" size=\"8\"><b><i><u>c" +
           "</u></i></b></font>" + kFonte + "d</font></p>\r\n"},
      {"styles closed at each line end",
       documento({paragrafo({{"a", negra()}}), paragrafo({{"b", negra()}})}),
       kAbreEsquerda + kFonte + "<b>a</b><br>\r\n<b>b</b></font></p>\r\n"},
      {"a bullet that starts bold",
       documento({paragrafo({{"uno", Fonte{}}}, kEsquerda, true),
                  paragrafo({{"dous", negra()}}, kEsquerda, true)}),
       kAbreEsquerda + kFonte + "<li>uno</li>\r\n<li><b>dous</b></li></font></p>\r\n"},
      {"markup characters", documento({paragrafo({{"a<b & c>\"d\"", Fonte{}}})}),
       kAbreEsquerda + kFonte + "a&lt;b &amp; c&gt;\"d\"</font></p>\r\n"},
      {"empty lines", documento({paragrafo({}), paragrafo({{"x", Fonte{}}}), paragrafo({})}),
       kAbreEsquerda + kFonte + "<br>\r\nx<br>\r\n</font></p>\r\n"},
      // An empty line is written with its bullet and alignment, as any other.
      {"an empty bulleted line",
       documento({paragrafo({{"uno", Fonte{}}}, kEsquerda, true), paragrafo({}, kEsquerda, true)}),
       kAbreEsquerda + kFonte + "<li>uno</li>\r\n<li></li></font></p>\r\n"},
      {"an empty line after a bulleted one",
       documento({paragrafo({{"uno", Fonte{}}}, kEsquerda, true), paragrafo({}, kCentro)}),
       kAbreEsquerda + kFonte + "<li>uno</li>\r\n</font></p>\r\n<p align=\"center\">\r\n" + kFonte +
           "</font></p>\r\n"},
      {"characters XML does not allow",
       documento({paragrafo({{std::string("a\x01\x1F\0\xEF\xBF\xBF", 7), Fonte{}}})}),
       kAbreEsquerda + kFonte + "a&#1;&#31;&#65535;</font></p>\r\n"},
  };
  // The case name goes with each failure, since one loop covers every format.
  for (const Caso& c : casos) EXPECT_EQ(Convert(c.documento), c.html) << c.nome;
}

// Documents whose HTML, read back, gives the same document and so the
// same HTML again.
std::vector<std::pair<std::string, DocumentoRico>> documentos() {
  // Between them these two fonts differ from the default in every attribute, so each tag and style
  // is exercised.
  Fonte vermella{"Verdana", 20, corrgb(255, 0, 0), true, false, false};
  Fonte azul{"Times New Roman", 8, corrgb(0, 0, 255), false, true, true};
  std::vector<std::pair<std::string, DocumentoRico>> d;
  // Text that already looks like markup or an entity reference, and a non-breaking space, must
  // survive as literal text.
  d.push_back({"markup characters and references",
               documento({paragrafo({{"1 < 2 & 3 > \"0\" &amp; &lt;b&gt; a\xC2\xA0"
                                      "b",
                                      Fonte{}}})})});
  d.push_back(
      {"nested fonts",
       documento(
           {paragrafo(
                {{"a", Fonte{}}, {"b", vermella}, {"c", azul}, {"d", negra()}, {"e", Fonte{}}}),
            paragrafo({{"f", azul}}, kCentro)})});
  d.push_back(
      {"bullets, alignment and empty lines",
       documento({paragrafo({{"t", vermella}}, kCentro), paragrafo({{"uno", azul}}, kCentro, true),
                  paragrafo({{"dous", negra()}}, kCentro, true), paragrafo({}, kCentro),
                  paragrafo({{"fin", Fonte{}}}, kDereita)})});
  d.push_back(
      {"empty lines with bullets and alignments",
       documento({paragrafo({}, kEsquerda, true), paragrafo({{"uno", azul}}, kEsquerda, true),
                  paragrafo({}, kEsquerda, true), paragrafo({}, kEsquerda, true),
                  paragrafo({{"dous", vermella}}, kEsquerda, true), paragrafo({}, kCentro),
                  paragrafo({}, kDereita), paragrafo({{"tres", Fonte{}}}),
                  paragrafo({}, kEsquerda, true), paragrafo({})})});
  d.push_back({"link and image codes",
               documento({paragrafo({{"[[http://a.b/?x=1&y=2][ver]] {{foto.png}}", Fonte{}}})})});
  // 150 lines cycle through sizes 8 to 14 and bold on every third line. The alignment value i / 10
  // % 3 changes every ten lines, and every fourth line has a bullet. For example, i = 25 gives
  // size 12, not bold, alignment value 2 and a bullet.
  DocumentoRico longo;
  for (int i = 0; i < 150; ++i) {
    Fonte f;
    f.tamano = 8 + i % 7;
    f.negra = i % 3 == 0;
    longo.paragrafos.push_back(
        paragrafo({{"liña " + std::to_string(i), f}}, i / 10 % 3, i % 4 == 1));
  }
  d.push_back({"150 paragraphs", longo});
  return d;
}

TEST(Convert, ReadingWhatItWroteGivesTheSameDocumentAndHtml) {
  for (const auto& [nome, documento] : documentos()) {
    const std::string html = Convert(documento);
    const DocumentoRico lido = cargar(html);
    // Only the paragraphs are compared, not the document's base Fonte.
    EXPECT_EQ(lido.paragrafos, documento.paragrafos) << nome;
    // Writing the read-back document again must give the very same HTML, not just equivalent HTML.
    EXPECT_EQ(Convert(lido), html) << nome;
  }
}

// Foreign HTML is not expected to survive as written; only its first conversion must reproduce
// itself when read and written again. The NUL case is built with an explicit length of 25 so that
// the embedded NULs are not cut off at the first one.
TEST(Convert, HtmlFromElsewhereSettlesAfterOneReading) {
  const std::string textos[] = {
      "<p align=justify>Un <font color=\"red\" size=\"12px\">texto</font> con "
      "<strong>negra</strong><br/>e <a href=\"x\">liga</a> &eacute; &copy; &#233; &#x41;</p>",
      "<ul>\n  <li>a</li>\n  <li><b>b</b></li>\n</ul>\nfin",
      "<h1>T</h1><p align=\"center\">x<p>y<br><br>",
      "<font face='Times New Roman' color=#00ff00><i>T</font> sen pechar",
      "<b>a<font color=\"#00FF00\"",
      "texto &amp;amp; &lt;b&gt; sen etiquetas",
      // An item still open when a paragraph starts at the end.
      "<li>y</font>9<p>",
      "<b><li>y</b>9<p>",
      // NUL, in a text and in a value, is no character of it.
      std::string("<i>9<p>\0\0<font face=\"\0\">x", 25),
  };
  for (const std::string& texto : textos) {
    const std::string html = Convert(cargar(texto));
    EXPECT_EQ(Convert(cargar(html)), html) << texto;
  }
}

// A "<br>" becomes "\n", and a line end right after it (CRLF, LF or CR) goes with it. Every other
// line end is the HTML's own and is removed, so "\r\n<p>\r\nx\r\n" shows as "<p>x". Only the exact
// lowercase "<br>" counts as a break.
TEST(Memodehtml, ShowsBreaksAsLinesAndLeavesOutTheHtmlsOwnLineEnds) {
  const std::pair<std::string, std::string> casos[] = {
      {"a<br>b", "a\nb"},
      {"a<br>\r\nb<br>\nc<br>\rd", "a\nb\nc\nd"},
      {"a<br>\r\n\r\nb", "a\nb"},
      {"\r\n<p>\r\nx\r\n", "<p>x"},
      {"a<BR>b<br/>c", "a<BR>b<br/>c"},
      {"<br><br>", "\n\n"},
  };
  for (const auto& [html, memo] : casos) EXPECT_EQ(memodehtml(html), memo) << html;
}

// Applying the editor untouched must load the original paragraphs. A second show-and-apply round
// must leave the applied text unchanged.
TEST(Memodehtml, ApplyingTheSourceEditorUntouchedKeepsThePageAsItShows) {
  for (const auto& [nome, documento] : documentos()) {
    const std::string html = Convert(documento);
    const std::string aplicado = cambiarcaracteres(memodehtml(html));
    EXPECT_EQ(cargar(aplicado).paragrafos, documento.paragrafos) << nome;
    EXPECT_EQ(cambiarcaracteres(memodehtml(aplicado)), aplicado) << nome;
  }
  // Two lines typed into an empty text.
  EXPECT_EQ(cambiarcaracteres("uno\ndous"), "<font size=\"12\">uno<br>dous</font>");
}

}  // namespace
}  // namespace tovaru
