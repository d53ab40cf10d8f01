// The JSON object of a page, for every page type, byte for byte. Every
// column holds a text that shows how it was treated: "\" turned into "/",
// "'" into "&#39;", and a media column reduced to its published name.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "publish/datos_paxina.h"

namespace tovaru {
namespace {

paxina paxinachea(int tipo) {
  paxina p;
  p[col::tipo] = std::to_string(tipo);
  for (int j = 1; j < kColumnas; ++j) p[j] = "d\\c" + std::to_string(j) + " ó'.png";
  return p;
}

std::array<std::string, kTextos + 1> textoscheos() {
  std::array<std::string, kTextos + 1> t;
  for (int j = 1; j <= kTextos; ++j) t[j] = "T" + std::to_string(j) + " \"q\"\r\n\tx";
  return t;
}

TEST(DatosPaxina, EveryTypeMatchesItsRow) {
  std::ifstream taboa(TOVARU_TEST_FIXTURES "/publish/datos_paxinas.txt");
  ASSERT_TRUE(taboa);
  const Enderezos enderezos{true, "rec", nullptr};
  const auto textos = textoscheos();
  int filas = 0;
  for (std::string lina; std::getline(taboa, lina);) {
    const size_t tab = lina.find('\t');
    const int tipo = std::stoi(lina.substr(0, tab));
    const paxina p = paxinachea(tipo);
    EXPECT_EQ(datospaxina(7, tipo, PaxinaExportada(p, textos, enderezos)), lina.substr(tab + 1))
        << "type " << tipo;
    ++filas;
  }
  EXPECT_EQ(filas, 51);
}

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
  EXPECT_EQ(datospaxina(1, 16, PaxinaExportada(externa, textos, enderezos)),
            "{\"properties\": { \"id\":\"1\"}}");
}

TEST(DatosPaxina, AnAuthorTextStartingWithABracketStaysAString) {
  paxina p;
  p[col::tipo] = "29";
  p[35] = "[Intro]";
  const std::array<std::string, kTextos + 1> textos{};
  EXPECT_EQ(datospaxina(1, 29, PaxinaExportada(p, textos, Enderezos{true, "", nullptr})),
            "{\"properties\": { \"type\":\"texto\",\"id\":\"1\",\"txcabe\":\"[Intro]\"}}");
}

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
