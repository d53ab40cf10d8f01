/*
 * Checks the JSON and HTML text the publisher builds for the player: escapajson's string escaping,
 * arrays and rows, the Propiedades object, configuracionjson for publishing and for preview, page
 * data from datospaxina, and the book menu from menuhtml. Every expectation is a literal string,
 * so any change in member order, escaping or the dropping of empty members shows up as a mismatch.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "arquivos_proba.h"
#include "book/novo_libro.h"
#include "publish/configuracion_json.h"
#include "publish/datos_paxina.h"
#include "publish/json.h"
#include "publish/url_local.h"

namespace tovaru {
namespace {

TEST(Json, StringsAreAlwaysValid) {
  EXPECT_EQ(escapajson("a\"b\\c\r\n\t\x01z"), "a\\\"b\\\\c\\r\\n\\t\\u0001z");
  EXPECT_EQ(escapajson("<b></b></SCRIPT>"), "<b></b><\\/SCRIPT>");
  EXPECT_EQ(escapajson("<!-- <script> <!- <!"), "\\u003C!-- <script> <!- <!");
  // Bytes that are no UTF-8 (a name from an old disk) would make the page's
  // script refuse the whole JSON.
  EXPECT_EQ(escapajson("espa\xF1" "a \xC3\xB1"), "espa\xEF\xBF\xBD" "a \xC3\xB1");
  // The pair's flag tells textojson whether the text is already JSON: false quotes it, true writes
  // it raw.
  EXPECT_EQ(textojson({"[x]", false}), "\"[x]\"");
  EXPECT_EQ(textojson({"[\"x\"]", true}), "[\"x\"]");
}

TEST(Json, ArraysAndRows) {
  // An array whose elements are all empty gives an empty text, and empty elements are left out of
  // a non-empty array, so {"", "v", ""} gives ["v"].
  EXPECT_EQ(arrtojs({"", "", ""}).texto, "");
  EXPECT_EQ(textojson(arrtojs({"", "v", ""})), "[\"v\"]");
  EXPECT_EQ(textojson(arrtojs({"a\"", "b"})), "[\"a\\\"\",\"b\"]");
  EXPECT_EQ(textojson(filasjs({})), "\"]\"");
}

TEST(Json, Creadat) {
  Propiedades k;
  // Even with no properties the object keeps its "properties" wrapper.
  EXPECT_EQ(k.creadat(), "{\"properties\": { }}");
  k.addprop("id", "1");
  k.addprop("vacio", "");
  k.addprop("lista", arrtojs({"x"}));
  k.addprop("type", "test", true);
  // The empty value "vacio" is dropped, and the array goes in as raw JSON. "type", added with the
  // third argument true, comes before the members added earlier.
  EXPECT_EQ(k.creadat(), "{\"properties\": { \"type\":\"test\",\"id\":\"1\",\"lista\":[\"x\"]}}");
}

Libro librobaleiro() {
  Libro libro;
  inicializar(libro, Cartafoles{});
  return libro;
}

// With idioma 6 the language code is "AST". Colours and the right and wrong texts take their
// defaults, and every empty setting is left out of the object.
TEST(ConfiguracionJson, NewBook) {
  Libro libro = librobaleiro();
  libro.idioma = 6;
  EXPECT_EQ(configuracionjson(libro, Enderezos{true, "", nullptr}),
            "{\"version\":\"5.6\",\"idioma\":\"AST\",\"licencia\":\"\",\"corfondo\":\"ffffff\","
            "\"cormensaxes\":\"000000\",\"cortexto\":\"000000\",\"ben\":\"CORRECTO\","
            "\"mal\":\"INCORRECTO\"}");
  // After the call, the book's txtben holds the same text written as "ben".
  EXPECT_EQ(libro.config.txtben, "CORRECTO");
}

// Each setting is given a value that has a visible effect in the output, so the expected object
// traces how each one is converted.
TEST(ConfiguracionJson, EveryMember) {
  Libro libro = librobaleiro();
  Config& c = libro.config;
  libro.exporta.nalmacen = "rec";
  c.txtag = "t'a\tg";
  c.txtlicencia = "CC \"by\"";
  c.tipolibro = "2";
  c.chbanda = true;
  c.corbanda = "112233";
  c.chbarra = true;
  c.cornavega = "445566";
  c.txttitulo = "Título\r\nnovo";
  c.txtsub = "Sub";
  c.txtautor = "Ana";
  c.txtiden = "ID";
  c.logo = "/l/lo go.png";
  c.saltologo = "http://x.org/?a=\"1\"";
  c.imaxefondo = "/l/fondo.jpg";
  c.fondox = "007";
  c.fondoy = "";
  c.trpf = "50";
  c.imbarra = "/l/barra.png";
  c.aspectosup = "/l/s1.png";
  c.aspectoinf = "/l/s2.png";
  c.axuda = "http://help";
  c.txtaxuda = "http://help";
  c.desordenpax = true;
  c.sonido = "/s/fondo.mp3";
  c.sonvol = "80";
  c.chkrepiteson = true;
  c.chkben = false;
  c.chkmal = false;
  c.txtben = "Ben";
  c.sonben = "/s/ben.mp3";
  c.sonmal = "/s/mal.mp3";
  c.txcaracter = "ñ";
  c.chdereita = true;
  c.txmenu[0] = "Inicio";
  c.txliga[0] = "1";
  c.txmenu[2] = "Fin";
  c.txliga[2] = "9";
  c.txtenlacefinal = "C:\\fin";
  // Worked cases: fondox "007" becomes posx "7" and the empty fondoy becomes posy "0". The logo
  // goes under the resource folder as "rec/lo_go.png", while imbarra and the skins take bare
  // names. The sound joins name, volume and repeat with "||". Menu entries 0 and 2 become
  // "caption||link" and the empty one between them is skipped. In the tag, the apostrophe becomes
  // &#39; and the tab becomes four spaces. chdereita gives modomenu "2".
  EXPECT_EQ(configuracionjson(libro, Enderezos{true, "rec", nullptr}),
            "{\"version\":\"5.6\",\"tag\":\"t&#39;a    g\",\"recursos\":\"rec\",\"idioma\":\"ESP\","
            "\"licencia\":\"CC \\\"by\\\"\",\"modo\":\"2\",\"corfondo\":\"ffffff\","
            "\"corbanda\":\"112233\",\"cornavega\":\"445566\",\"cormensaxes\":\"000000\","
            "\"cortexto\":\"000000\",\"titulo\":\"Título\\r\\nnovo\",\"subtitulo\":\"Sub\","
            "\"autor\":\"Ana\",\"iden\":\"ID\",\"logo\":\"rec/lo_go.png\","
            "\"lnklogo\":\"http://x.org/?a=\\\"1\\\"\",\"imaxefondo\":{\"nome\":\"rec/fondo.jpg\","
            "\"posy\":\"0\",\"posx\":\"7\",\"trans\":\"50\",\"repeat\":\"0\"},"
            "\"imbarra\":\"barra.png\",\"aspectosup\":\"s1.png\",\"aspectoinf\":\"s2.png\","
            "\"axuda\":\"http://help\",\"desordenar\":\"1\",\"sonido\":\"rec/fondo.mp3||80||1\","
            "\"ben\":\"Ben\",\"sonben\":\"rec/ben.mp3\",\"sonmal\":\"rec/mal.mp3\","
            "\"caracteres\":\"ñ\",\"modomenu\":\"2\",\"menu\":[\"Inicio||1\",\"Fin||9\"],"
            "\"final\":\"C:\\\\fin\"}");
}

// The player reads every "&#39;" back as "'" and takes one "amp;" from every
// "&amp;#39;", "&amp;amp;#39;"...: a text goes out so that it reads back as
// typed, in the book's settings, a page's fields and its text alike.
TEST(ConfiguracionJson, TextsReadBackAsTyped) {
  // escrito is the text as typed and enxson is how it must appear inside the JSON string. For
  // example, "&amp;#39; e '" becomes "&amp;amp;#39; e &#39;": the existing "&amp;#39;" gains one
  // "amp;" and the apostrophe becomes &#39;. "a &amp; b" is left alone because no "#39;" follows.
  const struct {
    std::string escrito;
    std::string enxson;
  } casos[] = {
      {"Título con &#39; literal", "Título con &amp;#39; literal"},
      {"l'aula", "l&#39;aula"},
      {"&amp;#39; e '", "&amp;amp;#39; e &#39;"},
      {"&#39&#39;;&amp;&#39;", "&#39&amp;#39;;&amp;&amp;#39;"},
      {"a &amp; b", "a &amp; b"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.escrito);
    Libro libro = librobaleiro();
    libro.config.txttitulo = caso.escrito;
    const std::string conf = configuracionjson(libro, Enderezos{true, "", nullptr});
    EXPECT_NE(conf.find("\"titulo\":\"" + caso.enxson + "\""), std::string::npos) << conf;
    // The same text also goes through datospaxina, as the page's header (txcabe) and as its first
    // text (texto). This checks that page data is escaped exactly as the settings are.
    paxina p;
    p[col::tipo] = "29";
    p[col::cabeceira] = caso.escrito;
    std::array<std::string, kTextos + 1> textos{};
    textos[1] = caso.escrito;
    const std::string datos = datospaxina(1, 29, PaxinaExportada(p, textos, Enderezos{}));
    EXPECT_NE(datos.find("\"txcabe\":\"" + caso.enxson + "\""), std::string::npos) << datos;
    EXPECT_NE(datos.find("\"texto\":\"" + caso.enxson + "\""), std::string::npos) << datos;
  }
}

TEST(ConfiguracionJson, PreviewWritesTheOpenPage) {
  Libro libro = librobaleiro();
  libro.paxactual = 4;
  // With the first Enderezos member false (preview), "npax" carries the open page number and comes
  // right after version.
  EXPECT_TRUE(configuracionjson(libro, Enderezos{false, "", nullptr})
                  .starts_with("{\"version\":\"5.6\",\"npax\":\"4\",\"idioma\""));
}

// The preview copies no file: skins, bar image and attachments are shown
// from where they lie, like the pictures of the pages.
TEST(ConfiguracionJson, PreviewNamesTheSettingsFilesWhereTheyLie) {
  const std::filesystem::path cartafol = cartafolproba("previa");
  // The attachment's name holds a space and a '#', which url_arquivo_local writes as %20 and %23,
  // as the check below the loop confirms.
  const std::string adxunto = (cartafol / "ficha #1.pdf").string();
  std::ofstream(adxunto) << "x";
  Libro libro = librobaleiro();
  Config& c = libro.config;
  c.imbarra = "/l/barra.png";
  c.aspectosup = "/l/s 1.png";
  c.aspectoinf = "http://a.org/s2.png";
  c.adxuntos = {adxunto};
  const std::string json = configuracionjson(libro, Enderezos{false, "rec", nullptr});
  for (const std::string& membro : std::vector<std::string>{
           "\"imbarra\":\"file:///l/barra.png\"", "\"aspectosup\":\"file:///l/s%201.png\"",
        "\"aspectoinf\":\"http://a.org/s2.png\"",
        "\"adxuntos\":\"" + url_arquivo_local(adxunto) + "\""})
    EXPECT_NE(json.find(membro), std::string::npos) << membro << " in " << json;
  EXPECT_NE(url_arquivo_local(adxunto).find("ficha%20%231.pdf"), std::string::npos);
}

TEST(MenuHtml, LinksOfTheBookMenu) {
  Config c;
  c.txmenu[0] = "Inicio";
  c.txliga[0] = "1";
  c.txmenu[3] = "O \"fin\"";
  c.txliga[3] = "99";
  // Each non-empty caption makes one list item that calls QOB.salto with its link. Captions are
  // HTML-escaped (quotes become &quot;), and the lines are separated by \r.
  EXPECT_EQ(menuhtml(c),
            "\r<ul>\r<li><a href=\"javascript:QOB.salto('1')\">Inicio</a></li>\r"
            "<li><a href=\"javascript:QOB.salto('99')\">O &quot;fin&quot;</a></li>\r</ul>\r");
  // Captions are text and links stay inside their script string.
  c.txmenu[3] = "<b>fin</b>";
  c.txliga[3] = "');alert('x";
  // The link's quotes become \&#39;, so they cannot end the script's string argument, and the
  // caption's tags come out as text.
  EXPECT_EQ(menuhtml(c),
            "\r<ul>\r<li><a href=\"javascript:QOB.salto('1')\">Inicio</a></li>\r"
            "<li><a href=\"javascript:QOB.salto('\\&#39;);alert(\\&#39;x')\">&lt;b&gt;fin&lt;/b&gt;</a>"
            "</li>\r</ul>\r");
  c.chhorizontal = true;
  // A horizontal menu gives no HTML list at all.
  EXPECT_EQ(menuhtml(c), "");
  c.chhorizontal = false;
  c.txmenu[0].clear();
  // With the first caption empty the result is empty, even though entry 3 still has a caption.
  EXPECT_EQ(menuhtml(c), "");
}

}  // namespace
}  // namespace tovaru
