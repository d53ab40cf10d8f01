#include "languages/mensaxes.h"

#include <gtest/gtest.h>

#include "languages/taboa_idiomas.h"

namespace tovaru {
namespace {

constexpr int kGalego = 1;

TEST(Mensaxes, EveryMessageIsWrittenInEveryLanguage) {
  for (int m = 0; m < kNumMensaxes; ++m) {
    const std::string galego = mensaxe(kGalego, static_cast<Mensaxe>(m));
    for (int i = 0; i < kNumIdiomas; ++i) {
      const std::string texto = mensaxe(i, static_cast<Mensaxe>(m));
      EXPECT_FALSE(texto.empty()) << "message " << m << " in " << codigosidioma[i];
      if (i != kGalego) {
        EXPECT_NE(texto, galego) << "message " << m << " in " << codigosidioma[i];
      }
    }
  }
}

TEST(Mensaxes, DataStandInOncePerMarkAndAreNeverReadAgain) {
  EXPECT_EQ(mensaxe(kGalego, Mensaxe::soloLectura, {"{1} e {2}.qobe"}),
            "O arquivo :: {1} e {2}.qobe :: é só de lectura: o libro non se gardou.");
  // A mark without its datum stays as written.
  EXPECT_EQ(mensaxe(5, Mensaxe::substituirArquivo),
            "The file :: {1} :: already exists. Do you want to replace it?");
}

TEST(Mensaxes, ALanguageOutsideTheTableSpeaksSpanish) {
  EXPECT_EQ(mensaxe(30, Mensaxe::soloLectura, {"x"}), mensaxe(0, Mensaxe::soloLectura, {"x"}));
}

}  // namespace
}  // namespace tovaru
