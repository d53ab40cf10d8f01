#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "arquivos_proba.h"
#include "text/escrita_duradeira.h"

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

}  // namespace
}  // namespace tovaru
