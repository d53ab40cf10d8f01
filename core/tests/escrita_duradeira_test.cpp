#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "arquivos_proba.h"
#include "text/escrita_duradeira.h"
#include "text/substitucion.h"

namespace tovaru {
namespace {

namespace fs = std::filesystem;

TEST(EscrituraDuradeira, WritesExactlyTheBytesOverALongerFile) {
  const fs::path cartafol = cartafolproba("duradeira_bytes");
  const fs::path arquivo = cartafol / "a.png";
  std::ofstream(arquivo) << std::string(5000, 'x');
  const std::string datos("\x89PNG\r\n\x1a\n\0tail", 13);
  std::error_code motivo;
  ASSERT_TRUE(escribirnodisco(arquivo, datos, motivo));
  EXPECT_EQ(ler(arquivo), datos);
  ASSERT_TRUE(escribirnodisco(arquivo, "", motivo));
  EXPECT_EQ(fs::file_size(arquivo), 0u);
}

TEST(EscrituraDuradeira, SaysWhyTheFileOrFolderCannotBeReached) {
  const fs::path cartafol = cartafolproba("duradeira_falla");
  std::ofstream(cartafol / "alleo") << "kept";
  fs::create_symlink(cartafol / "alleo", cartafol / "ligazon");
  struct Caso {
    fs::path camino;
    std::errc motivo;
  };
  const Caso casos[] = {
      {cartafol / "non_hai" / "a.png", std::errc::no_such_file_or_directory},
      {cartafol, std::errc::is_a_directory},                             // a folder is no file
      {cartafol / "alleo" / "a.png", std::errc::not_a_directory},        // nor is a file a folder
      {cartafol / "ligazon", std::errc::too_many_symbolic_link_levels},  // never through a link
  };
  for (const Caso& caso : casos) {
    std::error_code motivo;
    EXPECT_FALSE(escribirnodisco(caso.camino, "x", motivo)) << caso.camino;
    EXPECT_EQ(motivo, caso.motivo) << caso.camino;
  }
  EXPECT_EQ(ler(cartafol / "alleo"), "kept");

  std::error_code motivo;
  EXPECT_TRUE(sincronizarcartafol(cartafol, motivo));
  EXPECT_FALSE(sincronizarcartafol(cartafol / "non_hai", motivo));
  EXPECT_EQ(motivo, std::errc::no_such_file_or_directory);
  EXPECT_FALSE(sincronizarcartafol(cartafol / "alleo", motivo));
  EXPECT_EQ(motivo, std::errc::not_a_directory);
}

// A copy that fails says why, and whether the file could not be read or its
// copy not written: the two read differently to the author ("the file does
// not exist" against "the folder does not exist"). The destination is kept.
TEST(EscrituraDuradeira, ACopyThatFailsSaysWhyAndWhichSide) {
  const fs::path cartafol = cartafolproba("duradeira_copia");
  std::ofstream(cartafol / "foto.png") << "F";
  fs::create_directory(cartafol / "cartafol.png");
  std::ofstream(cartafol / "vella.png") << "kept";
  const struct {
    const char* nome;
    fs::path orixe, destino;
    std::errc motivo;
    Acceso acceso;
  } casos[] = {
      {"the file gone", cartafol / "non.png", cartafol / "vella.png",
       std::errc::no_such_file_or_directory, Acceso::ler},
      {"no folder for the copy", cartafol / "foto.png", cartafol / "non_hai" / "a.png",
       std::errc::no_such_file_or_directory, Acceso::escribir},
      {"a folder at the copy's name", cartafol / "foto.png", cartafol / "cartafol.png",
       std::errc::is_a_directory, Acceso::escribir},
  };
  for (const auto& caso : casos) {
    const std::optional<MotivoFallo> fallo = copiarsubstituindo(caso.orixe, caso.destino);
    ASSERT_TRUE(fallo) << caso.nome;
    EXPECT_EQ(fallo->erro, caso.motivo) << caso.nome << ": " << fallo->erro.message();
    EXPECT_EQ(fallo->acceso, caso.acceso) << caso.nome;
  }
  EXPECT_EQ(ler(cartafol / "vella.png"), "kept");
  EXPECT_TRUE(fs::is_directory(cartafol / "cartafol.png"));
  EXPECT_FALSE(copiarsubstituindo(cartafol / "foto.png", cartafol / "vella.png"));
  EXPECT_EQ(ler(cartafol / "vella.png"), "F");
}

}  // namespace
}  // namespace tovaru
