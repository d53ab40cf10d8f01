/*
 * Checks how source file names become published names. cambia_car maps characters by its table and
 * preparaexportar keeps only the final name. NomesPublicados gives different source files
 * different names, nomecartafolseguro reduces the resource folder to one plain folder, and
 * nomezipseguro decides which archive entry names are accepted.
 */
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
  // The expected strings are literal and not uniform from one letter to the next, so each
  // character of the table is checked on its own.
  for (const auto& caso : casos) EXPECT_EQ(cambia_car(caso.texto), caso.publicado) << caso.texto;
}

TEST(CambiaCar, PublishedNameIsTheFileNameOnly) {
  EXPECT_EQ(preparaexportar(""), "");
  // Both backslash and slash count as folder separators, and an empty path gives an empty name.
  EXPECT_EQ(preparaexportar("C:\\res\\mi foto.jpg"), "mi_foto.jpg");
  EXPECT_EQ(preparaexportar("/home/ana/res/mi foto.jpg"), "mi_foto.jpg");
}

TEST(CambiaCar, EveryPublishedNameIsOneTheArchiveAndThePageTake) {
  struct Caso {
    const char* camino;
    const char* publicado;
  } casos[] = {
      {"/res/reloxo 10:30.png", "reloxo_10_30.png"},
      {"/res/espa\xF1" "a.png", "espanna.png"},    // Latin-1 "ñ" from an old disk
      {"/res/a\xFF\x80.png", "a\xC3\xBF\xC2\x80.png"},
      {"/res/ca\xC3\xB1" "a.png", "canna.png"},  // UTF-8 stays UTF-8
  };
  // Each published name, including those made from bytes that are not UTF-8, must also be accepted
  // as an archive entry under "recursos/".
  for (const auto& caso : casos) {
    EXPECT_EQ(preparaexportar(caso.camino), caso.publicado) << caso.camino;
    EXPECT_TRUE(nomezipseguro("recursos/" + preparaexportar(caso.camino))) << caso.camino;
  }
}

TEST(NomesPublicados, DifferentFilesNeverShareAName) {
  NomesPublicados nomes;
  EXPECT_EQ(nomes.engadir("/a/foto.jpg"), "foto.jpg");
  EXPECT_EQ(nomes.engadir("/b/foto.jpg"), "foto_2.jpg");
  EXPECT_EQ(nomes.engadir("/a/mi foto.png"), "mi_foto.png");
  EXPECT_EQ(nomes.engadir("/a/mi_foto.png"), "mi_foto_2.png");
  // foto.jpg and foto_2.jpg are already taken when letter case is ignored, so "/c/FOTO.jpg" takes
  // the next free number, 3.
  EXPECT_EQ(nomes.engadir("/c/FOTO.jpg"), "FOTO_3.jpg");
  // The same file asked again keeps its name; one that differs only in
  // letter case is another file.
  EXPECT_EQ(nomes.engadir("/b/foto.jpg"), "foto_2.jpg");
  // The different path "/B/Foto.jpg" is a new file and takes number 4.
  EXPECT_EQ(nomes.engadir("/B/Foto.jpg"), "Foto_4.jpg");
  EXPECT_EQ(nomes.nome("/b/foto.jpg"), "foto_2.jpg");
  // nome() of a path never added gives only its prepared bare name.
  EXPECT_EQ(nomes.nome("/elsewhere/x y.gif"), "x_y.gif");
}

TEST(NomesPublicados, ResourceFolderIsOnePlainFolder) {
  EXPECT_EQ(nomecartafolseguro("recursos"), "recursos");
  // Slashes become underscores, so the result is a single folder name.
  EXPECT_EQ(nomecartafolseguro("../../x"), ".._.._x");
  EXPECT_EQ(nomecartafolseguro("/etc"), "_etc");
  // "." and ".." give an empty name.
  EXPECT_EQ(nomecartafolseguro(".."), "");
  EXPECT_EQ(nomecartafolseguro("."), "");
}

TEST(ArquivoZip, EntryNamesStayInsideTheArchive) {
  // A colon is accepted inside a name. Empty names, leading "/", "..", "./", backslashes, doubled
  // slashes and a drive letter such as "C:x" are refused.
  for (const char* nome : {"a.png", "rec/a.png", "scqob/x.js", "rec/c:d.png", "10:30.png"})
    EXPECT_TRUE(nomezipseguro(nome)) << nome;
  for (const char* nome : {"", "/a.png", "../a.png", "rec/../../a", "a\\b", "C:x", "rec//a", "./a"})
    EXPECT_FALSE(nomezipseguro(nome)) << nome;
}

}  // namespace
}  // namespace tovaru
