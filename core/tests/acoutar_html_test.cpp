/*
 * Tests the HTML side of the page-text limits. acoutarhtml must return a text within its limits
 * byte for byte; past a limit it must return the text's start with the open elements closed and
 * kSinal after them. veces and grella build the long and deep inputs. partirhtml must read a heavy
 * paste as several parts whose text, once semetiquetas strips it, joins back into the original's;
 * each part reopens what was open at its cut, and partirhtml gives nothing where one piece alone
 * passes a limit. palabralongahtml must agree with palabralonga on the HTML that Convert writes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "arquivos_proba.h"
#include "book/novo_libro.h"
#include "bookfile/volcado.h"
#include "richtext/acoutar_html.h"
#include "richtext/acoutar_texto.h"
#include "richtext/convert.h"

namespace tovaru {
namespace {

// n copies of peza one after another; for n of zero or less the loop never runs and the result is
// empty.
std::string veces(std::string_view peza, int n) {
  std::string r;
  for (int i = 0; i < n; ++i) r += peza;
  return r;
}

// A table of filas rows of columnas cells.
std::string grella(int filas, int columnas) {
  // grella(2, 3) gives "<table>", two "<tr>" rows of three "<td>c</td>" cells each, then
  // "</table>".
  return "<table>" + veces("<tr>" + veces("<td>c</td>", columnas) + "</tr>", filas) + "</table>";
}

const std::string kSinal(kSinalCorte);

TEST(Acoutarhtml, TextsWithinTheLimitsAreShownAsTheyAre) {
  // Texts as authors write them, sloppy ones too: what Qt closes by itself
  // must not count as nesting.
  DocumentoRico rico;
  // Forty paragraphs whose first two fields cycle with i % 3 and i % 5 == 0, each holding a plain
  // run and a run in a non-default Fonte whose text holds "&" and "<".
  for (int i = 0; i < 40; ++i) {
    Paragrafo p{i % 3, i % 5 == 0, {}};
    p.tramos.push_back({"Liña " + std::to_string(i) + " ", Fonte{}});
    p.tramos.push_back({"negra & <cursiva>", Fonte{"Verdana", 14, corrgb(200, 0, 0), true, true}});
    rico.paragrafos.push_back(p);
  }
  // Each of these inputs must come back unchanged under the default limits: unclosed paragraphs,
  // items and cells, 3,000 lines, a comment full of "<div>", a word of exactly 10,000 bytes, and a
  // bare "<" and ">".
  for (const std::string& texto : std::initializer_list<std::string>{
           Convert(rico),
           veces("<p align=\"center\"><font face=\"Arial\">Un parágrafo sen pechar ", 300),
           "<ul>" + veces("<li><p>elemento <b>sen</b> pechar", 300) + "</ul>",
           "<dl>" + veces("<dt>termo<dd>definición", 300) + "</dl>",
           "<table border=1>" + veces("<tr><td>a<td><div>b<td><span>c", 200) + "</table>",
           "<table><tr>" + veces("<td><div>celda", 100) + "</table>",
           "<table><thead>" + veces("<tr><td><div>a", 5) + "<tbody>" + veces("<tr><td><div>b", 5) +
               "<tbody><tr><td>" + veces("<div>", 55) + "</table>",
           "<table><thead><tr><th>a<tbody>" + veces("<tr><td>b", 100) + "</table>",
           veces("<p><img src=\"foto.jpg\" width=\"100\"><br><hr></p>", 300),
           veces("<br/><div/><span/>", 300) + "x",
           veces("<img src=\"foto.jpg\"> ", 100),
           veces("palabra<br>", 3000),
           "<!--" + veces("<div>", 500) + "-->fin",
           veces("<b><div>a</b>", 500),
           grella(8, 8) + grella(3, 3),
           "<table><tr><td>" + grella(2, 2) + "</td></tr></table>",
           "Unha palabra <moi> longa: " + std::string(10000, 'x'),
           std::string("<font size=\"3\">sen peche"),
           std::string("a < b e c > d"),
       })
    EXPECT_EQ(acoutarhtml(texto), texto) << texto.substr(0, 120);
}

TEST(Acoutarhtml, TheSampleBookShowsWhole) {
  Libro libro;
  inicializar(libro, Cartafoles{});
  // Every page text of the sample book loaded from TOVARU_EXAMPLES_DIR must pass unchanged.
  cargarvolcado(ler(std::filesystem::path(TOVARU_EXAMPLES_DIR) / "mostra" / "mostra.volcado"),
                libro);
  for (const auto& textos : libro.textospax)
    for (const std::string& texto : textos) EXPECT_EQ(acoutarhtml(texto), texto);
}

TEST(Acoutarhtml, ShowsTheStartClosedWhereALimitIsPassed) {
  struct Caso {
    const char* que;
    std::string texto;
    LimitesHtml limites;
    std::string visto;
  };
  // With fondo = 3, three elements may be open at once: in the first case the text ends at the
  // fourth "<div>", the three kept are closed in reverse order, and kSinal follows.
  const LimitesHtml fondo3{.fondo = 3};
  // "ñ" is two bytes in UTF-8, so "ññ" (4) fits custo = 5 and "ñññ" (6) does not; "unha dúas" is
  // 10 bytes, and adding " tres" makes 15, past 12, so the cut falls at the last blank.
  for (const Caso& c : {
           Caso{"nesting", "<div><div><div><div>x</div></div></div></div>", fondo3,
                "<div><div><div></div></div></div>" + kSinal},
           Caso{"end tags in lower case", "<DIV><Div><div><dIv>x", fondo3,
                "<DIV><Div><div></div></div></div>" + kSinal},
           Caso{"an end tag closes what is open inside", "<b><i><u></b><b><i><u><s>x", fondo3,
                "<b><i><u></b><b><i><u></u></i></b>" + kSinal},
           Caso{"a quoted value is inside the tag", "<b t='><i><u>'><b t=\"<i>\">x", fondo3,
                "<b t='><i><u>'><b t=\"<i>\">x"},
           Caso{"a quote inside a word opens no value", "<b t=x'><i>'><u><s>", fondo3,
                "<b t=x'><i>'><u></u></i></b>" + kSinal},
           Caso{"blanks before the name", "< b>< b>< b>< b>x", fondo3,
                "< b>< b>< b></b></b></b>" + kSinal},
           Caso{"a paragraph closes through unclosed fonts, not through a div",
                "<p><font>a<p><div><p><font><p>b", fondo3,
                "<p><font>a<p><div><p></p></div></p>" + kSinal},
           Caso{"tables inside tables",
                "<table><tr><td><table><tr><td><table><tr><td>x",
                {.taboas = 2},
                "<table><tr><td><table><tr><td></td></tr></table></td></tr></table>" + kSinal},
           Caso{"no end tag for what names no element",
                "<\"b>x<i>y",
                {.fondo = 1},
                "<\"b>x" + kSinal},
           Caso{"a text is cut at its last blank",
                "unha dúas tres",
                {.custo = 12},
                "unha dúas" + kSinal},
           Caso{"never inside a character", "ñññññ", {.custo = 5}, "ññ" + kSinal},
           Caso{"never inside a reference", "abc&amp;def", {.custo = 7}, "abc" + kSinal},
           Caso{"a tag is kept whole or left out", "<b>texto</b>", {.custo = 10}, kSinal},
           Caso{"a long word", "curta longuísima", {.palabra = 6}, "curta" + kSinal},
           Caso{"a cell spanning a huge grid",
                "<table><tr><td colspan=\"100000\">x</td></tr></table>",
                {},
                "<table><tr></tr></table>" + kSinal},
       })
    EXPECT_EQ(acoutarhtml(c.texto, c.limites), c.visto) << c.que;
}

// The texts that held the window for minutes show their start, small.
TEST(Acoutarhtml, HeavyTextsShowTheirStart) {
  struct Caso {
    const char* que;
    std::string texto;
    std::string inicio;
  };
  // 150,000 spans, each with its own six-digit colour, make a text of several megabytes in which
  // the format changes at every word.
  std::string spans;
  for (int i = 0; i < 150000; ++i)
    spans += "<span style=\"color:#" + std::to_string(100000 + i % 800000) + "\">palabra " +
             std::to_string(i) + "</span> ";
  for (const Caso& c : {
           // The expected starts are the least that must survive: 64 nested divs, 32 levels of
           // "<ul><li>", the first kilobyte of spans, a full first row of 500 cells, and 10,000
           // bytes of the megabyte word.
           Caso{"50,000 nested divs", veces("<div>", 50000) + "texto" + veces("</div>", 50000),
                veces("<div>", 64)},
           Caso{"20,000 nested lists", veces("<ul><li>", 20000) + "x", veces("<ul><li>", 32)},
           Caso{"150,000 spans", spans, spans.substr(0, 1000)},
           Caso{"a 500 by 500 table",
                "<table><tr>" + veces("<td>a</td>", 500) + "</tr>" +
                    veces("<tr><td>b</td></tr>", 500),
                "<table><tr>" + veces("<td>a</td>", 500) + "</tr><tr><td>b</td></tr>"},
           Caso{"rows spanning down",
                "<table>" + veces("<tr><td rowspan=\"1000\">x</td></tr>", 300),
                "<table><tr><td rowspan=\"1000\">x</td></tr>"},
           Caso{"rows with no table",
                "<tr>" + veces("<td>a</td>", 300) + "</tr>" + veces("<tr><td>b</td></tr>", 300),
                "<tr>" + veces("<td>a</td>", 300) + "</tr><tr><td>b</td></tr>"},
           Caso{"a grid in nested tables", veces("<table><tr><td>", 5) + grella(40, 40),
                veces("<table><tr><td>", 5) + "<table><tr><td>c</td>"},
           Caso{"a megabyte word", std::string(1 << 20, 'a'), std::string(10000, 'a')},
           Caso{"pictures in a line", veces("<img src=\"a.png\">", 20000), "<img src=\"a.png\">"},
       }) {
    // Each heavy text must keep at least its expected start, end with kSinal and come out under
    // 300 KiB.
    const std::string visto = acoutarhtml(c.texto);
    EXPECT_TRUE(visto.starts_with(c.inicio)) << c.que;
    EXPECT_TRUE(visto.ends_with(kSinal)) << c.que;
    EXPECT_LT(visto.size(), 300 * 1024) << c.que;
  }
}

// Qt lays out pictures side by side in a line, and the items of one list,
// in time that grows with the square of their number: 4,000 pictures take
// it seconds, 1,000 a tenth of one.
TEST(Acoutarhtml, FewEnoughPicturesInALineAndItemsInAList) {
  struct Caso {
    std::string texto;
    std::string_view peza;
    std::size_t maximo;
  };
  for (const Caso& c : {
           // Of 20,000 pictures in one line at most 1,500 may remain, and of 100,000 list items at
           // most 5,000; at least one of each must remain.
           Caso{veces("<img src=\"a.png\"> ", 20000), "<img", 1500},
           Caso{"<ul>" + veces("<li>a</li>", 100000), "<li>", 5000},
       }) {
    const std::string visto = acoutarhtml(c.texto);
    std::size_t n = 0;
    for (std::size_t i = visto.find(c.peza); i != std::string::npos; i = visto.find(c.peza, i + 1))
      ++n;
    EXPECT_LE(n, c.maximo) << c.peza;
    EXPECT_GT(n, 0u) << c.peza;
  }
}

// A text without its tags and marks: what the reader shows of it.
std::string semetiquetas(std::string_view texto) {
  // Drops each byte from "<" up to the next ">", and any ">" standing alone, then each
  // kMarcaParte; character references stay as written, so the parts must keep them whole to
  // compare equal.
  std::string r;
  bool etiqueta = false;
  for (const char c : texto) {
    if (c == '<' || c == '>')
      etiqueta = c == '<';
    else if (!etiqueta)
      r += c;
  }
  for (std::size_t i = r.find(kMarcaParte); i != std::string::npos; i = r.find(kMarcaParte, i))
    r.erase(i, kMarcaParte.size());
  return r;
}

// A paste too heavy for the reader at once is read in parts, each small
// and all of them together holding its text once; each part opens again,
// as written, the elements open where the part before was cut, and marks
// a cut inside a line on both sides.
TEST(Partirhtml, PartsWithinTheLimitsOpenAgainWhatIsOpen) {
  const std::string marca(kMarcaParte);
  std::string spans;
  for (int i = 0; i < 20000; ++i)
    spans += "<span style=\"color:#" + std::to_string(100000 + i) + "\">palabra</span> ";
  // Six pastes too heavy to read at once: a 300,000-byte word, 100,000 words, 20,000 coloured
  // spans, a 200 by 200 grid, 20,000 list items and 40,000 paragraphs under 60 divs.
  for (const std::string& texto :
       {std::string(300'000, 'a'), veces("palabra ", 100'000), spans, grella(200, 200),
        "<ul>" + veces("<li>elemento</li>", 20'000) + "</ul>",
        veces("<div>", 60) + veces("<p>parágrafo &amp; máis</p>", 40'000)}) {
    const auto partes = partirhtml(texto);
    ASSERT_TRUE(partes) << texto.substr(0, 80);
    EXPECT_GT(partes->size(), 1u) << texto.substr(0, 80);
    std::string xunto;
    for (const std::string& parte : *partes) {
      EXPECT_LT(parte.size(), 260 * 1024) << texto.substr(0, 80);
      xunto += parte;
    }
    // The comparison sits inside EXPECT_TRUE so that a failure does not print both texts, which
    // run to hundreds of kilobytes.
    EXPECT_TRUE(semetiquetas(xunto) == semetiquetas(texto)) << texto.substr(0, 80);
  }
  const std::string pequeno = "<p>Unha <b>páxina</b></p>";
  EXPECT_EQ(partirhtml(pequeno), std::vector<std::string>{pequeno});

  // With custo = 60 the line is cut twice. Each part reopens "<p align=center><b>" as written; a
  // part cut inside the line ends with the mark before its closing tags, and the next part starts
  // with the mark before the blank it kept.
  EXPECT_EQ(partirhtml("<p align=center><b>unha dúas tres", {.custo = 60}),
            (std::vector<std::string>{"<p align=center><b>unha" + marca + "</b></p>",
                                      "<p align=center><b>" + marca + " dúas" + marca + "</b></p>",
                                      "<p align=center><b>" + marca + " tres"}));
  // Between the rows of a table, or the items of a list, no line is cut.
  EXPECT_EQ(
      partirhtml("<table border=1><tr><td>a</td></tr><tr><td>b</td></tr></table>", {.custo = 400}),
      (std::vector<std::string>{"<table border=1><tr><td>a</td></tr></table>",
                                "<table border=1><tr><td>b</td></tr></table>"}));
  EXPECT_EQ(partirhtml("<ul><li>a</li><li>b</li>", {.custo = 150}),
            (std::vector<std::string>{"<ul><li>a</li></ul>", "<ul><li>b</li>"}));
}

// What passes a limit even in a part of its own cannot be read in parts.
TEST(Partirhtml, NothingWhereAPiecePassesALimitAlone) {
  // partirhtml gives nothing for each of these: 65 nested divs, 7 nested tables, a 300,000-byte
  // attribute value, and a cell spanning 100,000 columns.
  for (const std::string& texto : {
           veces("<div>", 65) + "x",
           veces("<table><tr><td>", 7) + "x",
           "<p style=\"" + std::string(300'000, 'x') + "\">a</p>",
           std::string("<table><tr><td colspan=\"100000\">x</td></tr></table>"),
       })
    EXPECT_FALSE(partirhtml(texto)) << texto.substr(0, 80);
}

// A word as the viewer weighs it: its letters, and each place inside it
// where the format changes, however many tags stand there.
TEST(Palabralongahtml, WeighsLettersAndChangesOfFormatInsideAWord) {
  // Two halves of 6,000 bytes make 12,000, which passes the 10,000 limit only when the halves are
  // read as one word.
  const std::string metade(6000, 'x');
  struct Caso {
    const char* que;
    std::string texto;
    bool longa;
  };
  for (const Caso& c : {
           // Weighed as PesoPalabras weighs, against 10,000 squared: 2,000 one-letter runs give
           // 2,000 × (2,000 + 64 × 1,999) ≈ 2.6 × 10^8, so the word is long; 600 runs give ≈ 2.3 ×
           // 10^7, so it is not. The first "<b>" starts the word and adds no weight.
           Caso{"a plain word at the limit", "a " + std::string(10'000, 'x'), false},
           Caso{"a plain word past it", "a " + std::string(10'001, 'x'), true},
           Caso{"a word of 2,000 runs of bold", veces("<b>a</b>b", 1000), true},
           Caso{"a word of 600 runs of bold", veces("<b>a</b>b", 300), false},
           Caso{"words, every other in bold", veces("<b>palabra</b> palabra ", 5000), false},
           Caso{"tags together change the format once",
                veces("<font color=\"red\"><b>a</b></font><font><i>b</i></font>", 400), false},
           Caso{"a word runs on through a font", metade + "<font color=\"red\">" + metade, true},
           Caso{"and through a comment", metade + "<!-- -->" + metade, true},
           Caso{"a paragraph ends it", "<p>" + metade + "</p><p>" + metade + "</p>", false},
           Caso{"a line break ends it", metade + "<br>" + metade, false},
           Caso{"a picture ends it", metade + "<img src=\"a.png\">" + metade, false},
       })
    EXPECT_EQ(palabralongahtml(c.texto), c.longa) << c.que;
}

// The viewer wraps a page text anywhere exactly when the rich-text editor
// wraps it anywhere: the same word of runs, about the limit, weighs the
// same in the editor's document and in the HTML it writes.
TEST(Palabralongahtml, TheViewerAndTheEditorFollowOneRule) {
  // 1,241 is the first count past the limit: 1,240 × (1,240 + 64 × 1,239) = 99,864,640 stays under
  // 10^8, while 1,241 × (1,241 + 64 × 1,240) = 100,025,841 passes it.
  for (const std::size_t tramos : {1240, 1241}) {
    DocumentoRico rico;
    Paragrafo& p = rico.paragrafos.emplace_back();
    p.tramos.push_back({"Unha ", rico.fonte});
    for (std::size_t i = 0; i < tramos; ++i) {
      p.tramos.push_back({"a", rico.fonte});
      p.tramos.back().fonte.negra = i % 2 == 0;
    }
    // The copied paragraph does not add to the weight, because a paragraph ends a word.
    rico.paragrafos.push_back(rico.paragrafos.front());
    EXPECT_EQ(palabralonga(rico), tramos == 1241) << tramos;
    EXPECT_EQ(palabralongahtml(Convert(rico)), palabralonga(rico)) << tramos;
  }
}

}  // namespace
}  // namespace tovaru
