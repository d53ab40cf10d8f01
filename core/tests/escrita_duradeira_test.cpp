#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "arquivos_proba.h"
#include "text/escrita_duradeira.h"
#include "text/substitucion.h"

namespace tovaru {
namespace {

namespace fs = std::filesystem;

// What a child process saw when it ran a step on a small file system of its
// own.
struct EnDiscoPequeno {
  bool montado = false;  // the machine could make one
  int codigo = 0;        // the step's errno value, 0 for none
  int entradas = 0;      // names left in the small file system
};

// Mounts a 64 KiB file system of the child's own at cartafol (as root, or in
// a user namespace where the system allows one), runs paso there and tells
// what it saw; the mount ends with the child, and nothing leaks to the
// test's own view of the disk.
template <typename Paso>
EnDiscoPequeno endiscopequeno(const fs::path& cartafol, Paso paso) {
  int tubo[2];
  if (::pipe(tubo) != 0) return {};
  const pid_t fillo = ::fork();
  if (fillo == 0) {
    ::close(tubo[0]);
    EnDiscoPequeno visto;
    const uid_t usuario = ::getuid();
    const gid_t grupo = ::getgid();
    bool espazo = ::unshare(CLONE_NEWNS) == 0;
    if (!espazo && ::unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0) {
      std::ofstream("/proc/self/setgroups") << "deny";
      std::ofstream("/proc/self/uid_map") << "0 " << usuario << " 1";
      std::ofstream("/proc/self/gid_map") << "0 " << grupo << " 1";
      espazo = true;
    }
    visto.montado = espazo && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                    ::mount("tovaru", cartafol.c_str(), "tmpfs", 0, "size=64k") == 0;
    if (visto.montado) {
      visto.codigo = paso();
      for ([[maybe_unused]] const auto& entrada : fs::directory_iterator(cartafol))
        ++visto.entradas;
    }
    [[maybe_unused]] const ssize_t escrito = ::write(tubo[1], &visto, sizeof visto);
    ::_exit(0);
  }
  ::close(tubo[1]);
  EnDiscoPequeno visto;
  if (fillo < 0 || ::read(tubo[0], &visto, sizeof visto) != sizeof visto) visto = {};
  ::close(tubo[0]);
  if (fillo > 0) ::waitpid(fillo, nullptr, 0);
  return visto;
}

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

// A copy cut short by a full disk says so, not "input/output error", and
// leaves neither a half copy nor its temporary.
TEST(EscrituraDuradeira, ACopyOntoAFullDiskSaysNoSpaceIsLeft) {
  const fs::path cartafol = cartafolproba("duradeira_cheo");
  const fs::path disco = cartafol / "disco";
  fs::create_directory(disco);
  std::ofstream(cartafol / "son.mp3", std::ios::binary) << std::string(300 * 1024, 's');
  const EnDiscoPequeno visto = endiscopequeno(disco, [&] {
    const std::optional<MotivoFallo> fallo =
        copiarsubstituindo(cartafol / "son.mp3", disco / "son.mp3");
    return !fallo ? 0 : fallo->acceso == Acceso::escribir ? fallo->erro.value() : -1;
  });
  if (!visto.montado) GTEST_SKIP() << "this machine cannot make a small file system";
  EXPECT_EQ(visto.codigo, ENOSPC)
      << std::error_code(visto.codigo, std::generic_category()).message();
  EXPECT_EQ(visto.entradas, 0);
}

}  // namespace
}  // namespace tovaru
