#include "languages/mensaxes.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <system_error>

#include "languages/motivos.h"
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

// The file system reports in the system's category, the standard library in
// the generic one: both give the teacher's words, those of a read or a write.
TEST(Motivos, TheReasonsATeacherMeetsAreWordedAndTheRestAreTheSystems) {
  const struct {
    int codigo;
    Acceso acceso;
    Mensaxe motivo;
  } casos[] = {
      {ENOENT, Acceso::escribir, Mensaxe::motivoNonExiste},
      {EACCES, Acceso::escribir, Mensaxe::motivoSenPermiso},
      {EPERM, Acceso::escribir, Mensaxe::motivoSenPermiso},
      {EROFS, Acceso::escribir, Mensaxe::motivoSoloLectura},
      {ENOSPC, Acceso::escribir, Mensaxe::motivoDiscoCheo},
      {ENOTDIR, Acceso::escribir, Mensaxe::motivoNonECartafol},
      {EISDIR, Acceso::escribir, Mensaxe::motivoECartafol},
      {ENOENT, Acceso::ler, Mensaxe::motivoArquivoNonExiste},
      {EACCES, Acceso::ler, Mensaxe::motivoSenPermisoLer},
      {ENOTDIR, Acceso::ler, Mensaxe::motivoNonECartafol},
      {EISDIR, Acceso::ler, Mensaxe::motivoECartafol},
  };
  for (int i = 0; i < kNumIdiomas; ++i) {
    for (const auto& caso : casos) {
      EXPECT_EQ(motivo(i, std::error_code(caso.codigo, std::system_category()), caso.acceso),
                mensaxe(i, caso.motivo));
      EXPECT_EQ(motivo(i, std::error_code(caso.codigo, std::generic_category()), caso.acceso),
                mensaxe(i, caso.motivo));
    }
    const std::error_code outro(EMFILE, std::system_category());
    EXPECT_EQ(motivo(i, outro), outro.message());
  }
}

}  // namespace
}  // namespace tovaru
