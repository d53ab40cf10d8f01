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
  ASSERT_TRUE(escribirnodisco(arquivo, datos));
  EXPECT_EQ(ler(arquivo), datos);
  ASSERT_TRUE(escribirnodisco(arquivo, ""));
  EXPECT_EQ(fs::file_size(arquivo), 0u);
}

TEST(EscrituraDuradeira, SaysWhenTheFileOrFolderCannotBeReached) {
  const fs::path cartafol = cartafolproba("duradeira_falla");
  EXPECT_FALSE(escribirnodisco(cartafol / "non_hai" / "a.png", "x"));
  EXPECT_FALSE(escribirnodisco(cartafol, "x"));  // a folder is no file
  std::ofstream(cartafol / "alleo") << "kept";
  fs::create_symlink(cartafol / "alleo", cartafol / "ligazon");
  EXPECT_FALSE(escribirnodisco(cartafol / "ligazon", "x"));  // never through a link
  EXPECT_EQ(ler(cartafol / "alleo"), "kept");
  EXPECT_TRUE(sincronizarcartafol(cartafol));
  EXPECT_FALSE(sincronizarcartafol(cartafol / "non_hai"));
  std::ofstream(cartafol / "f") << "x";
  EXPECT_FALSE(sincronizarcartafol(cartafol / "f"));
}

}  // namespace
}  // namespace tovaru
