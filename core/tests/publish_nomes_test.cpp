#include <gtest/gtest.h>

#include "publish/arquivo_zip.h"
#include "publish/nomes.h"

namespace tovaru {
namespace {

TEST(CambiaCar, EveryCharacterOfTheTable) {
  struct Caso {
    const char* texto;
    const char* publicado;
  } casos[] = {
      {"a b", "a_b"},
      {"àáâãä", "_a_a_a_a_a"},
      {"èéêë", "_e_e_e_e"},
      {"ìíîï", "_i_i_i_i"},
      {"òóôõö", "_o_o_o_o_o"},
      {"ùúûü", "_u_u_uuu"},
      {"ÀÁÂÃÄ", "AAAAA"},
      {"ÈÉÊË", "EEEE"},
      {"ÌÍÎÏ", "IIIÏ"},
      {"ÒÓÔÕÖ", "OOO_O_O"},
      {"ÙÚÛÜ", "_U_U_UUU"},
      {"çÇñÑºª_", "ccCCnnNN_o_a_"},
      {"Mi Foto ó Ñ.JPG", "Mi_Foto__o_NN.JPG"},
  };
  for (const auto& caso : casos) EXPECT_EQ(cambia_car(caso.texto), caso.publicado) << caso.texto;
}

TEST(CambiaCar, PublishedNameIsTheFileNameOnly) {
  EXPECT_EQ(preparaexportar(""), "");
  EXPECT_EQ(preparaexportar("C:\\res\\mi foto.jpg"), "mi_foto.jpg");
  EXPECT_EQ(preparaexportar("/home/ana/res/mi foto.jpg"), "mi_foto.jpg");
}

TEST(NomesPublicados, DifferentFilesNeverShareAName) {
  NomesPublicados nomes;
  EXPECT_EQ(nomes.engadir("/a/foto.jpg"), "foto.jpg");
  EXPECT_EQ(nomes.engadir("/b/foto.jpg"), "foto_2.jpg");
  EXPECT_EQ(nomes.engadir("/a/mi foto.png"), "mi_foto.png");
  EXPECT_EQ(nomes.engadir("/a/mi_foto.png"), "mi_foto_2.png");
  EXPECT_EQ(nomes.engadir("/c/FOTO.jpg"), "FOTO_3.jpg");
  // The same file asked again, in any letter case, keeps its name.
  EXPECT_EQ(nomes.engadir("/B/Foto.jpg"), "foto_2.jpg");
  EXPECT_EQ(nomes.nome("/b/foto.jpg"), "foto_2.jpg");
  EXPECT_EQ(nomes.nome("/elsewhere/x y.gif"), "x_y.gif");
}

TEST(NomesPublicados, ResourceFolderIsOnePlainFolder) {
  EXPECT_EQ(nomecartafolseguro("recursos"), "recursos");
  EXPECT_EQ(nomecartafolseguro("../../x"), ".._.._x");
  EXPECT_EQ(nomecartafolseguro("/etc"), "_etc");
  EXPECT_EQ(nomecartafolseguro(".."), "");
  EXPECT_EQ(nomecartafolseguro("."), "");
}

TEST(ArquivoZip, EntryNamesStayInsideTheArchive) {
  for (const char* nome : {"a.png", "rec/a.png", "scqob/x.js"}) EXPECT_TRUE(nomezipseguro(nome));
  for (const char* nome : {"", "/a.png", "../a.png", "rec/../../a", "a\\b", "C:x", "rec//a", "./a"})
    EXPECT_FALSE(nomezipseguro(nome)) << nome;
}

}  // namespace
}  // namespace tovaru
