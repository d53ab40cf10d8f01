/*
 * Tests the media helpers against their file-name rules: which names each numbered gallery
 * accepts, the single entry of the import filter, listing one gallery's files from a folder, and
 * resolving the resource folder against the book's folder. It also covers the drag tests that
 * judge a gallery selection, copying an imported file without overwriting one that exists, and
 * which local sounds may be handed to the desktop. The CartafolTemporal fixture gives each test a
 * fresh folder from cartafolproba and removes it with everything in it afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "media/copiar_arquivo.h"
#include "media/galerias.h"
#include "media/seleccion.h"
#include "media/son_local.h"
#include "arquivos_proba.h"

namespace tovaru {
namespace {

namespace fs = std::filesystem;

class CartafolTemporal : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = cartafolproba("tovaru_media_");
  }
  void TearDown() override { fs::remove_all(dir_); }
  // Writes in binary so the text reaches the file byte for byte, and returns the full path for the
  // call under test.
  fs::path escribir(const std::string& nome, const std::string& texto) {
    std::ofstream(dir_ / nome, std::ios::binary) << texto;
    return dir_ / nome;
  }
  fs::path dir_;
};

TEST(Galerias, EachGalleryTakesItsOwnExtensionsInAnyCase) {
  struct Caso {
    const char* nome;
    int tipo;
  } casos[] = {{"FOTO.JPG", 1}, {"a.jpeg", 1}, {"b.Png", 1}, {"son.mp3", 2}, {"son.acc", 2},
               {"son.OGG", 2},  {"v.webm", 3}, {"v.mp4", 3}, {"t.htm", 4},   {"t.html", 4}};
  for (const auto& caso : casos) {
    // Each name is checked against every gallery from 1 to kGalerias and must match only its own.
    for (int tipo = 1; tipo <= kGalerias; ++tipo)
      EXPECT_EQ(encaixa_galeria(caso.nome, tipo), tipo == caso.tipo) << caso.nome << " " << tipo;
  }
  // A partial extension is no gallery file, nor is a name ending in a dot.
  for (const char* nome : {"x.mp", "x.jp", "x.", "x", "son.aac", ".mp3"}) {
    // ".mp3" is only an extension with no name before it, and it is rejected like the partial
    // ones.
    for (int tipo = 1; tipo <= kGalerias; ++tipo) EXPECT_FALSE(encaixa_galeria(nome, tipo)) << nome;
  }
}

TEST(Galerias, TheImportFilterIsOneEntry) {
  // The filter is one description, a '|', and every pattern joined by ';'.
  EXPECT_EQ(filtro_importar(),
            "IMG/AUDIO/VID/TXT|*.jpg;*.jpeg;*.gif;*.png;*.mp3;*.acc;*.ogg;*.swf;*.flv;*.mp4;"
            "*.f4v;*.webm;*.txt;*.htm;*.html");
}

TEST_F(CartafolTemporal, ListsAGallerySortedWithoutRegardToCase) {
  // e.gif.bak must be skipped because only the last extension counts, and the folder cartafol.png
  // because only files are listed.
  for (const char* nome : {"b.png", "A.jpg", "c.mp3", "d.txt", "e.gif.bak"}) escribir(nome, "x");
  fs::create_directory(dir_ / "cartafol.png");
  EXPECT_EQ(listar_galeria(dir_, 1), (std::vector<std::string>{"A.jpg", "b.png"}));
  EXPECT_EQ(listar_galeria(dir_, 2), (std::vector<std::string>{"c.mp3"}));
  // A missing folder gives an empty list rather than an error.
  EXPECT_TRUE(listar_galeria(dir_ / "non", 1).empty());
}

TEST(Galerias, ARelativeResourceFolderIsTakenAgainstTheBookFolder) {
  // A relative folder is joined to the book folder; every non-empty result ends in '/', whether or
  // not the input had one, and an empty folder stays empty.
  EXPECT_EQ(resolver_dirrecursos("media", "/work/curso"), "/work/curso/media/");
  EXPECT_EQ(resolver_dirrecursos("media/2024", "/work/curso/"), "/work/curso/media/2024/");
  EXPECT_EQ(resolver_dirrecursos("/srv/rec", "/work/curso"), "/srv/rec/");
  EXPECT_EQ(resolver_dirrecursos("/srv/rec/", "/work/curso"), "/srv/rec/");
  EXPECT_EQ(resolver_dirrecursos("", "/work/curso"), "");
}

TEST(Seleccion, DragTestsJudgeTheGallerySelection) {
  struct Caso {
    SeleccionRecurso seleccion;
    bool imaxe, son, texto;
  } casos[] = {
      {{"/r/a.png", 1}, true, false, false}, {{"/r/a.swf", 3}, true, false, false},
      {{"/r/a.mp3", 2}, false, true, false}, {{"/r/a.txt", 4}, false, false, true},
      {{"", 1}, false, false, false},        {{"/r/", 2}, false, false, false},
      {{"/r/a.png", 0}, true, false, false},
  };
  for (const auto& caso : casos) {
    EXPECT_EQ(logoDragOver(caso.seleccion), caso.imaxe) << caso.seleccion.recursosel;
    EXPECT_EQ(txtsonDragOver(caso.seleccion), caso.son) << caso.seleccion.recursosel;
    EXPECT_EQ(sobretexto(caso.seleccion), caso.texto) << caso.seleccion.recursosel;
  }
}

TEST_F(CartafolTemporal, ImportNeverOverwritesAnExistingName) {
  const fs::path orixe = escribir("novo.png", "novo");
  fs::create_directory(dir_ / "rec");
  std::ofstream(dir_ / "rec" / "novo.png") << "vello";

  // The destination already holds "vello", so the copy must report xaexiste and leave that file
  // untouched.
  const auto resultado = copiararquivo(orixe, dir_ / "rec" / "novo.png", false);

  EXPECT_EQ(resultado.estado, ResultadoCopia::xaexiste);
  EXPECT_EQ(ler(dir_ / "rec" / "novo.png"), "vello");
}

TEST_F(CartafolTemporal, ImportCopiesANewName) {
  const fs::path orixe = escribir("novo.png", "novo");
  const auto resultado = copiararquivo(orixe, dir_ / "copia.png", false);
  EXPECT_EQ(resultado.estado, ResultadoCopia::copiado);
  EXPECT_EQ(ler(dir_ / "copia.png"), "novo");
}

TEST_F(CartafolTemporal, AFailedCopyReportsItsReasonAndLeavesNoFile) {
  // A missing source must fail with a non-empty reason and leave no partial file at the
  // destination.
  const auto falta = copiararquivo(dir_ / "non_hai.png", dir_ / "copia.png", false);
  EXPECT_EQ(falta.estado, ResultadoCopia::fallou);
  EXPECT_FALSE(falta.erro.empty());
  EXPECT_FALSE(fs::exists(dir_ / "copia.png"));

  // A destination folder that does not exist fails too, even with a real source.
  const auto sen_cartafol = copiararquivo(escribir("a.png", "a"), dir_ / "non" / "a.png", false);
  EXPECT_EQ(sen_cartafol.estado, ResultadoCopia::fallou);
}

TEST_F(CartafolTemporal, OnlyAnExistingLocalSoundIsHandedToTheDesktop) {
  const fs::path son = escribir("son.mp3", "x");
  const fs::path texto = escribir("son.sh", "x");
  EXPECT_TRUE(son_local_abrible(son.string()));
  EXPECT_FALSE(son_local_abrible(texto.string()));
  EXPECT_FALSE(son_local_abrible((dir_ / "outro.mp3").string()));
  EXPECT_FALSE(son_local_abrible("http://example.org/son.mp3"));
  EXPECT_FALSE(son_local_abrible("file://" + son.string()));
  EXPECT_FALSE(son_local_abrible("son.mp3"));
  EXPECT_FALSE(son_local_abrible(""));
  fs::create_directory(dir_ / "cartafol.ogg");
  EXPECT_FALSE(son_local_abrible((dir_ / "cartafol.ogg").string()));
}

}  // namespace
}  // namespace tovaru
