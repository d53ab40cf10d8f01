/*
 * Tests the file helpers: tipoarquivo and esrecurso sort a name by its extension into media kinds
 * 1 to 4 or 0 for none, esimaxe tells a picture name from ordinary words, esarquivo accepts only a
 * regular file once links are followed, and borrararquivo deletes only files. preparaprevia turns
 * a medium's path into the book-relative, backslash form that is stored, and pathabsoluto turns a
 * stored name back into a path. The Cartafol fixture gives each test a fresh tree with
 * curso/recursos/sons and outros, and the last test checks that the two path functions undo each
 * other.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "arquivos_proba.h"
#include "fifos_proba.h"
#include "text/arquivos.h"

namespace tovaru {
namespace {

namespace fs = std::filesystem;

TEST(Tipoarquivo, MatchesTheLowerCaseExtensionInsideTheGalleryMasks) {
  struct Caso {
    const char* nome;
    int tipo;
  };
  for (auto [nome, tipo] : {
           Caso{"FOTO.JPG", 1},
           Caso{"a.jpeg", 1},
           Caso{"x.jp", 1},  // a partial extension matches too
           Caso{"son.acc", 2},
           Caso{"son.aac", 0},
           Caso{"x.mp", 2},  // the sound mask comes before the animation mask
           Caso{"v.mp4", 3},
           Caso{"v.WebM", 3},
           Caso{"t.htm", 4},
           Caso{"C:\\curso.png\\texto.txt", 4},
           Caso{"imaxe.bmp", 0},
           Caso{"nome.", 0},
           Caso{"sen_extension", 0},
           Caso{".png", 0},  // a leading dot names the file
           Caso{"/x.png/nome", 0},
           Caso{"/curso/x:.png", 1},  // ":" ends no folder part
           Caso{"..png", 1},
           Caso{"", 0},
       }) {
    EXPECT_EQ(tipoarquivo(nome), tipo) << nome;
    // esrecurso is checked on every name against tipoarquivo: true exactly when the type is not 0.
    EXPECT_EQ(esrecurso(nome), tipo != 0) << nome;
  }
}

// Words or a picture: a label names a picture only by a whole picture
// extension.
TEST(Esarquivo, OnlyARegularFileOnceLinksAreFollowed) {
  const fs::path c = cartafolproba("tovaru_esarquivo_");
  std::ofstream(c / "foto.jpg") << "x";
  fs::create_directory(c / "cartafol");
  // A named pipe given a picture's name; abertos must still be false at the end, so classifying it
  // must never open it.
  FifosProba fifo({c / "tubo.jpg"}, std::chrono::seconds(20));
  fs::create_symlink(c / "foto.jpg", c / "ligazon.jpg");
  fs::create_symlink(c / "tubo.jpg", c / "ligazon_tubo.jpg");
  fs::create_symlink(c / "non.jpg", c / "ligazon_rota.jpg");
  struct Caso {
    fs::path camino;
    std::errc motivo;  // std::errc{} for a file
  };
  // Pipes, a device, missing targets and broken links are all expected to give
  // no_such_file_or_directory; only a folder gives is_a_directory, and a path through a file gives
  // not_a_directory.
  for (const Caso& caso : {
           Caso{c / "foto.jpg", {}},
           Caso{c / "ligazon.jpg", {}},
           Caso{c / "cartafol", std::errc::is_a_directory},
           Caso{c / "tubo.jpg", std::errc::no_such_file_or_directory},
           Caso{c / "ligazon_tubo.jpg", std::errc::no_such_file_or_directory},
           Caso{"/dev/zero", std::errc::no_such_file_or_directory},
           Caso{c / "non.jpg", std::errc::no_such_file_or_directory},
           Caso{c / "ligazon_rota.jpg", std::errc::no_such_file_or_directory},
           Caso{c / "foto.jpg" / "x.jpg", std::errc::not_a_directory},
       }) {
    std::error_code motivo;
    // The result must be true exactly for the rows whose expected reason is empty, and every other
    // row must also set motivo to that reason.
    EXPECT_EQ(esarquivo(caso.camino, motivo), caso.motivo == std::errc{}) << caso.camino;
    if (caso.motivo == std::errc{})
      EXPECT_FALSE(motivo) << caso.camino;
    else
      EXPECT_EQ(motivo, caso.motivo) << caso.camino;
  }
  EXPECT_FALSE(fifo.abertos());
  fs::remove_all(c);
}

TEST(Esimaxe, OnlyAWholePictureExtension) {
  for (const char* imaxe : {"FOTO.JPG", "/a/b.jpeg", "C:\\x\\gato.Png", "d.gif", "/c/x:.png"})
    EXPECT_TRUE(esimaxe(imaxe)) << imaxe;
  for (const char* palabras :
       {"La Lua", "Mr.G", "x.jp", "5 p.m.", ".png", "son.mp3", "a.png/b", ""})
    EXPECT_FALSE(esimaxe(palabras)) << palabras;
}

class Cartafol : public ::testing::Test {
 protected:
  void SetUp() override {
    raiz_ = cartafolproba("tovaru_arquivos_");
    fs::create_directories(raiz_ / "curso" / "recursos" / "sons");
    fs::create_directories(raiz_ / "outros");
  }
  void TearDown() override { fs::remove_all(raiz_); }

  // Absolute native path under the fixture's root, used both to build inputs and to spell expected
  // results.
  std::string en(const std::string& relativo) const { return (raiz_ / relativo).string(); }
  void crear(const std::string& relativo) const { std::ofstream(raiz_ / relativo) << "x"; }

  fs::path raiz_;
};

TEST_F(Cartafol, BorrararquivoDeletesFilesAndIgnoresTheRest) {
  crear("curso/a.txt");
  borrararquivo(en("curso/a.txt"));
  EXPECT_FALSE(fs::exists(en("curso/a.txt")));
  borrararquivo(en("curso/a.txt"));  // missing: nothing happens
  borrararquivo(en("outros"));       // a folder is no file
  EXPECT_TRUE(fs::is_directory(en("outros")));
}

TEST_F(Cartafol, PathabsolutoResolvesStoredPathsOrFallsBackToTheResourceFolder) {
  crear("curso/recursos/a.png");
  crear("outros/b.png");
  const std::string crdir = en("curso");
  // The resource folder passed to pathabsoluto is curso/rec, not curso/recursos, so a result under
  // rec shows that the fallback was taken rather than the stored path.
  const std::string bkrecur = en("curso/rec");
  struct Caso {
    std::string nome, resultado;
  };
  for (const auto& [nome, resultado] : {
           Caso{"recursos\\a.png", en("curso/recursos/a.png")},
           Caso{"recursos/a.png", en("curso/recursos/a.png")},
           Caso{".\\recursos\\\\a.png  ", en("curso/recursos/a.png")},
           Caso{"..\\outros\\b.png", en("outros/b.png")},
           Caso{"..\\curso\\recursos\\a.png", en("curso/recursos/a.png")},
           Caso{en("outros/b.png"), en("outros/b.png")},  // "/..." is absolute
           Caso{"recursos\\z.png", en("curso/rec/z.png")},
           Caso{"C:\\curso\\recursos\\a.png", en("curso/rec/a.png")},
           Caso{"http://sitio.gal/imx/c.png", en("curso/rec/c.png")},
           Caso{"recursos", en("curso/rec/recursos")},  // a folder is no file
           Caso{"\\", en("curso/rec/")},  // an empty media column as the writer stores it
           Caso{"", ""},
       })
    EXPECT_EQ(pathabsoluto(nome, crdir, bkrecur), resultado) << nome;
}

TEST(Pathabsoluto, KeepsTheDriveOfTheBookFolderAndGivesNativePaths) {
  // A drive letter in the book folder is kept while separators turn into forward slashes; with an
  // empty resource folder the bare name comes back, and a slash that already ends the resource
  // folder is not doubled.
  EXPECT_EQ(pathabsoluto("recursos\\a.png", "C:\\curso", "C:\\curso\\rec"), "C:/curso/rec/a.png");
  EXPECT_EQ(pathabsoluto("a.png", "/curso", ""), "a.png");
  EXPECT_EQ(pathabsoluto("a.png", "/curso", "/rec/"), "/rec/a.png");
}

TEST(Preparaprevia, StoresMediaRelativeToTheBookInWindowsForm) {
  struct Caso {
    const char *nome, *gardado;
  };
  // Files under the book's folder become relative to it; other files on the same drive climb out
  // with ..\, even one lying beside the book, while a file on another drive keeps its full path,
  // and an empty name is stored as a single backslash.
  for (auto [nome, gardado] : {
           Caso{"C:\\curso\\recursos\\foto.jpg", "recursos\\foto.jpg"},
           Caso{"C:\\curso\\recursos\\sons\\a.mp3", "recursos\\sons\\a.mp3"},
           Caso{"C:\\outros\\foto.jpg", "..\\outros\\foto.jpg"},
           Caso{"C:\\curso\\foto.jpg", "..\\curso\\foto.jpg"},
           Caso{"c:\\outros\\foto.jpg", "..\\outros\\foto.jpg"},  // drives compare in upper case
           Caso{"D:\\x\\foto.jpg", "D:\\x\\foto.jpg"},
           Caso{"C:\\foto.jpg", "..\\foto.jpg"},
           Caso{"", "\\"},
       })
    EXPECT_EQ(preparaprevia("C:\\curso\\libro.qobe", nome), gardado) << nome;
}

TEST(Preparaprevia, ComparesFolderNamesExactlyOnACaseSensitiveSystem) {
  struct Caso {
    const char *nome, *gardado;
  };
  for (auto [nome, gardado] : {
           // Folder names differ here only by case, so Curso counts as another folder; /srv climbs
           // three levels from /home/ana/curso, and a file at the root keeps a leading backslash.
           Caso{"/home/ana/curso/recursos/foto.jpg", "recursos\\foto.jpg"},
           Caso{"/home/ana/curso/foto.jpg", "..\\curso\\foto.jpg"},
           Caso{"/home/ana/Curso/recursos/foto.jpg", "..\\Curso\\recursos\\foto.jpg"},
           Caso{"/srv/foto.jpg", "..\\..\\..\\srv\\foto.jpg"},
           Caso{"/foto.jpg", "\\foto.jpg"},
       })
    EXPECT_EQ(preparaprevia("/home/ana/curso/libro.qobe", nome), gardado) << nome;
}

TEST_F(Cartafol, PathabsolutoReadsBackWhatPreparapreviaStores) {
  // Each medium is created first, because pathabsoluto falls back to the resource folder for any
  // name that is not an existing file.
  for (const char* medio : {"curso/recursos/sons/a.mp3", "outros/b.png", "curso/c.gif"}) {
    crear(medio);
    const std::string gardado = preparaprevia(en("curso/libro.qobe"), en(medio));
    EXPECT_EQ(pathabsoluto(gardado, en("curso"), en("curso/rec")), en(medio)) << gardado;
  }
}

}  // namespace
}  // namespace tovaru
