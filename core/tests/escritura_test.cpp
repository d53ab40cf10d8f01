/*
 * Tests textolibro, which turns a Libro into the text of a book file with CR LF line ends, in a
 * save form or a publish form chosen by the Escritura passed in. gardando makes file references
 * relative to /curso/libro.qobe through preparaprevia, while publicando keeps bare names and names
 * a resource folder. The helpers start from an initialized empty book, fill its single page column
 * by column and cut out that page's lines with CR removed, so expected text uses plain line
 * breaks. Tests compare whole files byte for byte, look for expected lines in the output or check
 * one page element per type.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "book/novo_libro.h"
#include "bookfile/envoltorio.h"
#include "bookfile/escritura.h"
#include "bookfile/volcado.h"
#include "text/arquivos.h"
#include "arquivos_proba.h"

namespace tovaru {
namespace {

// An initialized book whose resource folder is /curso/recursos; the save form writes that folder
// as $\curso\recursos.
Libro libroBaleiro() {
  Libro libro;
  Cartafoles cartafoles;
  cartafoles.dirrecursos = "/curso/recursos";
  inicializar(libro, cartafoles);
  return libro;
}

Escritura gardando() {
  Escritura escritura;
  // Every path written in the save form goes through this hook; the page tests show
  // /curso/recursos/a.jpg becoming recursos\a.jpg and /curso/a.jpg becoming ..\curso\a.jpg.
  escritura.referencia = [](std::string_view ruta) {
    return preparaprevia("/curso/libro.qobe", ruta);
  };
  return escritura;
}

// Publishing names a file by its bare name; enough to tell the forms apart.
Escritura publicando() {
  Escritura escritura;
  escritura.forma = FormaLibro::publicar;
  escritura.referencia = [](std::string_view ruta) {
    // With no slash, find_last_of gives npos and npos + 1 wraps to 0, so the whole name is kept;
    // /r/a.png becomes a.png.
    return std::string(ruta.substr(ruta.find_last_of('/') + 1));
  };
  escritura.recursos = "recursos";
  return escritura;
}

// The lines between "<libro>" and "</libro>" of a book whose only page is
// filled by the caller, CR LF shown as "\n".
std::string paxina1(const paxina& fila, const std::array<std::string, kTextos + 1>& textos = {},
                    const Escritura& escritura = gardando()) {
  Libro libro = libroBaleiro();
  libro.numpaxinas = 1;
  libro.paxinas[1] = fila;
  libro.textospax[1] = textos;
  std::string texto = textolibro(libro, escritura);
  // Nine is the length of "<libro>\r\n", so inicio is the first character of the page lines, and
  // the cut ends before the closing list tag.
  size_t inicio = texto.find("<libro>\r\n") + 9;
  std::string paxina = texto.substr(inicio, texto.find("    </libro>") - inicio);
  std::string saida;
  // Dropping every CR lets the expected strings use \n alone.
  for (char c : paxina)
    if (c != '\r') saida += c;
  return saida;
}

// Columns not named keep the paxina's default value, so fila({{0, "13"}}) is a type-13 page with
// nothing else set.
paxina fila(std::initializer_list<std::pair<int, std::string>> columnas) {
  paxina p;
  for (const auto& [c, v] : columnas) p[c] = v;
  return p;
}

// The page element of a page of type tipo whose frame and type lines are corpo.
std::string elemento(const std::string& tipo, const std::string& corpo) {
  // The tipo line is indented further than the frame, and corpo lines carry their own indentation.
  return "        <paxina id=\"1\" >\n              <tipo>" + tipo + "</tipo>\n" + corpo +
         "        </paxina>\n";
}

TEST(Escritura, EmptyBookAfterInicializarByteForByte) {
  Libro libro = libroBaleiro();
  // The whole file of a fresh book: settings with their default colours and messages, and an empty
  // page list; the default messages are written with a backslash sound and modo 1.
  EXPECT_EQ(textolibro(libro, gardando()),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
            "<qob version=\"5.6\">\r\n"
            "    <config>\r\n"
            "          <recursos>$\\curso\\recursos</recursos>\r\n"
            "        <idioma>0</idioma>\r\n"
            "        <licencia></licencia>\r\n"
            "          <corfondo>ffffff</corfondo>\r\n"
            "        <cormensaxes>000000</cormensaxes>\r\n"
            "          <cortexto>000000</cortexto>\r\n"
            "        <aspectosup >0</aspectosup>\r\n"
            "        <aspectoinf >0</aspectoinf>\r\n"
            "          <informe>0</informe>\r\n"
            "          <botonson>0</botonson>\r\n"
            "          <maximizar>0</maximizar>\r\n"
            "        <desordenar>0</desordenar>\r\n"
            "        <correcto son=\"\\\" modo=\"1\" >CORRECTO</correcto>\r\n"
            "        <incorrecto son=\"\\\" modo=\"1\" >INCORRECTO</incorrecto>\r\n"
            "    </config>\r\n"
            "    <libro>\r\n"
            "    </libro>\r\n"
            "</qob>\r\n");
  // The default messages stay in the book, as they did in the edits.
  EXPECT_EQ(libro.config.txtben, "CORRECTO");
  EXPECT_EQ(libro.config.txtmal, "INCORRECTO");
}

TEST(Escritura, OneFullPageOfEveryTypeByteForByte) {
  Libro libro = libroBaleiro();
  // A dump holding one full page of every type is loaded, and its saved text must match the stored
  // .qobe file exactly.
  cargarvolcado(ler(TOVARU_TEST_FIXTURES "/bookfile/tipos51.dump"), libro);
  std::string esperado = ler(TOVARU_TEST_FIXTURES "/bookfile/tipos51.qobe");
  // An empty expectation would make the comparison say nothing, so the test stops first.
  ASSERT_FALSE(esperado.empty());
  EXPECT_EQ(textolibro(libro, gardando()), esperado);
}

TEST(Escritura, SettingsEdgeCases) {
  Libro libro = libroBaleiro();
  libro.config.txttitulo = "a<b & \"c\"";
  libro.config.saltologo = "http://x/?a=1&b=\"2\"";
  libro.config.logo = "/curso/recursos/logo.png";
  libro.config.imaxefondo = "/curso/recursos/fondo.jpg";
  // Both a missing and a damaged background position are written as 0, as the expected imaxefondo
  // line shows.
  libro.config.fondox = "";     // never moved
  libro.config.fondoy = "12a";  // damaged: saved as the unmoved position
  libro.config.chkben = false;
  libro.config.txtben = "";
  libro.config.chkmal = false;
  libro.config.txtmal = "Mal";
  libro.config.txmenu[0] = "Inicio";
  libro.config.txliga[0] = "1";
  libro.config.txmenu[2] = "<Fin>";
  libro.config.txliga[2] = "a&b";
  libro.config.chskin2 = true;
  libro.config.txtaxuda = "https://axuda.example/a?b=1&c=2";
  libro.config.chdereita = true;
  std::string texto = textolibro(libro, gardando());
  // Quotes, ampersands and angle brackets are escaped in both element text and attribute values.
  // chskin2 writes 2 for both skin lines, and the unticked message that has text keeps its line
  // but loses modo.
  for (const char* linea : {
           "          <titulo>a&lt;b &amp; &quot;c&quot;</titulo>\r\n",
           "        <logo ir=\"http://x/?a=1&amp;b=&quot;2&quot;\" >recursos\\logo.png</logo>\r\n",
           "          <imaxefondo posx=\"0\" posy=\"0\" "
           "trans=\"100\">recursos\\fondo.jpg</imaxefondo>\r\n",
           "        <aspectosup >2</aspectosup>\r\n        <aspectoinf >2</aspectoinf>\r\n",
           "        <axuda>https://axuda.example/a?b=1&amp;c=2</axuda>\r\n",
           "        <incorrecto son=\"\\\">Mal</incorrecto>\r\n",
           "        <modomenu>2</modomenu>\r\n"
           "        <liga ir=\"1\">Inicio</liga>\r\n"
           "        <liga ir=\"a&amp;b\">&lt;Fin&gt;</liga>\r\n",
       })
    EXPECT_NE(texto.find(linea), std::string::npos) << linea;
  EXPECT_EQ(texto.find("<correcto"), std::string::npos);  // unticked and empty: no line
  EXPECT_EQ(libro.config.txtben, "");

  // With chskin1 ticked and no skin images, neither skin line is written.
  libro.config.chskin1 = true;
  EXPECT_EQ(textolibro(libro, gardando()).find("aspecto"), std::string::npos);
}

// The skin lines: a skin of its own above or below, else the built-in one
// the boxes choose, the first written as nothing.
TEST(Escritura, SkinsOfTheirOwnAndBuiltIn) {
  struct Caso {
    std::string sup, inf;
    bool chskin1, chskin2;
    std::string linas;
  };
  // An image path wins for its own side; with no image, chskin2 writes 2 and no box writes 0.
  // chskin1 drops the line of a side with no image of its own, and an upper image with chskin2
  // ticked leaves the lower line out.
  const Caso casos[] = {
      {"sup.png", "inf.png", false, false,
       "<aspectosup >recursos\\sup.png</aspectosup>\n"
       "<aspectoinf >recursos\\inf.png</aspectoinf>\n"},
      {"sup.png", "", false, true, "<aspectosup >recursos\\sup.png</aspectosup>\n"},
      {"", "", false, false, "<aspectosup >0</aspectosup>\n<aspectoinf >0</aspectoinf>\n"},
      {"", "inf.png", false, false,
       "<aspectosup >0</aspectosup>\n<aspectoinf >recursos\\inf.png</aspectoinf>\n"},
      {"", "inf.png", false, true,
       "<aspectosup >2</aspectosup>\n<aspectoinf >recursos\\inf.png</aspectoinf>\n"},
      {"", "inf.png", true, false, "<aspectoinf >recursos\\inf.png</aspectoinf>\n"},
  };
  for (const Caso& caso : casos) {
    Libro libro = libroBaleiro();
    auto ruta = [](const std::string& nome) {
      return nome.empty() ? nome : "/curso/recursos/" + nome;
    };
    libro.config.aspectosup = ruta(caso.sup);
    libro.config.aspectoinf = ruta(caso.inf);
    libro.config.chskin1 = caso.chskin1;
    libro.config.chskin2 = caso.chskin2;
    std::istringstream texto(textolibro(libro, gardando()));
    std::string linas;
    // Keeps each skin line from its first '<' up to the CR, dropping indentation, so cases compare
    // just the elements.
    for (std::string lina; std::getline(texto, lina);)
      if (lina.find("aspecto") != std::string::npos)
        linas += lina.substr(lina.find('<'), lina.find('\r') - lina.find('<')) + "\n";
    EXPECT_EQ(linas, caso.linas) << caso.sup << "|" << caso.inf << caso.chskin1 << caso.chskin2;
  }
}

TEST(Escritura, PageFrame) {
  struct Caso {
    paxina fila;
    std::string linas;
  };
  // Frame lines by column: 31 gives nonpasar and 32 adds atras, while a 31 of 0 without 32 writes
  // nothing; 40 and 41 give evalua. 14 with 15 is the page image with auto, a value in 33 drops
  // auto, and type 30 adds the position from 28 and 29. 36 is the sound; 35 and 34 are header and
  // footer, escaped, so an already escaped &lt; is escaped again.
  const Caso casos[] = {
      {fila({{0, "13"}, {31, "1"}, {32, "1"}}),
       "            <nonpasar atras=\"1\" >1</nonpasar>\n"},
      {fila({{0, "13"}, {31, "1"}}), "            <nonpasar>1</nonpasar>\n"},
      {fila({{0, "13"}, {31, "0"}, {32, "1"}}),
       "            <nonpasar atras=\"1\" >0</nonpasar>\n"},
      // Column 31 damaged by a file that gave atras alone: still a closed element.
      {fila({{0, "13"}, {31, ""}, {32, "1"}}), "            <nonpasar atras=\"1\" >0</nonpasar>\n"},
      {fila({{0, "13"}, {31, "0"}}), ""},
      {fila({{0, "13"}, {40, "Ben"}}), "              <evalua  crt=\"Ben\">1</evalua>\n"},
      {fila({{0, "13"}, {41, "Mal"}}), "              <evalua  icrt=\"Mal\">1</evalua>\n"},
      {fila({{0, "2"}, {14, "/curso/recursos/a.jpg"}, {15, "1"}}),
       "              <imaxe auto=\"1\" >recursos\\a.jpg</imaxe>\n"},
      {fila({{0, "30"}, {14, "/curso/a.jpg"}, {15, "1"}, {28, "10"}, {29, "20"}}),
       "              <imaxe auto=\"1\"  posx=\"10\" posy=\"20\">..\\curso\\a.jpg</imaxe>\n"
       "              <modo></modo>\n"},
      {fila({{0, "13"}, {14, "/curso/a.jpg"}, {15, "1"}, {33, "alt"}}),
       "              <imaxe>..\\curso\\a.jpg</imaxe>\n"},
      // Galleries keep a sound in column 14, never a page image.
      {fila({{0, "12"}, {14, "/curso/a.mp3"}}), "              <modo>1</modo>\n"},
      {fila({{0, "13"}, {36, "/curso/recursos/son.mp3"}, {37, "0"}}),
       "              <son>recursos\\son.mp3</son>\n"},
      {fila({{0, "13"}, {35, "a<b & 'c'"}, {34, "&lt;"}}),
       "              <cabeceira>a&lt;b &amp; &apos;c&apos;</cabeceira>\n"
       "              <pe>&amp;lt;</pe>\n"},
  };
  for (const Caso& caso : casos) {
    EXPECT_EQ(paxina1(caso.fila), elemento(caso.fila[0], caso.linas)) << caso.linas;
  }
}

TEST(Escritura, PageTypeEdgeCases) {
  struct Caso {
    paxina fila;
    std::array<std::string, kTextos + 1> textos;
    std::string corpo;
  };
  // Type 1 gives column 19 as the first answer's value. Type 42 makes one entry per line break of
  // any kind, an empty line giving the empty entry in d||e. Type 37 splits a ]]> in its text
  // across two CDATA sections, and a damaged type or an unknown one such as 52 writes only the
  // frame.
  const Caso casos[] = {
      {fila({{0, "1"}, {2, "a"}, {4, "c"}, {19, "1"}}),
       {},
       "              <resp texto=\"\" valor=\"1\">a</resp>\n"
       "              <resp texto=\"\" valor=\"\">c</resp>\n"},
      {fila({{0, "2"}, {18, "FF0000"}, {30, "1"}, {19, "00FF00"}, {21, "1"}}), {}, ""},
      {fila({{0, "3"}}),
       {},
       "              <filas></filas>\n              <columnas></columnas>\n"
       "              <reixa></reixa>\n            <forma>0</forma>\n"},
      {fila({{0, "4"}, {1, "sol"}, {18, "estrela"}}),
       {},
       "              <modo>1</modo>\n              <sopa enun=\"estrela\">sol</sopa>\n"},
      {fila({{0, "15"}, {9, "Tres"}, {25, "/curso/recursos/b.png"}}),
       {},
       // A caption without its text is still saved, so nothing is lost.
       "              <menu boton=\"Tres\"><![CDATA[]]></menu>\n"
       "              <menu boton=\"\" imaxe=\"recursos\\b.png\"><![CDATA[]]></menu>\n"},
      {fila({{0, "16"}, {18, "<iframe src=\"x\">"}, {17, "300"}}),
       {},
       "              <externa dimx=\"300\"><![CDATA[&lt;iframe "
       "src=&quot;x&quot;&gt;]]></externa>\n"},
      {fila({{0, "16"}, {7, "1"}, {18, "v"}, {2, "estado"}}),
       {},
       "              <externa><![CDATA[v]]></externa>\n"
       "              <estado>estado</estado>\n"
       "              <valor><![CDATA[v]]></valor>\n"},
      {fila({{0, "19"}}), {"", "only a text"}, ""},
      {fila({{0, "21"}}), {}, "<modo>2</modo>\n"},
      {fila({{0, "23"}, {26, "0"}}), {}, "              <modo>0</modo>\n"},
      {fila({{0, "24"}, {1, "0"}, {2, "0"}, {3, "0"}, {4, "0"}, {5, "0"}, {6, "0"}}),
       {},
       [] {
         // Type 24 with columns 1 to 6 all set to 0 expects six identical label lines with empty
         // image and text.
         std::string seis;
         for (int j = 0; j < 6; ++j)
           seis += "              <etiqueta imaxe=\"\\\" texto=\"\">0</etiqueta>\n";
         return seis;
       }()},
      {fila({{0, "26"}, {8, "-"}, {2, "9"}, {3, "4"}}),
       {},
       "              <forma>-</forma>\n              <numero>9</numero>\n"
       "              <numero>4</numero>\n"},
      {fila({{0, "36"}, {26, "0"}, {1, "0123"}, {8, "1"}}), {}, "              <forma>1</forma>\n"},
      {fila({{0, "39"}, {26, "1"}, {1, "/curso/recursos/a.png"}, {2, "/curso/recursos/b.png"}}),
       {},
       "              <modo>1</modo>\n"
       "            <parellas imaxe=\"\\\" texto=\"\">recursos\\a.png</parellas>\n"
       "              <parellas imaxe=\"\\\" texto=\"\">recursos\\b.png</parellas>\n"},
      {fila({{0, "39"}, {26, "2"}, {1, "/curso/recursos/a.mp3"}}),
       {},
       "              <modo>2</modo>\n"
       "              <parellas son=\"\\\">recursos\\a.mp3</parellas>\n"},
      // One entry per line break, whatever the convention.
      {fila({{0, "42"}}),
       {"", "[o]a\r\nb\rc\nd\r\n\r\ne"},
       "            <modo>1</modo>\n"
       "              <texto><![CDATA[[o]a|b|c|d||e]]></texto>\n"},
      {fila({{0, "43"}}), {"", "x < y & z"}, "              <texto>x &lt; y &amp; z</texto>\n"},
      {fila({{0, "46"}, {7, "x"}, {2, "b"}}),
       {},
       "              <etiqueta texto=\"x\"  posy=\"\">-</etiqueta>\n"
       "              <etiqueta texto=\"\"  posy=\"\">b</etiqueta>\n"},
      {fila({{0, "47"}, {3, "word"}}), {}, ""},
      {fila({{0, "51"}, {2, "2"}, {5, "/curso/recursos/b.png"}}),
       {},
       "              <valor>6</valor>\n"
       "              <peza imaxe=\"recursos\\b.png\">2</peza>\n"},
      {fila({{0, "37"}}),
       {"", "a ]]> b"},
       "              <texto><![CDATA[a ]]]]><![CDATA[> b]]></texto>\n"},
      // A damaged type writes its frame and keeps its text, but no type lines.
      {fila({{0, "abc"}, {2, "x"}}), {}, ""},
      {fila({{0, "52"}, {2, "x"}}), {}, ""},
  };
  for (const Caso& caso : casos) {
    EXPECT_EQ(paxina1(caso.fila, caso.textos), elemento(caso.fila[0], caso.corpo))
        << "type " << caso.fila[0];
  }
}

TEST(Escritura, PublishedFormDiffersOnlyWhereItShould) {
  // A real folder holds doc.pdf, so the attachment list names a file that exists beside one that
  // does not.
  const std::string dir = cartafolproba("publicado_adxuntos-").string();
  std::ofstream(dir + "/doc.pdf") << "x";
  Libro libro = libroBaleiro();
  libro.config.adxuntos = {dir + "/doc.pdf", dir + "/gone.pdf"};
  libro.config.txttitulo = "T";
  libro.config.imbarra = "/curso/recursos/barra.png";
  libro.config.aspectosup = "/curso/recursos/sup.png";
  libro.config.sonido = "/curso/recursos/m.mp3";
  libro.config.txtaxuda = "axuda.htm";  // a bare name typed for the publication
  libro.exporta.nalmacen = "recursos";
  std::string texto = textolibro(libro, publicando());
  // The published form writes version 5.6.2, bare names for files, the resource folder from
  // exporta.nalmacen and a sound level of 100. Where the save form writes a backslash, it leaves
  // the son attribute empty.
  for (const char* linea : {
           "<qob version=\"5.6.2\">\r\n",
           "\n        <recursos>recursos</recursos>\r\n",
           "\n        <adxuntos>doc.pdf</adxuntos>\r\n",
           "\n        <corfondo>ffffff</corfondo>\r\n",
           "\n        <titulo>T</titulo>\r\n",
           "\n        <imbarra >barra.png</imbarra>\r\n",
           "\n        <aspectosup >sup.png</aspectosup>\r\n",
           "\n        <axuda>axuda.htm</axuda>\r\n",
           "\n        <informe>0</informe>\r\n",
           "\n         <sonido nivel=\"100\">m.mp3</sonido>\r\n",
           "\n        <correcto son=\"\" modo=\"1\" >CORRECTO</correcto>\r\n",
       })
    EXPECT_NE(texto.find(linea), std::string::npos) << linea;

  // Without a resource folder name, the recursos element is left out.
  libro.exporta.nalmacen.clear();
  EXPECT_EQ(textolibro(libro, publicando()).find("<recursos>"), std::string::npos);

  // The page types whose published lines differ.
  EXPECT_EQ(paxina1(fila({{0, "15"}, {7, "Un"}, {21, "1"}}), {}, publicando()),
            elemento("15",
                     "              <menu boton=\"Un\"><![CDATA[]]></menu>\n"
                     "              <chtml>1</chtml>\n"));
  EXPECT_EQ(paxina1(fila({{0, "15"}, {22, "/r/a.png"}}), {"", "t"}, publicando()),
            elemento("15", ""));
  EXPECT_EQ(paxina1(fila({{0, "16"}, {7, "1"}, {2, "e"}, {18, "x"}}), {}, publicando()),
            elemento("16", "              <externa><![CDATA[x]]></externa>\n"));
  EXPECT_EQ(paxina1(fila({{0, "23"}, {26, "0"}, {1, "/r/a.png"}}), {}, publicando()),
            elemento("23", "              <etiqueta posx=\"\" posy=\"\">a.png</etiqueta>\n"));
  EXPECT_NE(paxina1(fila({{0, "24"}}), {}, publicando()).find("<etiqueta imaxe=\"\" texto=\"\">"),
            std::string::npos);
}

// Publishing with chkencoded turns the whole text into one line: "[*]" and the base64 of the plain
// published text, then CR LF.
TEST(Escritura, EncodedEnvelopeWhenAsked) {
  Libro libro = libroBaleiro();
  libro.numpaxinas = 1;
  libro.paxinas[1][0] = "37";
  libro.textospax[1][1] = "Ola, mundo ñ";
  std::string plano = textolibro(libro, publicando());
  libro.exporta.chkencoded = true;
  std::string codificado = textolibro(libro, publicando());
  ASSERT_TRUE(codificado.starts_with("[*]"));
  EXPECT_TRUE(codificado.ends_with("\r\n"));
  // The first CR or LF being the final pair shows that nothing else breaks the line.
  EXPECT_EQ(codificado.find_first_of("\r\n"), codificado.size() - 2);  // one line
  EXPECT_EQ(de64(codificado.substr(0, codificado.size() - 2)), plano);
  EXPECT_TRUE(plano.ends_with("</qob>\r\n"));
  // The save form never encodes.
  EXPECT_TRUE(textolibro(libro, gardando()).starts_with("<?xml"));
}

TEST(Escritura, PagesBeyondTheBookAndUntypedPagesAreNotWritten) {
  Libro libro = libroBaleiro();
  libro.numpaxinas = 3;
  libro.paxinas[1][0] = "13";
  libro.paxinas[3][0] = "13";
  // Page 2 has no type and is skipped, so page 3 is written with id 2 and no id 3 appears.
  std::string texto = textolibro(libro, gardando());
  // The pages written are numbered as a reading counts them.
  EXPECT_NE(texto.find("<paxina id=\"1\" >"), std::string::npos);
  EXPECT_NE(texto.find("<paxina id=\"2\" >"), std::string::npos);
  EXPECT_EQ(texto.find("<paxina id=\"3\" >"), std::string::npos);

  // A count above the book's limit writes the 99 pages a book holds.
  for (int i = 1; i <= kFilas; ++i) libro.paxinas[i][0] = "13";
  libro.numpaxinas = 250;
  texto = textolibro(libro, gardando());
  EXPECT_NE(texto.find("<paxina id=\"99\" >"), std::string::npos);
  EXPECT_EQ(texto.find("<paxina id=\"100\" >"), std::string::npos);
}

}  // namespace
}  // namespace tovaru
