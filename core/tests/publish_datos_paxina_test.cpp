// The JSON object of a page, for every page type, byte for byte. Every
// column holds a text that shows how it was treated: "\" turned into "/",
// "'" into "&#39;", and a media column reduced to its published name.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "publish/datos_paxina.h"

namespace tovaru {
namespace {

// Every column after the type gets "d\c", its own number, a space, an accented letter, an
// apostrophe and ".png". Column 3, for example, holds "d\c3 ó'.png", so each fixture row shows the
// backslash, apostrophe and media-name treatment of the column it came from.
paxina paxinachea(int tipo) {
  paxina p;
  p[col::tipo] = std::to_string(tipo);
  for (int j = 1; j < kColumnas; ++j) p[j] = "d\\c" + std::to_string(j) + " ó'.png";
  return p;
}

// Index 0 is left empty so texts are numbered 1 to kTextos. Each text carries double quotes, CR LF
// and a tab, so each row shows how these are written inside the JSON string.
std::array<std::string, kTextos + 1> textoscheos() {
  std::array<std::string, kTextos + 1> t;
  for (int j = 1; j <= kTextos; ++j) t[j] = "T" + std::to_string(j) + " \"q\"\r\n\tx";
  return t;
}

TEST(DatosPaxina, EveryTypeMatchesItsRow) {
  // Each fixture line holds a page type, a tab, then the exact JSON expected for a page built by
  // paxinachea with that type.
  std::ifstream taboa(TOVARU_TEST_FIXTURES "/publish/datos_paxinas.txt");
  ASSERT_TRUE(taboa);
  const Enderezos enderezos{true, "rec", nullptr};
  const auto textos = textoscheos();
  int filas = 0;
  for (std::string lina; std::getline(taboa, lina);) {
    const size_t tab = lina.find('\t');
    // std::stoi throws on a line that does not start with a number, which fails the test instead
    // of skipping the row.
    const int tipo = std::stoi(lina.substr(0, tab));
    const paxina p = paxinachea(tipo);
    // Every row uses page id 7, and the type is given both in the type column and as the argument.
    EXPECT_EQ(datospaxina(7, tipo, PaxinaExportada(p, textos, enderezos)), lina.substr(tab + 1))
        << "type " << tipo;
    ++filas;
  }
  // Counting the rows makes a truncated fixture fail instead of passing on fewer types.
  EXPECT_EQ(filas, 51);
}

// Members are not written in column order. Columns 31 and 32 give ipasar and dpasar, column 38
// gives pxliga with "||" appended, and the image in column 14 loses its folder and turns "a b.jpg"
// into "a_b.jpg". Column 15 gives autoim, 28 gives posx, and the sound in 36 with flag 37 gives
// ison and autoson.
TEST(DatosPaxina, CommonKeysAndFlags) {
  paxina p;
  p[col::tipo] = "2";
  p[31] = "1";
  p[32] = "1";
  p[14] = "/img/a b.jpg";
  p[15] = "1";
  p[28] = "10";
  p[36] = "/s/x.mp3";
  p[37] = "1";
  p[38] = "Máis";
  // With an empty resources folder, published media names carry no folder prefix.
  const std::array<std::string, kTextos + 1> textos{};
  EXPECT_EQ(datospaxina(3, 2, PaxinaExportada(p, textos, Enderezos{true, "", nullptr})),
            "{\"properties\": { \"type\":\"imaxetexto\",\"id\":\"3\",\"ipasar\":\"1\","
            "\"dpasar\":\"1\",\"pxliga\":\"Máis||\",\"imaxe\":\"a_b.jpg\",\"autoim\":\"1\","
            "\"posx\":\"10\",\"ison\":\"x.mp3\",\"autoson\":\"1\"}}");
}

TEST(DatosPaxina, EmptyListsAndConditionalTypes) {
  const std::array<std::string, kTextos + 1> textos{};
  const Enderezos enderezos{true, "", nullptr};
  paxina galeria;
  galeria[col::tipo] = "12";
  // A gallery with no columns set still writes etiquetas as the bare string "]" and modo "1".
  EXPECT_EQ(datospaxina(1, 12, PaxinaExportada(galeria, textos, enderezos)),
            "{\"properties\": { \"type\":\"galeriaimx\",\"id\":\"1\",\"etiquetas\":\"]\","
            "\"modo\":\"1\"}}");
  paxina multiple;
  multiple[col::tipo] = "1";
  EXPECT_EQ(datospaxina(1, 1, PaxinaExportada(multiple, textos, enderezos)),
            "{\"properties\": { \"type\":\"test\",\"id\":\"1\",\"corr\":\"1111\"}}");
  paxina externa;
  externa[col::tipo] = "16";
  externa[2] = "x";
  // Type 16 writes no type member at all, only the id, even with column 2 set.
  EXPECT_EQ(datospaxina(1, 16, PaxinaExportada(externa, textos, enderezos)),
            "{\"properties\": { \"id\":\"1\"}}");
}

// The members that depend on a flag column being exactly "1", "2" ... and the
// rows that need their own column set: the full table above sets every column.
TEST(DatosPaxina, MembersUnderTheirConditions) {
  struct Caso {
    int tipo;
    std::vector<std::pair<int, std::string>> columnas;
    std::string texto1;
    // This is compared with everything after the 9 characters of "id":"1", plus the closing "}}".
    std::string membros;  // after "type" and "id"
  };
  // Each case sets only the columns listed. Type 42, for example, shows the CR LF of text 1
  // written as "|" ("[o]a\r\nb" becomes "[o]a|b").
  const Caso casos[] = {
      {1, {{19, "0"}, {21, "0"}, {22, "x"}}, "", R"("corr":"0101")"},
      {3, {{8, "1"}, {3, "50"}}, "", R"("forma":"1")"},
      {4,
       {{26, "2"}, {18, "/a/e.png"}, {1, "sol"}},
       "",
       R"("modo":"2","enunciados":["e.png"],"palabras":["sol"],"tam":"16")"},
      {11,
       {{26, "3"}, {1, "/a/x.png"}, {6, "a||b"}},
       "",
       R"("etiquetas":["x.png||||a&#124;&#124;b"],"modo":"2")"},
      {12, {{29, "0"}}, "", R"("etiquetas":"]","modo":"1","ctapa":"0")"},
      {20,
       {{26, "7"}, {1, "/a/x.png"}, {7, "10"}, {2, "La Lua"}, {3, "Mr.G"}},
       "",
       R"("modo":"7","etiquetas":["x.png||10||","La Lua||||","Mr.G||||"])"},
      {22, {{26, "5"}}, "", R"("etiquetas":"]","modo":"3")"},
      {29, {{30, "1"}, {18, "FF0000"}}, "", R"("cfondo":"FF0000")"},
      {31, {{1, "5"}, {19, "/a/m.png"}, {22, "/a/n.png"}}, "", R"("etiquetas":["5||||m.png"])"},
      {36, {{26, "1"}, {18, "1"}, {1, "3"}}, "", R"("valor":"1","modo":"1","cadros":["3"])"},
      {38,
       {{2, "r"}, {18, "FFF"}, {30, "1"}, {20, "b"}},
       "",
       R"("cfondo":"FFF","resp":"r","cfondo":"FFF","boton":"b||")"},
      {39, {{26, "2"}, {1, "/a/s.mp3"}}, "", R"("sons":["s.mp3"],"modo":"2")"},
      {39, {{26, "1"}, {19, "txt"}}, "", R"("imaxes":"]","etiquetas":["||txt||"],"modo":"1")"},
      {40, {{2, "1"}, {6, "2"}}, "", R"("numeros":["1"])"},
      {42, {}, "[o]a\r\nb", R"("modo":"1","texto":"[o]a|b")"},
      {51, {{26, "1"}, {8, "1"}}, "", R"("alea":"1","forma":"1")"},
  };
  for (const Caso& caso : casos) {
    paxina p;
    p[col::tipo] = std::to_string(caso.tipo);
    for (const auto& [columna, valor] : caso.columnas) p[columna] = valor;
    std::array<std::string, kTextos + 1> textos{};
    textos[1] = caso.texto1;
    const std::string datos =
        datospaxina(1, caso.tipo, PaxinaExportada(p, textos, Enderezos{true, "", nullptr}));
    const std::string inicio = R"({"properties": { "type":")";
    // Every page type in this table must still start with a type member; only types 16 and 19
    // leave it out.
    ASSERT_TRUE(datos.starts_with(inicio)) << datos;
    EXPECT_EQ(datos.substr(datos.find(R"("id":"1",)") + 9), caso.membros + "}}")
        << "type " << caso.tipo;
  }
  // A type 19 page with text 1 set still writes only its id.
  paxina secreta;
  secreta[col::tipo] = "19";
  std::array<std::string, kTextos + 1> textos{};
  textos[1] = "only a text";
  EXPECT_EQ(datospaxina(1, 19, PaxinaExportada(secreta, textos, Enderezos{true, "", nullptr})),
            R"({"properties": { "id":"1"}})");
}

// A column value that begins with "[" is quoted like any other text, not written as a raw JSON
// list.
TEST(DatosPaxina, AnAuthorTextStartingWithABracketStaysAString) {
  paxina p;
  p[col::tipo] = "29";
  p[35] = "[Intro]";
  const std::array<std::string, kTextos + 1> textos{};
  EXPECT_EQ(datospaxina(1, 29, PaxinaExportada(p, textos, Enderezos{true, "", nullptr})),
            "{\"properties\": { \"type\":\"texto\",\"id\":\"1\",\"txcabe\":\"[Intro]\"}}");
}

// An address starting with https is kept whole. A local path is reduced to its file name under the
// resources folder, so "/srv/httpdocs/b.png" becomes "r/b.png".
TEST(DatosPaxina, WebAddressesStayAndLocalFilesArePublished) {
  paxina p;
  p[col::tipo] = "32";
  p[1] = "https://escola.example/a.png";
  p[2] = "/srv/httpdocs/b.png";
  const std::array<std::string, kTextos + 1> textos{};
  EXPECT_EQ(datospaxina(1, 32, PaxinaExportada(p, textos, Enderezos{true, "r", nullptr})),
            "{\"properties\": { \"type\":\"serie\",\"id\":\"1\","
            "\"etiquetas\":[\"https://escola.example/a.png\",\"r/b.png\"]}}");
}

TEST(DatosPaxina, PreviewAddressesPointAtTheFiles) {
  paxina p;
  p[col::tipo] = "3";
  p[6] = "/home/ana/libro/fondo 1.png";
  const std::array<std::string, kTextos + 1> textos{};
  EXPECT_EQ(datospaxina(2, 3, PaxinaExportada(p, textos, Enderezos{false, "", nullptr})),
            "{\"properties\": { \"type\":\"puzzle\",\"id\":\"2\","
            "\"imfondo\":\"file:///home/ana/libro/fondo%201.png\",\"forma\":\"0\"}}");
}

}  // namespace
}  // namespace tovaru
