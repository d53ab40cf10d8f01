#include "languages/mensaxes.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <set>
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
TEST(Motivos, TheReasonsATeacherMeetsAreWordedAsAReadOrAWrite) {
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
      {ENAMETOOLONG, Acceso::escribir, Mensaxe::motivoNomeLongo},
      {ELOOP, Acceso::ler, Mensaxe::motivoBucleLigazons},
      {EDQUOT, Acceso::escribir, Mensaxe::motivoCota},
      {EMFILE, Acceso::ler, Mensaxe::motivoMoitosAbertos},
      {ENFILE, Acceso::escribir, Mensaxe::motivoMoitosAbertos},
      {EBUSY, Acceso::escribir, Mensaxe::motivoOcupado},
      {EIO, Acceso::ler, Mensaxe::motivoErroDisco},
  };
  for (int i = 0; i < kNumIdiomas; ++i) {
    for (const auto& caso : casos) {
      EXPECT_EQ(motivo(i, std::error_code(caso.codigo, std::system_category()), caso.acceso),
                mensaxe(i, caso.motivo));
      EXPECT_EQ(motivo(i, std::error_code(caso.codigo, std::generic_category()), caso.acceso),
                mensaxe(i, caso.motivo));
    }
  }
}

// Every reason of the table, read or written, in every language: the
// teacher's words, never the C library's English. Every other code the
// system has is an unknown error in the teacher's language, with its number.
TEST(Motivos, EveryCodeSpeaksTheTeachersLanguage) {
  std::set<int> natabla;
  for (const MotivoSistema& m : motivossistema()) {
    natabla.insert(m.codigo);
    for (int i = 0; i < kNumIdiomas; ++i) {
      for (const std::error_category* categoria :
           {&std::system_category(), &std::generic_category()}) {
        const std::error_code erro(m.codigo, *categoria);
        EXPECT_EQ(motivo(i, erro, Acceso::escribir), mensaxe(i, m.escribir)) << m.codigo;
        EXPECT_EQ(motivo(i, erro, Acceso::ler), mensaxe(i, m.ler)) << m.codigo;
        EXPECT_NE(motivo(i, erro), erro.message()) << m.codigo;
      }
    }
  }
  // Every errno value the system has lies below 200.
  for (int codigo = 1; codigo < 200; ++codigo) {
    if (natabla.count(codigo)) continue;
    const std::error_code erro(codigo, std::system_category());
    for (int i = 0; i < kNumIdiomas; ++i) {
      EXPECT_EQ(motivo(i, erro), mensaxe(i, Mensaxe::motivoOutro, {std::to_string(codigo)}));
      EXPECT_EQ(motivo(i, std::error_code(codigo, std::generic_category()), Acceso::ler),
                motivo(i, erro));
    }
  }
}

// Another library's own code (the archive library's) says whose it is.
TEST(Motivos, AnotherLibrarysCodeSaysWhoseItIs) {
  struct Categoria : std::error_category {
    const char* name() const noexcept override { return "zip"; }
    std::string message(int) const override { return "Zip archive inconsistent"; }
  } zip;
  for (int i = 0; i < kNumIdiomas; ++i)
    EXPECT_EQ(motivo(i, std::error_code(21, zip)), mensaxe(i, Mensaxe::motivoOutro, {"zip 21"}));
  EXPECT_EQ(motivo(kGalego, std::error_code(21, zip)), "Erro descoñecido, código zip 21.");
}

}  // namespace
}  // namespace tovaru
