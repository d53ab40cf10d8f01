/*
 * Tests gardalocal, which writes a Libro as an XML book file. The file must be replaced whole,
 * keep its permissions and leave no other file beside it. Media under the book's folder must be
 * stored relative, with backslashes, and the save must follow a symlink. A failure must keep the
 * old contents and report an error_code, a read-only book must be refused, and a later save must
 * clear what killed saves left. libroDunhaPaxina builds the one-page book most tests save, and the
 * last test drives the probe's write command, which turns a key=value dump into a book file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "book/novo_libro.h"
#include "bookfile/gardar.h"
#include "arquivos_proba.h"

namespace tovaru {
namespace {

namespace fs = std::filesystem;

// Column 1 points at a local file under the book folder's recursos, and column 2 holds a web
// address that must be saved as it stands.
Libro libroDunhaPaxina(const fs::path& cartafol) {
  Libro libro;
  inicializar(libro, Cartafoles{});
  libro.numpaxinas = 1;
  libro.paxinas[1][0] = "27";
  libro.paxinas[1][1] = (cartafol / "recursos" / "a.png").string();
  libro.paxinas[1][2] = "https://imaxes.example/b.png";
  return libro;
}

TEST(Gardalocal, ReplacesTheBookWholeAndLeavesNothingBeside) {
  fs::path cartafol = cartafolproba("gardar_substitue");
  fs::path ficheiro = cartafol / "libro.qobe";
  // The old file is far longer than the new book, so a save that wrote over it in place would
  // leave a tail, and the ends_with check below would catch it.
  std::ofstream(ficheiro) << std::string(100000, 'x');
  // Unusual permissions, so the check further down proves the saved file keeps the old file's
  // mode.
  fs::permissions(ficheiro, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

  Libro libro = libroDunhaPaxina(cartafol);
  ASSERT_TRUE(gardalocal(libro, ficheiro.string()));

  std::string texto = ler(ficheiro);
  EXPECT_TRUE(texto.starts_with("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"));
  EXPECT_TRUE(texto.ends_with("</qob>\r\n"));
  // The local path is saved relative to the book's folder with a backslash separator.
  EXPECT_NE(texto.find("<etiqueta>recursos\\a.png</etiqueta>"), std::string::npos);
  EXPECT_NE(texto.find("<etiqueta>https://imaxes.example/b.png</etiqueta>"), std::string::npos);
  // Exactly one entry in the folder: no temporary file is left beside the book.
  EXPECT_EQ(std::distance(fs::directory_iterator(cartafol), fs::directory_iterator()), 1);
  EXPECT_EQ(fs::status(ficheiro).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(Gardalocal, MediaAreRelativeToTheFolderTheBookIsIn) {
  fs::path cartafol = cartafolproba("gardar_relativo");
  fs::create_directories(cartafol / "outro");
  // Paths with ".." and "." parts name the same folder, and the media must still come out relative
  // to it.
  for (const fs::path& ficheiro :
       {cartafol / "libro.qobe", cartafol / "outro" / ".." / "libro.qobe",
        cartafol / "." / "libro.qobe"}) {
    Libro libro = libroDunhaPaxina(cartafol);
    ASSERT_TRUE(gardalocal(libro, ficheiro.string())) << ficheiro;
    EXPECT_NE(ler(cartafol / "libro.qobe").find("<etiqueta>recursos\\a.png</etiqueta>"),
              std::string::npos)
        << ficheiro;
  }
}

TEST(Gardalocal, SavingThroughALinkReplacesTheBookItLinksTo) {
  fs::path cartafol = cartafolproba("gardar_ligazon");
  fs::path libro = cartafol / "libro.qobe";
  std::ofstream(libro) << "old";
  fs::create_symlink(libro, cartafol / "ligazon.qobe");
  Libro novo = libroDunhaPaxina(cartafol);
  ASSERT_TRUE(gardalocal(novo, (cartafol / "ligazon.qobe").string()));
  // The link must stay a link, while the file it points to receives the new text.
  EXPECT_TRUE(fs::is_symlink(cartafol / "ligazon.qobe"));
  EXPECT_TRUE(ler(libro).ends_with("</qob>\r\n"));
}

TEST(Gardalocal, AFailedSaveKeepsWhatWasThere) {
  fs::path cartafol = cartafolproba("gardar_falla");
  // Nothing can be renamed over a folder that holds a file: the save fails
  // at its last step, after the whole text was written.
  fs::path ocupado = cartafol / "libro.qobe";
  fs::create_directories(ocupado);
  std::ofstream(ocupado / "dentro.txt") << "kept";

  Libro libro = libroDunhaPaxina(cartafol);
  std::error_code motivo;
  EXPECT_FALSE(gardalocal(libro, ocupado.string(), motivo));
  // The failure is reported through the error_code argument as is_a_directory.
  EXPECT_EQ(motivo, std::errc::is_a_directory);
  EXPECT_EQ(ler(ocupado / "dentro.txt"), "kept");
  // The folder still holds only the occupied entry, so the temporary text was removed after the
  // failed rename.
  EXPECT_EQ(std::distance(fs::directory_iterator(cartafol), fs::directory_iterator()), 1);

  // A missing parent folder fails before anything is written, with no_such_file_or_directory.
  EXPECT_FALSE(gardalocal(libro, (cartafol / "no" / "such" / "libro.qobe").string(), motivo));
  EXPECT_EQ(motivo, std::errc::no_such_file_or_directory);
}

TEST(Gardalocal, ABookMadeReadOnlyIsNotReplaced) {
  fs::path cartafol = cartafolproba("gardar_solectura");
  fs::path ficheiro = cartafol / "libro.qobe";
  std::ofstream(ficheiro) << "old";
  fs::permissions(ficheiro, fs::perms::owner_read | fs::perms::group_read);
  fs::create_symlink(ficheiro, cartafol / "ligazon.qobe");
  Libro libro = libroDunhaPaxina(cartafol);
  for (const fs::path& nome : {ficheiro, cartafol / "ligazon.qobe"}) {
    // The file and the link to it are both seen as read-only, and neither save may touch the old
    // text.
    EXPECT_TRUE(sololectura(nome.string()));
    EXPECT_FALSE(gardalocal(libro, nome.string()));
    EXPECT_EQ(ler(ficheiro), "old");
  }
  // Two entries, the file and its link: the refused saves left no temporary.
  EXPECT_EQ(std::distance(fs::directory_iterator(cartafol), fs::directory_iterator()), 2);
  // Once the owner may write again, the same book saves.
  fs::permissions(ficheiro, fs::perms::owner_write, fs::perm_options::add);
  EXPECT_FALSE(sololectura(ficheiro.string()));
  EXPECT_TRUE(gardalocal(libro, ficheiro.string()));
}

TEST(Gardalocal, SavesKilledMidwayLeaveNothingOnceTheBookIsSavedAgain) {
  fs::path cartafol = cartafolproba("gardar_matado");
  fs::path ficheiro = cartafol / "libro.qobe";
  Libro libro = libroDunhaPaxina(cartafol);
  // Every page gets a 50000-character text, so each save takes long enough to be killed partway
  // through.
  libro.numpaxinas = kMaxPaxinas;
  for (int i = 1; i <= kMaxPaxinas; ++i) {
    libro.paxinas[i] = libro.paxinas[1];
    libro.textospax[i][1] = std::string(50000, 'x');
  }
  // What earlier versions left, and a file of the author's that only looks alike.
  std::ofstream(cartafol / "libro.qobe.123456.tmp") << "old temporary";
  // Ends in .tmp but does not follow the book's temporary-name pattern, so it must survive the
  // clean-up.
  std::ofstream(cartafol / "notas.2024.tmp") << "the author's";
  int matados = 0;
  for (int intento = 0; intento < 40; ++intento) {
    const pid_t fillo = fork();
    ASSERT_GE(fillo, 0);
    if (fillo == 0) {
      // The child saves in a loop until it is killed and never leaves it.
      for (;;) gardalocal(libro, ficheiro.string());
    }
    // The wait runs from 1 ms up to about 13 ms (1000 + 997 × 12 µs), so kills land at different
    // stages of a save.
    usleep(1000 + 997 * (intento % 13));
    kill(fillo, SIGKILL);
    int estado = 0;
    waitpid(fillo, &estado, 0);
    // Counts only children that really died by the signal; at least one must, or the test proves
    // nothing.
    matados += WIFSIGNALED(estado);
  }
  ASSERT_GT(matados, 0);
  // The next complete save is expected to remove the temporaries left by the killed saves and by
  // the older libro.qobe.123456.tmp.
  ASSERT_TRUE(gardalocal(libro, ficheiro.string()));
  std::vector<std::string> nomes;
  for (const auto& entrada : fs::directory_iterator(cartafol))
    nomes.push_back(entrada.path().filename().string());
  std::sort(nomes.begin(), nomes.end());
  EXPECT_EQ(nomes, (std::vector<std::string>{"libro.qobe", "notas.2024.tmp"}));
}

TEST(ProbeWrite, WritesTheDumpedBookAndReportsFailures) {
  fs::path cartafol = cartafolproba("probe_write");
  fs::path volcado = cartafol / "libro.dump";
  // The dump holds one key=value pair per line, with page columns named "page N col M".
  std::ofstream(volcado) << "numpaxinas=1\ntxttitulo=Mates\npage 1 col 0=27\npage 1 col 1="
                         << (cartafol / "recursos" / "a.png").string() << "\n";
  std::string probe = TOVARU_PROBE_PATH;
  auto executar = [&](const std::string& argumentos, std::string& saida) {
    // Standard error is merged into the captured text so the error messages can be checked.
    std::string orde = "'" + probe + "' write " + argumentos + " 2>&1";
    FILE* tubo = popen(orde.c_str(), "r");
    char bloque[256];
    saida.clear();
    while (size_t n = fread(bloque, 1, sizeof bloque, tubo)) saida.append(bloque, n);
    return WEXITSTATUS(pclose(tubo));
  };
  std::string saida;
  fs::path ficheiro = cartafol / "libro.qobe";
  ASSERT_EQ(executar(volcado.string() + " " + ficheiro.string(), saida), 0) << saida;
  std::string texto = ler(ficheiro);
  EXPECT_NE(texto.find("<titulo>Mates</titulo>"), std::string::npos);
  EXPECT_NE(texto.find("<etiqueta>recursos\\a.png</etiqueta>"), std::string::npos);

  // A destination in a folder that does not exist gives exit code 1 and a message starting "error:
  // ".
  EXPECT_EQ(executar(volcado.string() + " " + (cartafol / "no" / "x.qobe").string(), saida), 1);
  EXPECT_TRUE(saida.starts_with("error: ")) << saida;

  // An unknown key fails the run, and the message must name it.
  std::ofstream(volcado) << "numpaxinas=1\nunknown=1\n";
  EXPECT_EQ(executar(volcado.string() + " " + ficheiro.string(), saida), 1);
  EXPECT_NE(saida.find("unknown"), std::string::npos) << saida;
}

}  // namespace
}  // namespace tovaru
