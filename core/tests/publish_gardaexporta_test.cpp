// The published book file: the save writer's text with bare published names,
// the published resource folder and the publishing form's own lines.
#include <gtest/gtest.h>

#include <filesystem>

#include "book/novo_libro.h"
#include "bookfile/envoltorio.h"
#include "bookfile/volcado.h"
#include "publish/gardaexporta.h"
#include "text/linas_texto.h"

namespace tovaru {
namespace {

namespace fs = std::filesystem;

// Starts from the defaults, then loads every page type from the tipos51 dump fixture. The export
// resource folder is set to "recursos", the same name publicando() gives, so resource paths in the
// written file match the published fixture.
Libro libroDoVolcado() {
  Libro libro;
  inicializar(libro, Cartafoles{});
  cargarvolcado(*lerarquivo(TOVARU_TEST_FIXTURES "/bookfile/tipos51.dump"), libro);
  libro.exporta.nalmacen = "recursos";
  return libro;
}

// Folders as they stand while publishing: only the resource folder is set, to the same name as the
// book's nalmacen.
Cartafoles publicando() {
  Cartafoles cartafoles;
  cartafoles.dirrecursos = "recursos";  // the published folder name while publishing
  return cartafoles;
}

// The writer's whole output must equal the stored published fixture. Any change in member order,
// spacing or line endings fails this test.
TEST(Gardaexporta, EveryPageTypeByteForByte) {
  Libro libro = libroDoVolcado();
  const fs::path arquivo = fs::path(::testing::TempDir()) / "tipos51.qob";
  ASSERT_TRUE(gardaexporta(libro, publicando(), NomesPublicados{}, arquivo.string()));
  EXPECT_EQ(*lerarquivo(arquivo), *lerarquivo(TOVARU_TEST_FIXTURES "/publish/tipos51.qob"));
}

// With chkencoded set, the file begins with the "[*]" marker. The whole text except its last two
// characters, marker included, goes to de64, and must give back exactly the plain fixture.
TEST(Gardaexporta, EncodedIsTheSameTextInTheEnvelope) {
  Libro libro = libroDoVolcado();
  libro.exporta.chkencoded = true;
  const fs::path arquivo = fs::path(::testing::TempDir()) / "tipos51_encoded.qob";
  ASSERT_TRUE(gardaexporta(libro, publicando(), NomesPublicados{}, arquivo.string()));
  const std::string texto = *lerarquivo(arquivo);
  ASSERT_TRUE(texto.starts_with("[*]"));
  EXPECT_EQ(de64(texto.substr(0, texto.size() - 2)),
            *lerarquivo(TOVARU_TEST_FIXTURES "/publish/tipos51.qob"));
}

// Two pages name files of the same base name from different folders. Added in this order, the
// first keeps foto.jpg and the second becomes foto_2.jpg. The skin was never added to nomes, yet
// it still goes out as a bare name with its space turned into an underscore.
TEST(Gardaexporta, RenamedFilesAreNamedByTheirCopy) {
  Libro libro;
  inicializar(libro, Cartafoles{});
  libro.numpaxinas = 2;
  libro.paxinas[1][col::tipo] = "29";
  libro.paxinas[1][col::imaxe] = "/a/foto.jpg";
  libro.paxinas[2][col::tipo] = "29";
  libro.paxinas[2][col::imaxe] = "/b/foto.jpg";
  libro.config.aspectosup = "/b/mi skin.png";
  NomesPublicados nomes;
  nomes.engadir("/a/foto.jpg");
  nomes.engadir("/b/foto.jpg");
  const fs::path arquivo = fs::path(::testing::TempDir()) / "renomeado.qob";
  ASSERT_TRUE(gardaexporta(libro, Cartafoles{}, nomes, arquivo.string()));
  const std::string texto = *lerarquivo(arquivo);
  EXPECT_NE(texto.find("<imaxe>foto.jpg</imaxe>"), std::string::npos);
  EXPECT_NE(texto.find("<imaxe>foto_2.jpg</imaxe>"), std::string::npos);
  EXPECT_NE(texto.find("<aspectosup >mi_skin.png</aspectosup>"), std::string::npos);
}

// The temporary folder itself is passed as the file path, so the write cannot succeed and
// gardaexporta returns false.
TEST(Gardaexporta, UnwritableFileIsReported) {
  Libro libro;
  inicializar(libro, Cartafoles{});
  EXPECT_FALSE(gardaexporta(libro, Cartafoles{}, NomesPublicados{}, ::testing::TempDir()));
}

}  // namespace
}  // namespace tovaru
