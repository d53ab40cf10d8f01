/*
 * Drives cargar over small book files that the LectorProba fixture writes, and checks what each
 * setting and page element becomes in libro_ (config, paxinas, textospax) and in cartafoles_. Each
 * test builds a file with libro or unhapaxina, writes it with escribir, and loads it into the one
 * heap Libro. Several tests load two files in a row, or loop over cases that reuse one file name,
 * so a value the previous load left behind would show up as a failure. The failure tests compare
 * volcado dumps taken before and after to show that a refused file leaves the open book as it was.
 */
#include <gtest/gtest.h>

#include "bookfile/abrir_libro.h"
#include "bookfile/documento_libro.h"
#include "lector_libro_proba.h"

namespace tovaru {
namespace {

using LerConfig = LectorProba;
using LerPaxina = LectorProba;
using FalloLectura = LectorProba;

// Writes one of each config element, with entities, backslash media paths and attributes, and
// checks the member each one lands in. The file's own idioma is 3 while the program's stays 5.
TEST_F(LerConfig, EverySettingReachesItsMember) {
  std::string arquivo = escribir(
      "curso.qobe",
      libro(recursos() +
            "<idioma>3</idioma><licencia>CC &amp; BY</licencia><tag>t1</tag>"
            "<adxuntos>rec\\a.pdf,rec\\b.pdf</adxuntos><modo>2</modo><corfondo>AABBCC</corfondo>"
            "<corbanda>112233</corbanda><cornavega>445566</cornavega>"
            "<cormensaxes>778899</cormensaxes><cortexto>0A0B0C</cortexto>"
            "<titulo>a &lt; b</titulo><subtitulo>S</subtitulo><autor>O&apos;Neil</autor>"
            "<iden>id</iden><logo ir=\"http://x.org/?a=1&amp;b=2\" >rec\\logo.png</logo>"
            "<imaxefondo posx=\"10\" posy=\"20\" trans=\"50\">rec\\f.jpg</imaxefondo>"
            "<imbarra >rec\\b.png</imbarra><aspectosup >rec\\s1.png</aspectosup>"
            "<aspectoinf >rec\\s2.png</aspectoinf><axuda>https://axuda.org/x</axuda>"
            "<pel>1</pel><informe>1</informe><botonson>0</botonson><maximizar>1</maximizar>"
            "<desordenar>1</desordenar><sonido nivel=\"40\" modo=\"1\" >rec\\m.mp3</sonido>"
            "<correcto son=\"rec\\ben.mp3\" modo=\"1\" >Ben</correcto>"
            "<incorrecto son=\"\\\">Mal</incorrecto><caracteres>ñ</caracteres>"
            "<modomenu>2</modomenu><liga ir=\"p2\">Dous</liga><liga ir=\"p3\"></liga>"
            "<liga ir=\"p4\">Catro</liga><final>fin</final>"));
  // Set before the load so that the checks after it can tell the members cargar keeps from those
  // it empties.
  libro_->idioma = 5;
  libro_->exporta.chscorm = true;
  libro_->exporta.donde = "/saida";
  // The reader's error text is printed on failure, so a broken fixture explains itself.
  ASSERT_TRUE(cargar(*libro_, cartafoles_, arquivo)) << libro_->lectura.erroarquivo;
  const Config& c = libro_->config;
  EXPECT_EQ(libro_->idioma, 5);          // the program's language, not the book's
  EXPECT_TRUE(libro_->exporta.chscorm);  // export options the reset leaves
  EXPECT_EQ(libro_->exporta.donde, "");  // and those it empties
  // txtlibro is the file name without folder or extension: curso.qobe gives curso.
  EXPECT_EQ(libro_->txtlibro, "curso");
  // dirlibro keeps the trailing separator, the same form cartafol() gives.
  EXPECT_EQ(cartafoles_.dirlibro, cartafol());
  EXPECT_EQ(c.txtdirrec, rec());
  EXPECT_EQ(c.txtlicencia, "CC & BY");
  EXPECT_EQ(c.txtag, "t1");
  EXPECT_EQ(c.adxuntos, (std::vector<std::string>{rec() + "a.pdf", rec() + "b.pdf"}));
  EXPECT_EQ(c.tipolibro, "2");
  EXPECT_EQ(c.corfondo, "AABBCC");
  EXPECT_EQ(c.corbanda, "112233");
  // Neither chbanda nor chbarra has an element of its own in the file; both are still expected
  // true here.
  EXPECT_TRUE(c.chbanda);
  EXPECT_EQ(c.cornavega, "445566");
  EXPECT_TRUE(c.chbarra);
  EXPECT_EQ(c.cormensaxes, "778899");
  EXPECT_EQ(c.cortexto, "0A0B0C");
  EXPECT_EQ(c.txttitulo, "a < b");
  EXPECT_EQ(c.txtsub, "S");
  EXPECT_EQ(c.txtautor, "O'Neil");
  EXPECT_EQ(c.txtiden, "id");
  // The ir attribute of logo goes to saltologo with its &amp; decoded, while the element's text is
  // the image path.
  EXPECT_EQ(c.saltologo, "http://x.org/?a=1&b=2");
  EXPECT_EQ(c.logo, rec() + "logo.png");
  EXPECT_EQ(c.imaxefondo, rec() + "f.jpg");
  // The position and transparency attributes of imaxefondo are kept as the strings written.
  EXPECT_EQ(c.fondox, "10");
  EXPECT_EQ(c.fondoy, "20");
  EXPECT_EQ(c.trpf, "50");
  EXPECT_EQ(c.imbarra, rec() + "b.png");
  EXPECT_EQ(c.aspectosup, rec() + "s1.png");
  EXPECT_EQ(c.aspectoinf, rec() + "s2.png");
  EXPECT_EQ(c.axuda, "https://axuda.org/x");
  EXPECT_TRUE(c.pel);
  EXPECT_TRUE(c.binfor);
  // botonson 0 gives bson false; the other flags, written as 1, give true.
  EXPECT_FALSE(c.bson);
  EXPECT_TRUE(c.bmaxi);
  EXPECT_TRUE(c.desordenpax);
  EXPECT_EQ(c.sonido, rec() + "m.mp3");
  EXPECT_EQ(c.sonvol, "40");
  // The sonido element's nivel is expected in sonvol, and its modo="1" as chkrepiteson.
  EXPECT_TRUE(c.chkrepiteson);
  EXPECT_EQ(c.txtben, "Ben");
  EXPECT_EQ(c.sonben, rec() + "ben.mp3");
  // correcto carries modo="1" and ticks chkben; incorrecto has no modo, so chkmal stays false.
  EXPECT_TRUE(c.chkben);
  EXPECT_EQ(c.txtmal, "Mal");
  EXPECT_EQ(c.sonmal, "");  // the "\" of an empty media path is no file
  EXPECT_FALSE(c.chkmal);
  EXPECT_EQ(c.txcaracter, "ñ");
  // modomenu 2 is expected as chhorizontal false together with chdereita true.
  EXPECT_FALSE(c.chhorizontal);
  EXPECT_TRUE(c.chdereita);
  // Each liga fills the next txmenu/txliga pair, counted from 0, so the third liga lands at index
  // 2 even though the second one was empty.
  EXPECT_EQ(c.txmenu[0], "Dous");
  EXPECT_EQ(c.txliga[0], "p2");
  EXPECT_EQ(c.txmenu[1], "");  // a liga without text still takes its pair
  EXPECT_EQ(c.txliga[1], "");  // but leaves it empty
  EXPECT_EQ(c.txmenu[2], "Catro");
  EXPECT_EQ(c.txliga[2], "p4");
  EXPECT_EQ(c.txtenlacefinal, "fin");
}

// The first file sets settings the second lacks; after the second load each must be back at empty
// or false, so no setting carries over from one whole open to the next.
TEST_F(LerConfig, WholeBookOpenResetsEverySettingOfThePreviousBook) {
  std::string primeiro = escribir(
      "a.qobe", libro("<licencia>CC</licencia><adxuntos>x.pdf</adxuntos><iden>i</iden>"
                      "<logo ir=\"http://l\">l.png</logo><pel>1</pel><aspectosup >2</aspectosup>"));
  std::string segundo = escribir("b.qobe", libro("<titulo>B</titulo>"));
  ASSERT_TRUE(cargar(*libro_, cartafoles_, primeiro));
  // Confirms that the first book really set chskin2 (aspectosup 2), which the second load must
  // clear.
  EXPECT_TRUE(libro_->config.chskin2);
  ASSERT_TRUE(cargar(*libro_, cartafoles_, segundo));
  const Config& c = libro_->config;
  EXPECT_EQ(c.txttitulo, "B");
  EXPECT_EQ(c.txtlicencia, "");
  EXPECT_TRUE(c.adxuntos.empty());
  EXPECT_EQ(c.txtiden, "");
  EXPECT_EQ(c.saltologo, "");
  EXPECT_FALSE(c.pel);
  EXPECT_FALSE(c.chskin2);
}

// Only modo="1" on correcto or incorrecto ticks its box; text alone, or no element at all, leaves
// the box false.
TEST_F(LerConfig, RightAndWrongBoxesAreTickedOnlyWhenTheFileSaysSo) {
  struct Caso {
    std::string config;
    bool ben, mal;
  } casos[] = {
      {"<correcto son=\"\\\" modo=\"1\" >CORRECTO</correcto>"
       "<incorrecto son=\"\\\" modo=\"1\" >INCORRECTO</incorrecto>",
       true, true},
      {"<correcto son=\"\\\">Ben</correcto><incorrecto son=\"\\\">Mal</incorrecto>", false, false},
      {"<titulo>no messages at all</titulo>", false, false},
  };
  // Every case reuses b.qobe and the same Libro, so a box left ticked by the first case would fail
  // the next ones unless the reload clears it.
  for (const Caso& caso : casos) {
    ASSERT_TRUE(cargar(*libro_, cartafoles_, escribir("b.qobe", libro(caso.config))));
    EXPECT_EQ(libro_->config.chkben, caso.ben) << caso.config;
    EXPECT_EQ(libro_->config.chkmal, caso.mal) << caso.config;
  }
}

TEST_F(LerConfig, HelpAddressesStayWebAddressesAndLocalFilesAreResolved) {
  struct Caso {
    std::string axuda, esperado;
  } casos[] = {
      {"http://a.org/axuda.htm", "http://a.org/axuda.htm"},
      {"https://a.org/axuda.htm", "https://a.org/axuda.htm"},
      {"rec\\axuda.htm", rec() + "axuda.htm"},
  };
  for (const Caso& caso : casos) {
    ASSERT_TRUE(
        cargar(*libro_, cartafoles_,
               escribir("b.qobe", libro(recursos() + "<axuda>" + caso.axuda + "</axuda>"))));
    EXPECT_EQ(libro_->config.axuda, caso.esperado);
  }
}

// Walks through the forms a recursos element takes, saved with $ or published as a bare name, and
// checks where relative media paths end up in each.
TEST_F(LerConfig, ResourceFolderForms) {
  // Saved: "$" and the folder; a relative media path is found against the book.
  escribir("rec/foto.jpg", "x");
  ASSERT_TRUE(cargar(*libro_, cartafoles_,
                     escribir("a.qobe", unhapaxina(2, "<imaxe>rec\\foto.jpg</imaxe>"))));
  EXPECT_EQ(libro_->config.txtdirrec, rec());
  // Page 1 is paxinas[1]: pages are counted from 1, and col::imaxe holds the resolved path.
  EXPECT_EQ(libro_->paxinas[1][col::imaxe], rec() + "foto.jpg");

  // A saved folder that no longer exists is kept as stated, so that the
  // next save writes it again; media are still looked for by name there.
  ASSERT_TRUE(
      cargar(*libro_, cartafoles_,
             escribir("b.qobe", libro("<recursos>$/non/existe/</recursos><logo>x\\l.png</logo>"))));
  // The leading $ is dropped, and the stated folder keeps its trailing separator.
  EXPECT_EQ(libro_->config.txtdirrec, "/non/existe/");
  EXPECT_EQ(libro_->config.logo, "/non/existe/l.png");

  // A relative folder, or none, is taken from the book's folder, never from
  // the program's working folder.
  for (const std::string& recursos : {std::string("<recursos>$falta\\</recursos>"), std::string()}) {
    ASSERT_TRUE(cargar(*libro_, cartafoles_,
                       escribir("r.qobe", libro(recursos + "<logo>x\\l.png</logo>"))));
    EXPECT_EQ(libro_->config.logo, cartafol() + (recursos.empty() ? "" : "falta/") + "l.png");
  }

  // Published: a bare folder name beside the book, bare media names.
  ASSERT_TRUE(cargar(*libro_, cartafoles_,
                     escribir("c.qob", libro("<recursos>rec</recursos><logo>foto.jpg</logo>"))));
  // The published form keeps the bare name in txtdirrec and nomerecursos, while dirrecursos gets
  // the full folder beside the book.
  EXPECT_EQ(libro_->config.txtdirrec, "rec");
  EXPECT_EQ(libro_->lectura.nomerecursos, "rec");
  EXPECT_EQ(libro_->config.logo, rec() + "foto.jpg");
  EXPECT_EQ(cartafoles_.dirrecursos, rec());

  // "$" and a folder without its closing separator: relative media paths
  // are still taken against the book's folder, not the root.
  ASSERT_TRUE(cargar(*libro_, cartafoles_,
                     escribir("d.qobe", libro("<recursos>$" + cartafol() +
                                              "rec</recursos>"
                                              "<logo>rec\\foto.jpg</logo>"))));
  // rec\foto.jpg against "$<folder>rec" still resolves to rec() + "foto.jpg".
  EXPECT_EQ(libro_->config.logo, rec() + "foto.jpg");

  // A book named through "..": its folder is the one it really is in.
  escribir("e.qobe", libro("<titulo>E</titulo>"));
  // Loaded as rec/../e.qobe: dirlibro comes out as cartafol(), and with no recursos element
  // txtdirrec takes that folder too.
  ASSERT_TRUE(cargar(*libro_, cartafoles_, rec() + "../e.qobe"));
  EXPECT_EQ(cartafoles_.dirlibro, cartafol());
  EXPECT_EQ(libro_->config.txtdirrec, cartafol());
}

// utf-8 declared in either case keeps the bytes as they are; ISO-8859-1 declared, or no
// declaration at all, turns the single byte F1 into the two bytes C3 B1.
TEST_F(LerConfig, DeclaredEncodingDecidesTheIso88591Reread) {
  struct Caso {
    std::string declaracion, titulo, esperado;
  } casos[] = {
      {"<?xml version=\"1.0\" encoding=\"utf-8\"?>", "\xc3\xb1", "\xc3\xb1"},
      {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "\xc3\xb1", "\xc3\xb1"},
      {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>", "\xf1", "\xc3\xb1"},
      {"", "\xf1", "\xc3\xb1"},
  };
  // The root carries only a v attribute here, and that is enough for the config to be read.
  for (const Caso& caso : casos) {
    ASSERT_TRUE(cargar(*libro_, cartafoles_,
                       escribir("b.qobe", caso.declaracion + "<qob v=\"1\"><config><titulo>" +
                                              caso.titulo + "</titulo></config></qob>")));
    EXPECT_EQ(libro_->config.txttitulo, caso.esperado) << caso.declaracion;
  }
}

// Blanks and line breaks before [*] and after the encoded text are skipped, and the decoded text
// is read as an ordinary book.
TEST_F(LerConfig, EncodedEnvelopeAfterLeadingBlanks) {
  // "[*]" + Base64 of <qob v="1"><config><titulo>E</titulo></config></qob>
  std::string sobre = "[*]PHFvYiB2PSIxIj48Y29uZmlnPjx0aXR1bG8+RTwvdGl0dWxvPjwvY29uZmlnPjwvcW9iPg==";
  ASSERT_TRUE(cargar(*libro_, cartafoles_, escribir("e.qob", "\r\n  \t" + sobre + "\r\n")));
  EXPECT_EQ(libro_->config.txttitulo, "E");
}

// Loads a good book, then tries files that must each be refused: empty, blanks only, mismatched
// tags, cut at 120 bytes, binary, a non-book XML root, a bad envelope, an envelope not at the
// start, and a type 25 page whose reloxo has no hora attribute.
TEST_F(FalloLectura, AFailedOpenKeepsTheBookInMemory) {
  ASSERT_TRUE(cargar(*libro_, cartafoles_,
                     escribir("bo.qobe", unhapaxina(5, "<cabeceira>Boa</cabeceira>"))));
  // volcado serialises the whole book, so comparing the string before and after catches any member
  // a failed load touched.
  const std::string antes = volcado(*libro_);
  // The Cartafoles are copied so the folders can be compared too: a refused file must not move
  // dirlibro.
  const Cartafoles cartafolesantes = cartafoles_;
  struct Caso {
    const char* nome;
    std::string contido;
  } casos[] = {
      {"baleiro.qobe", ""},
      {"brancos.qobe", " \r\n\t"},
      {"roto.qobe", "<qob version=\"5.6\"><config><titulo>x</config></qob>"},
      {"truncado.qobe", unhapaxina(5, "<cabeceira>x</cabeceira>").substr(0, 120)},
      {"binario.qobe", std::string("\x00\xff\x13<\x01>\xfe", 7)},
      {"outro.xml", "<?xml version=\"1.0\" encoding=\"utf-8\"?><html lang=\"gl\"/>"},
      {"sobre.qob", "[*]!!!!"},
      {"oculto.qob", "x[*]PHFvYiB2PSIxIi8+"},  // the envelope must come first
      {"reloxo.qobe", unhapaxina(25, "<reloxo>3:00</reloxo>")},
  };
  for (const Caso& caso : casos) {
    EXPECT_FALSE(cargar(*libro_, cartafoles_, escribir(caso.nome, caso.contido))) << caso.nome;
    // Every case gets the same syntax message, built from the bare file name.
    EXPECT_EQ(libro_->lectura.erroarquivo,
              std::string("O arquivo :: ") + caso.nome + " :: non é correcto. Comprobe a sintaxi");
    EXPECT_EQ(volcado(*libro_), antes) << caso.nome;
    EXPECT_EQ(cartafoles_.dirlibro, cartafolesantes.dirlibro);
  }
  // A missing path, a folder and a device file are refused as well; only the dump is checked after
  // them.
  for (const std::string& nonlibro :
       {cartafol() + "non-existe.qobe", rec(), std::string("/dev/zero")})
    EXPECT_FALSE(cargar(*libro_, cartafoles_, nonlibro)) << nonlibro;
  EXPECT_EQ(volcado(*libro_), antes);
}

// Each case gives a page type, one element, the column it fills and the expected value, showing
// that one element name is read differently depending on the page type.
TEST_F(LerPaxina, OneRulePerElementForEveryType) {
  struct Caso {
    int tipo;
    std::string corpo;
    int columna;
    std::string esperado;
  } casos[] = {
      {9, "<forma>rec\\b.png</forma>", 8, rec() + "b.png"},
      {26, "<forma>b.png</forma>", 8, "b.png"},  // media only on type 9
      {3, "<son>http://a.org/s.mp3</son>", col::son, "http://a.org/s.mp3"},
      {22, "<cousa nome=\"n\" son=\"https://a.org/s.mp3\">i.png</cousa>", 18,
       "https://a.org/s.mp3"},
      {6, "<fondocaixa1>f.png</fondocaixa1>", 27, "100"},
      {6, "<fondocaixa2 trans=\"\">f.png</fondocaixa2>", 28, "100"},
      {2, "<imaxe trans=\"40\" posx=\"5\">i.png</imaxe>", 27, "40"},
      {2, "<imaxe posx=\"5\" trans=\"40\">i.png</imaxe>", 28, "5"},
      {23, "<etiqueta posx=\"1\">e.png</etiqueta>", 1, rec() + "e.png"},
      {23, "<etiqueta posx=\"1\">Porto</etiqueta>", 1, "Porto"},
      // Only the types whose labels and answers are pictures resolve them.
      {20, "<etiqueta posx=\"1\">e.png</etiqueta>", 1, "e.png"},
      {35, "<completa>e.png</completa>", 1, rec() + "e.png"},
      {18, "<completa>5 p.m</completa>", 1, "5 p.m"},
      {4, "<sopa enun=\"c.png\">w</sopa>", 18, rec() + "c.png"},
      {4, "<sopa enun=\"\">w</sopa>", 18, ""},
      {38, "<boton texto=\"Ir\">3</boton>", 20, "Ir"},
      {25, "<reloxo hora=\"3:15\" x=\"y\">tres</reloxo>", 3, "3:15"},
      {16, "<estado>e</estado><intentos>i</intentos>", 3, "i"},
      {7, "<cfondo>zz</cfondo>", 30, ""},  // no colour: ignored
      // An element only other types write would fill a column of another meaning.
      {10, "<pregunta>/x</pregunta>", 1, "/x"},
      {12, "<pregunta>/x</pregunta>", 1, ""},
      {16, "<resp>s</resp>", 1, ""},
  };
  // Each case rewrites p.qobe and reloads it into the same Libro, so page 1 is rebuilt every time.
  for (const Caso& caso : casos) {
    ASSERT_TRUE(cargar(*libro_, cartafoles_, escribir("p.qobe", unhapaxina(caso.tipo, caso.corpo))))
        << caso.corpo;
    EXPECT_EQ(libro_->paxinas[1][caso.columna], caso.esperado) << caso.corpo;
  }
}

// The file omits or empties the position and transparency, so fondox defaults to 0 and trpf to
// 100. chskin1 is expected unless an aspecto element gives 0 or 2, and chskin2 only when they give
// 2.
TEST_F(LerConfig, BackgroundImageDefaultsAndSkins) {
  struct Caso {
    std::string config;
    std::string fondox, trpf;
    bool chskin1, chskin2;
  } casos[] = {
      {"<imaxefondo posy=\"4\" trans=\"\">f.png</imaxefondo>", "0", "100", true, false},
      {"<aspectosup >0</aspectosup><aspectoinf >0</aspectoinf>", "0", "100", false, false},
      {"<aspectosup >2</aspectosup><aspectoinf >2</aspectoinf>", "0", "100", false, true},
      {"<corfondo>nada</corfondo>", "0", "100", true, false},
  };
  for (const Caso& caso : casos) {
    ASSERT_TRUE(cargar(*libro_, cartafoles_, escribir("f.qobe", libro(caso.config))));
    EXPECT_EQ(libro_->config.fondox, caso.fondox) << caso.config;
    EXPECT_EQ(libro_->config.trpf, caso.trpf) << caso.config;
    EXPECT_EQ(libro_->config.chskin1, caso.chskin1) << caso.config;
    EXPECT_EQ(libro_->config.chskin2, caso.chskin2) << caso.config;
    EXPECT_EQ(libro_->config.corfondo, "ffffff")
        << caso.config;  // a damaged colour keeps the default
  }
}

TEST_F(LerPaxina, ElementsWrittenWithEmptyValuesAreEmptyNotFatal) {
  std::string corpo;
  // Six etiqueta entries put their text in columns 1–6, texto in 7–12 and imaxe in 19–24, as the
  // checks below expect.
  for (int j = 1; j <= 6; ++j) corpo += "<etiqueta imaxe=\"\\\" texto=\"\">0</etiqueta>";
  corpo += "<cfondo></cfondo>";
  ASSERT_TRUE(cargar(*libro_, cartafoles_, escribir("e.qobe", unhapaxina(24, corpo))));
  const paxina& p = libro_->paxinas[1];
  for (int j = 1; j <= 6; ++j) {
    EXPECT_EQ(p[j], "0");
    EXPECT_EQ(p[6 + j], "");
    EXPECT_EQ(p[18 + j], "");  // "\" stands for no image, not for the resource folder
  }
  // An empty cfondo leaves column 30 empty rather than failing the load.
  EXPECT_EQ(p[30], "");

  // textospax holds the page texts, counted from 1 like the pages; the resp gives column 2 its
  // text and column 19 its valor.
  std::string blancos = unhapaxina(1, "<texto></texto><resp texto=\"\" valor=\"0\"></resp>");
  ASSERT_TRUE(cargar(*libro_, cartafoles_, escribir("t.qobe", blancos)));
  EXPECT_EQ(libro_->textospax[1][1], "");
  EXPECT_EQ(libro_->paxinas[1][2], "");
  EXPECT_EQ(libro_->paxinas[1][19], "0");

  // The paxina here has no id. An empty sonido leaves config.sonido empty, and the externa's dimx
  // on a type 16 page lands in column 17.
  ASSERT_TRUE(cargar(*libro_, cartafoles_,
                     escribir("s.qobe", libro("<sonido nivel=\"5\"></sonido><externa/>",
                                              "<paxina><tipo>16</tipo><externa dimx=\"3\"/>"
                                              "<menu boton=\"b\"/></paxina>"))));
  EXPECT_EQ(libro_->config.sonido, "");
  EXPECT_EQ(libro_->paxinas[1][17], "3");
}

// Columns 27–29 are preset (100, posx or 0, and 0) only on types 2 and 30, and type 28 leaves them
// empty. On type 5 only ctapa fills column 29. The image itself is resolved on every type.
TEST_F(LerPaxina, ImagePresetsOnlyOnTheTypesThatPlaceTheirImage) {
  struct Caso {
    int tipo;
    std::string corpo;
    std::array<const char*, 3> c27a29;
  } casos[] = {
      {2, "<imaxe auto=\"1\"  posx=\"10\">a.png</imaxe>", {"100", "10", "0"}},
      {30, "<imaxe>a.png</imaxe>", {"100", "0", "0"}},
      {28, "<imaxe>a.png</imaxe>", {"", "", ""}},
      {5, "<imaxe>a.png</imaxe><ctapa>FF0000</ctapa>", {"", "", "FF0000"}},
  };
  for (const Caso& caso : casos) {
    ASSERT_TRUE(
        cargar(*libro_, cartafoles_, escribir("i.qobe", unhapaxina(caso.tipo, caso.corpo))));
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(libro_->paxinas[1][27 + i], caso.c27a29[i]) << caso.tipo << " col " << 27 + i;
    EXPECT_EQ(libro_->paxinas[1][col::imaxe], rec() + "a.png");
  }
}

// Type 16 keeps a single embedding text in column 18, taken from externa or else from valor.
// Entities inside its CDATA are decoded once, and an empty valor does not replace externa's text.
TEST_F(LerPaxina, ExternalPageKeepsItsEmbeddingText) {
  struct Caso {
    std::string corpo, esperado;
  } casos[] = {
      {"<externa dimx=\"4\"><![CDATA[&lt;iframe&gt;]]></externa>"
       "<valor><![CDATA[&lt;iframe&gt;]]></valor>",
       "<iframe>"},
      {"<valor><![CDATA[só aquí]]></valor>", "só aquí"},
      {"<externa><![CDATA[e]]></externa><valor><![CDATA[]]></valor>", "e"},
  };
  for (const Caso& caso : casos) {
    ASSERT_TRUE(cargar(*libro_, cartafoles_, escribir("x.qobe", unhapaxina(16, caso.corpo))));
    EXPECT_EQ(libro_->paxinas[1][18], caso.esperado) << caso.corpo;
  }
}

// Each repeated resp takes the next slot: its text goes in 2, 3…, its texto in 6, 7…, and the
// first one's valor in 19.
TEST_F(LerPaxina, RepeatedEntriesFillTheirSlots) {
  ASSERT_TRUE(cargar(*libro_, cartafoles_,
                     escribir("r.qobe", unhapaxina(1,
                                                   "<resp texto=\"f1\" valor=\"1\">a1</resp>"
                                                   "<resp texto=\"f2\" valor=\"0\">a2</resp>"))));
  const paxina& p = libro_->paxinas[1];
  EXPECT_EQ(p[2], "a1");
  EXPECT_EQ(p[6], "f1");
  EXPECT_EQ(p[19], "1");
  EXPECT_EQ(p[3], "a2");
  EXPECT_EQ(p[7], "f2");

  // A memory page with only its second image keeps it second.
  ASSERT_TRUE(
      cargar(*libro_, cartafoles_,
             escribir("m.qobe", unhapaxina(51, "<valor>6</valor><peza imaxe=\"b.png\">2</peza>"))));
  // Column 2 holds the peza's 2 and column 5 its resolved image; slots 1 and 4 stay empty.
  EXPECT_EQ(libro_->paxinas[1][1], "");
  EXPECT_EQ(libro_->paxinas[1][2], "2");
  EXPECT_EQ(libro_->paxinas[1][4], "");
  EXPECT_EQ(libro_->paxinas[1][5], rec() + "b.png");
}

// Sixty galeria entries on type 12 overflow the page, and eight menu entries exceed its texts. The
// extra entries must not spill into page 2.
TEST_F(LerPaxina, EntriesPastTheLastColumnOrTextAreIgnored) {
  std::string corpo;
  for (int j = 1; j <= 60; ++j)
    corpo +=
        "<galeria texto=\"t" + std::to_string(j) + "\">a" + std::to_string(j) + ".png</galeria>";
  ASSERT_TRUE(cargar(*libro_, cartafoles_, escribir("g.qobe", unhapaxina(12, corpo))));
  // Images still reach column 40 and beyond, which means they take over columns used by earlier
  // captions.
  EXPECT_EQ(libro_->paxinas[1][40], rec() + "a40.png");
  EXPECT_EQ(libro_->paxinas[1][41], rec() + "a41.png");  // the caption of entry 23 is overwritten
  EXPECT_EQ(libro_->paxinas[2][col::tipo], "");

  corpo.clear();
  for (int j = 1; j <= 8; ++j)
    corpo += "<menu boton=\"b\"><![CDATA[m" + std::to_string(j) + "]]></menu>";
  ASSERT_TRUE(cargar(*libro_, cartafoles_, escribir("m.qobe", unhapaxina(15, corpo))));
  EXPECT_EQ(libro_->textospax[1][6], "m6");
  EXPECT_EQ(libro_->textospax[2][1], "");
}

// Text, comments, CDATA and processing instructions that spell element names such as libro,
// titulo, paxina or tipo must not be taken for those elements.
TEST_F(LerPaxina, OnlyElementsAreDispatchedByName) {
  std::string texto =
      "<!-- libro --><?xml-stylesheet x?><qob version=\"5.6\">libro<!--libro-->"
      "<config>titulo<titulo>T</titulo></config>"
      "<libro><![CDATA[paxina]]><paxina>tipo<tipo>3</tipo><!--filas--></paxina></libro></qob>";
  ASSERT_TRUE(cargar(*libro_, cartafoles_, escribir("n.qobe", texto)));
  EXPECT_EQ(libro_->config.txttitulo, "T");
  // Only the one paxina element counts; the CDATA that reads paxina does not.
  EXPECT_EQ(libro_->numpaxinas, 1);
  EXPECT_EQ(libro_->paxinas[1][col::tipo], "3");
}

// A page without tipo must come out with an empty type column, not the 5 of the book loaded before
// it.
TEST_F(LerPaxina, APageWithoutTypeDoesNotInheritThePreviousBooksType) {
  ASSERT_TRUE(cargar(*libro_, cartafoles_, escribir("a.qobe", unhapaxina(5, ""))));
  ASSERT_TRUE(cargar(*libro_, cartafoles_,
                     escribir("b.qobe", libro("", "<paxina id=\"1\" ><pe>p</pe></paxina>"))));
  EXPECT_EQ(libro_->numpaxinas, 1);
  EXPECT_EQ(libro_->paxinas[1][col::tipo], "");
  EXPECT_EQ(libro_->paxinas[1][col::pe], "p");
}

// A menu without boton keeps its CDATA text and its image; the next menu puts its caption in
// column 8 and leaves column 7 empty.
TEST_F(LerPaxina, MenuEntryWithoutCaptionKeepsItsTextAndImage) {
  ASSERT_TRUE(
      cargar(*libro_, cartafoles_,
             escribir("m.qobe", unhapaxina(15,
                                           "<menu imaxe=\"i.png\"><![CDATA[<p>x</p>]]></menu>"
                                           "<menu boton=\"B\"><![CDATA[<p>y</p>]]></menu>"))));
  EXPECT_EQ(libro_->textospax[1][1], "<p>x</p>");
  EXPECT_EQ(libro_->paxinas[1][22], rec() + "i.png");
  EXPECT_EQ(libro_->paxinas[1][7], "");
  EXPECT_EQ(libro_->paxinas[1][8], "B");
  EXPECT_EQ(libro_->textospax[1][2], "<p>y</p>");
}

// Type 42 texts are stored with | between lines, so CR LF, LF, and a CR before a bar each become
// exactly one bar.
TEST_F(LerPaxina, OutlineLineBreaksReadBackAsOneBarEach) {
  struct Caso {
    std::string cdata, esperado;
  } casos[] = {
      {"a|b|c", "a|b|c"},
      {"a\r|b\r|c", "a|b|c"},  // as older saves wrote CR LF lines
      {"a\r\nb\nc", "a|b|c"},
  };
  for (const Caso& caso : casos) {
    ASSERT_TRUE(cargar(
        *libro_, cartafoles_,
        escribir("q.qobe", unhapaxina(42, "<texto><![CDATA[" + caso.cdata + "]]></texto>"))));
    EXPECT_EQ(libro_->textospax[1][1], caso.esperado);
  }
}

// Page texts decode their entities once, so &amp;lt; becomes &lt;. In resp content &amp; is
// decoded but &#65; stays as written, while the texto attribute is decoded.
TEST_F(LerPaxina, EscapedTextsAndColumnsAreDecoded) {
  ASSERT_TRUE(cargar(
      *libro_, cartafoles_,
      escribir("d.qobe", unhapaxina(1,
                                    "<texto>a &lt; b &amp;lt; c</texto>"
                                    "<resp texto=\"&quot;q&quot;\">x &amp;lt; &#65;</resp>"))));
  EXPECT_EQ(libro_->textospax[1][1], "a < b &lt; c");
  EXPECT_EQ(libro_->paxinas[1][1], "");  // the question is no column
  EXPECT_EQ(libro_->paxinas[1][2], "x &lt; &#65;");
  EXPECT_EQ(libro_->paxinas[1][6], "\"q\"");

  // Two CDATA sections in one texto are joined, which is how ]]> is written inside CDATA; on this
  // type the &amp; inside CDATA stays as written.
  ASSERT_TRUE(cargar(
      *libro_, cartafoles_,
      escribir("c.qobe", unhapaxina(29, "<texto><![CDATA[a]]]]><![CDATA[>b &amp;]]></texto>"))));
  EXPECT_EQ(libro_->textospax[1][1], "a]]>b &amp;");
}

// Two libro elements of 120 pages each: only the first 99 pages load, page 100 stays empty, and
// the current page is set to 1.
TEST_F(LerPaxina, ABookHoldsAtMost99Pages) {
  std::string paxinas;
  for (int i = 1; i <= 120; ++i)
    paxinas += "<paxina><tipo>1</tipo><pe>" + std::to_string(i) + "</pe></paxina>";
  std::string texto =
      "<qob v=\"1\"><libro>" + paxinas + "</libro><libro>" + paxinas + "</libro></qob>";
  ASSERT_TRUE(cargar(*libro_, cartafoles_, escribir("l.qobe", texto)));
  EXPECT_EQ(libro_->numpaxinas, 99);
  EXPECT_EQ(libro_->paxinas[99][col::pe], "99");
  EXPECT_EQ(libro_->paxinas[100][col::tipo], "");
  EXPECT_EQ(libro_->paxactual, 1);
}

// A qob root with no attributes loads successfully but reads neither its config nor any pages.
TEST_F(LerPaxina, RootWithoutAttributesGivesAnEmptyBook) {
  ASSERT_TRUE(cargar(*libro_, cartafoles_,
                     escribir("r.qobe", "<qob><config><titulo>x</titulo></config></qob>")));
  EXPECT_EQ(libro_->numpaxinas, 0);
  EXPECT_EQ(libro_->config.txttitulo, "");
}

}  // namespace
}  // namespace tovaru
