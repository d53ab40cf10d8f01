/*
 * Checks the HTML pieces of the export. creacontidocl and creacontidohtml turn a media file name
 * into an image, video or flash element, with the name reduced to its published form and escaped
 * for its attribute. crearplantilla lays out text and media by a shape number. fragmentopaxina
 * builds a page's markup but moves each author text into a separate list, leaving only a box that
 * points at it by data-texto index. textoshtml5 then writes each page's markup and texts as one
 * JSON object, escaped so no text can end the script that holds it.
 */
#include <gtest/gtest.h>

#include "publish/exportar_html5.h"
#include "publish/fragmentos.h"
#include "text/texto.h"

namespace tovaru {
namespace {

using namespace std::string_literals;

// Shared by every case: published addresses under "rec".
const Enderezos kRec{true, "rec", nullptr};

// The cl form puts the class on the media element itself; the html form wraps it in a div
// positioned by left and top. Extensions match regardless of case (".JPG"), mp4 gets the x-vi
// wrapper, and a .txt name gives empty strings from both.
TEST(Fragmentos, MediaElements) {
  struct Caso {
    const char* nome;
    const char* cl;
    const char* html;
  } casos[] = {
      {"/a/f.JPG", "<img src=\"rec/f.JPG\" class=\"x-im\" title=\"alt\">",
       " <div class=\"x-im\" style=\"left:10px ;top:20px ;\"><img src=\"rec/f.JPG\" "
       "title=\"alt\"></div>"},
      {"/a/f.jpeg", "<img src=\"rec/f.jpeg\" class=\"x-im\" title=\"alt\">",
       " <div class=\"x-im\" style=\"left:10px ;top:20px ;\"><img src=\"rec/f.jpeg\" "
       "title=\"alt\"></div>"},
      {"/a/v.mp4",
       "<video width=\"100%\" height=\"100%\" controls  src=\"rec/v.mp4\" class=\"x-im\" "
       ">alt</video>",
       " <div class=\"x-vi\" style=\"left:10px ;top:20px ;\"><video width=\"100%\" height=\"100%\" "
       "controls  src=\"rec/v.mp4\">alt</video></div>"},
      {"/a/a.swf",
       "<div class=\"x-sw\" style=\"left:10px ;top:20px ;\">  <object data=\"rec/a.swf\" "
       "type=\"application/x-shockwave-flash\" width=\"100%\" height=\"100%\"><embed "
       "src=\"rec/a.swf\" type=\"application/x-shockwave-flash\" width=\"100%\" "
       "height=\"100%\"/></object></div>",
       " <div class=\"x-sw\" style=\"left:10px ;top:20px ;\">  <object data=\"rec/a.swf\" "
       "type=\"application/x-shockwave-flash\" width=\"100%\" height=\"100%\"><embed "
       "src=\"rec/a.swf\" type=\"application/x-shockwave-flash\" width=\"100%\" "
       "height=\"100%\"/></object></div>"},
      // The address carries the replacements of every page column, as in the JSON.
      {"C:\\fotos\\l'auga.png", "<img src=\"rec/l&#39;auga.png\" class=\"x-im\" title=\"alt\">",
       " <div class=\"x-im\" style=\"left:10px ;top:20px ;\"><img src=\"rec/l&#39;auga.png\" "
       "title=\"alt\"></div>"},
      {"/a/t.txt", "", ""},
  };
  for (const auto& caso : casos) {
    // "x" is the class prefix, seen as "x-im", "x-vi" and "x-sw" in the expected markup.
    EXPECT_EQ(creacontidocl(caso.nome, "alt", "10", "20", kRec, "x"), caso.cl) << caso.nome;
    EXPECT_EQ(creacontidohtml(caso.nome, "alt", "10", "20", kRec, "x"), caso.html) << caso.nome;
  }
}

// A name's characters stay the name's: the element is the one a plain name
// gives, with the name escaped for the attribute it stands in, so the
// browser reads the name back whole.
TEST(Fragmentos, NamesAreEscapedForTheAttribute) {
  const struct {
    const char* nome;
    const char* atributo;
  } casos[] = {
      {"sol&para", "sol&amp;para"},
      {"a&amp;b", "a&amp;amp;b"},
      {"x\"><b>y", "x&quot;&gt;&lt;b&gt;y"},
      {"a'b", "a&#39;b"},
      // The player reads "&#39;" back as "'", and "&amp;#39;" as "&#39;".
      {"a&#39;b", "a&amp;amp;#39;b"},
      {"a<b", "a&lt;b"},
      {"a#b?c%41", "a#b?c%41"},
      {"mi foto ó", "mi_foto__o"},
  };
  // Each escaped name is checked against the element a plain "f" gives with the same extension,
  // with "rec/f" plus the extension replaced by the expected attribute text. Any other difference
  // in the element fails the case, for images, videos and flash alike.
  for (const char* ext : {".png", ".webm", ".swf"}) {
    for (const auto& caso : casos) {
      const auto substituido = [&](const std::string& html) {
        return Cambia(html, std::string("rec/f") + ext, std::string("rec/") + caso.atributo + ext);
      };
      const std::string nome = std::string("/a/") + caso.nome + ext;
      EXPECT_EQ(creacontidocl(nome, "alt", "1", "2", kRec, "x"),
                substituido(creacontidocl(std::string("/a/f") + ext, "alt", "1", "2", kRec, "x")))
          << nome;
      EXPECT_EQ(creacontidohtml(nome, "alt", "1", "2", kRec, "x"),
                substituido(creacontidohtml(std::string("/a/f") + ext, "alt", "1", "2", kRec, "x")))
          << nome;
    }
  }
}

// Only the offsets given are written. With neither, there is no style attribute at all, only the
// space before ">".
TEST(Fragmentos, PositionWithOneOffsetIsStillClosed) {
  EXPECT_EQ(creacontidohtml("/a/f.png", "", "10", "", kRec, "x"),
            " <div class=\"x-im\" style=\"left:10px ;\"><img src=\"rec/f.png\" ></div>");
  EXPECT_EQ(creacontidohtml("/a/f.png", "", "", "20", kRec, "x"),
            " <div class=\"x-im\" style=\"top:20px ;\"><img src=\"rec/f.png\" ></div>");
  EXPECT_EQ(creacontidohtml("/a/f.png", "", "", "", kRec, "x"),
            " <div class=\"x-im\" ><img src=\"rec/f.png\" ></div>");
}

using Textos = std::vector<std::string>;

// "0" in data-texto indexes html.textos. Text without media takes the z5t box, media without text
// the z5m box, shape 1 puts media then text (z2), and shape 3 puts text then media (z4).
TEST(Fragmentos, TemplatePageShapes) {
  const auto plantilla = [](const char* texto, const char* media, const char* forma) {
    HtmlPaxina html;
    const std::string marcado = crearplantilla(html, texto, media, "", forma, kRec);
    return std::pair{marcado, html.textos};
  };
  EXPECT_EQ(plantilla("T", "", "0"),
            std::pair("<div class=\"clplan-z5t\" data-texto=\"0\" ></div>"s, Textos{"T"}));
  EXPECT_EQ(plantilla("", "/a/i.png", "0"),
            std::pair("<div class=\"clplan-z5m\" ><img src=\"rec/i.png\" class=\"clplan-im\" ></div>"s,
                      Textos{}));
  EXPECT_EQ(plantilla("T", "/a/i.png", "1"),
            std::pair("<div class=\"clplan-z2m\"><img src=\"rec/i.png\" class=\"clplan-im\" ></div>"
                      "<div class=\"clplan-z2t\" data-texto=\"0\"></div>"s,
                      Textos{"T"}));
  // The shape values after this include overflowing, signed-limit, non-numeric and empty strings.
  // Each must fall back to the z1 media-then-text layout.
  EXPECT_EQ(plantilla("T", "/a/i.png", "3"),
            std::pair("<div class=\"clplan-z4t\" data-texto=\"0\" ></div>"
                      "<div class=\"clplan-z4m\"><img src=\"rec/i.png\" class=\"clplan-im\" ></div>"s,
                      Textos{"T"}));
  // Any other shape is shape 0.
  for (const char* forma :
       {"4", "-1", "2147483647", "-2147483648", "999999999", "100000000000000000000000", "2x", ""})
    EXPECT_EQ(plantilla("T", "/a/i.png", forma),
              std::pair("<div class=\"clplan-z1m\"><img src=\"rec/i.png\" class=\"clplan-im\" ></div>"
                        "<div class=\"clplan-z1t\" data-texto=\"0\"></div>"s,
                        Textos{"T"}))
        << forma;
}

// Page type 2 gets a text page (cltexto). The alt text in column 33 is escaped into the title.
// Values that are not plain numbers or colours are dropped whole: the left offset in 28 and the
// background colour in 18 both carry an attribute break. The top "1e9" in 9 is dropped while
// "-4.5" in 10 is kept as the height.
TEST(Fragmentos, PlainTextsCannotBecomeMarkup) {
  paxina p{};
  p[14] = "/a/f.png";
  p[33] = "\"><script>x()</script>";
  p[28] = "1px;\" onclick=\"x()";
  p[29] = "20";
  p[8] = "3";
  p[9] = "1e9";
  p[10] = "-4.5";
  p[30] = "1";
  p[18] = "f00;\" onclick=\"x()";
  p[19] = "00FF00";
  std::array<std::string, kTextos + 1> textos{};
  textos[1] = "t";
  EXPECT_EQ(fragmentopaxina(2, p, p, textos, kRec).marcado,
            " <div class=\"cltexto-b\"> <div class=\"cltexto-im\" style=\"top:20px ;\"><img "
            "src=\"rec/f.png\" title=\"&quot;&gt;&lt;script&gt;x()&lt;/script&gt;\"></div>"
            "<div class=\"cltexto-tx\" style=\"position:absolute;left:3px ;height:-4.5px "
            ";color:#00FF00 ;\" data-texto=\"0\"></div></div>");

  paxina menu{};
  // A tab caption is escaped as text of its link, so the tag in column 7 shows as "&lt;img".
  menu[7] = "<img src=x onerror=y()>";
  EXPECT_EQ(fragmentopaxina(15, menu, menu, textos, kRec).marcado,
            "<div  class=\"clmenu-base\"><ul class=\"clmenu-tab\"><li>  <a href=\"javascript:;\" "
            "class=\"clmenu-bottab\">&lt;img src=x onerror=y()&gt;</a><div "
            "class=\"clmenu-contenttab\" data-texto=\"0\"></div></li></ul></div>");
}

// Each teacher's text goes apart from the export's markup, which keeps only
// its box: what a text leaves open reaches none of the tabs, captions and
// pictures after it.
TEST(Fragmentos, ThreePageTypes) {
  // Text 1 holds markup, CR LF and an open <textarea> to show that none of it reaches the page
  // markup; it only appears in the texts list.
  std::array<std::string, kTextos + 1> textos{};
  textos[1] = "<p>Ola \"ti\"</p>\r\nx<textarea>";
  textos[2] = "Dous";
  paxina modelo;
  modelo[14] = "/a/foto 1.png";
  modelo[33] = "alt";
  modelo[28] = "5";
  modelo[8] = "1";
  modelo[9] = "2";
  modelo[10] = "3";
  modelo[18] = "FF0000";
  modelo[30] = "1";
  modelo[19] = "00FF00";
  // The image uses column 28 for its left offset. The text box takes left, top and height from
  // columns 8, 9 and 10, a background from 18 because flag 30 is "1", and its colour from 19.
  const HtmlPaxina texto = fragmentopaxina(2, modelo, modelo, textos, kRec);
  EXPECT_EQ(texto.marcado,
            " <div class=\"cltexto-b\"> <div class=\"cltexto-im\" style=\"left:5px ;\"><img "
            "src=\"rec/foto_1.png\" title=\"alt\"></div><div class=\"cltexto-tx\" "
            "style=\"position:absolute;left:1px ;top:2px ;height:3px ;background-color:#FF0000 "
            ";color:#00FF00 ;\" data-texto=\"0\"></div></div>");
  EXPECT_EQ(texto.textos, Textos{"<p>Ola \"ti\"</p>\r\nx<textarea>"});

  // Entries without a caption are left out; an entry without a text has an
  // empty box.
  paxina menu;
  menu[7] = "Un";
  menu[8] = "";
  menu[9] = "Tres";
  menu[10] = "Catro";
  menu[22] = "/a/m.gif";
  textos[3] = "tres\r\nliñas<!--";
  const HtmlPaxina lapelas = fragmentopaxina(15, menu, menu, textos, kRec);
  EXPECT_EQ(lapelas.marcado,
            "<div  class=\"clmenu-base\"><ul class=\"clmenu-tab\"><li>  <a href=\"javascript:;\" "
            "class=\"clmenu-bottab\">Un</a><div class=\"clmenu-contenttab\" data-texto=\"0\"> "
            "<div class=\"clmenu-im\" ><img src=\"rec/m.gif\" ></div></div></li><li>  <a "
            "href=\"javascript:;\" class=\"clmenu-bottab\">Tres</a><div "
            "class=\"clmenu-contenttab\" data-texto=\"1\"></div></li><li>  <a "
            "href=\"javascript:;\" class=\"clmenu-bottab\">Catro</a><div "
            "class=\"clmenu-contenttab\"></div></li></ul></div>");
  // Only the menu turns CR LF into <br> in its texts. Pages 2 and 38 keep text 1 unchanged.
  EXPECT_EQ(lapelas.textos, (Textos{"<p>Ola \"ti\"</p><br>x<textarea>", "tres<br>liñas<!--"}));

  paxina plantilla;
  plantilla[14] = "/a/v.webm";
  plantilla[8] = "3";
  // Type 38 reads its media from column 14 and its shape from column 8. Shape 3 puts the text box
  // before the video.
  const HtmlPaxina modelo38 = fragmentopaxina(38, plantilla, plantilla, textos, kRec);
  EXPECT_EQ(modelo38.marcado,
            " <div class=\"clplan-b\"><div class=\"clplan-z4t\" data-texto=\"0\" ></div><div "
            "class=\"clplan-z4m\"><video width=\"100%\" height=\"100%\" controls  "
            "src=\"rec/v.webm\" class=\"clplan-im\" ></video></div></div>");
  EXPECT_EQ(modelo38.textos, Textos{"<p>Ola \"ti\"</p>\r\nx<textarea>"});
  // Page type 1 builds no markup and stores no texts.
  const HtmlPaxina ningun = fragmentopaxina(1, plantilla, plantilla, textos, kRec);
  EXPECT_EQ(ningun.marcado, "");
  EXPECT_EQ(ningun.textos, Textos{});
}

// Each page's HTML goes into the page as JSON, read by a script: nothing a
// page text holds or leaves open (a comment, "</script", a quote) is markup
// of the page, nor ends the script or its string.
TEST(Fragmentos, PageHtmlGoesOutAsJsonThatNothingInItCanEnd) {
  Libro libro;
  libro.numpaxinas = 2;
  libro.paxinas[1][col::tipo] = "38";
  libro.textospax[1][1] = "a</SCRIPT ><!--<script>\"\\\r\n<textarea>";
  libro.paxinas[2][col::tipo] = "1";
  // htmls holds one JSON string per page, in page order.
  const TextosHtml5 t = textoshtml5(libro, kRec);
  ASSERT_EQ(t.htmls.size(), 2u);
  EXPECT_EQ(t.htmls[0],
            R"({"html":" <div class=\"clplan-b\"><div class=\"clplan-z5t\" data-texto=\"0\" ></div></div>",)"
            R"("textos":["a<\/SCRIPT >\u003C!--<script>\"\\\r\n<textarea>"]})");
  // A page of a type without HTML has none.
  EXPECT_EQ(t.htmls[1], R"("")");
}

}  // namespace
}  // namespace tovaru
