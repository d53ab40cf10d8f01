/*
 * Checks ArquivoZip by packing entries and reading the written archive back with libzip.
 * lerentradas maps each entry name to its compression method and its unpacked bytes, and the first
 * test compares these with what was packed, both from memory and from files on disk. The other two
 * tests send gardar into failures and up to the file system's name limit, reading the MotivoFallo
 * it returns. Each test works in its own scratch folder from cartafolproba.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <climits>
#include <fstream>
#include <random>

#include "arquivos_proba.h"
#include "publish/arquivo_zip.h"
#include "text/substitucion.h"

namespace tovaru {
namespace {

namespace fs = std::filesystem;

// Each entry of the archive: how it was packed and what it unpacks to.
struct Lida {
  // Compression method as libzip reports it in the entry's stat, e.g. ZIP_CM_STORE or
  // ZIP_CM_DEFLATE.
  zip_uint16_t metodo = 0;
  std::string datos;
};

// ZIP_CHECKCONS has libzip refuse an archive whose directory and entries disagree, and an archive
// that cannot be opened gives an empty map, so the test's count check fails instead of the test
// reading through a null handle.
std::map<std::string, Lida> lerentradas(const fs::path& arquivo) {
  std::map<std::string, Lida> entradas;
  int erro = 0;
  zip_t* zip = zip_open(arquivo.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &erro);
  if (!zip) return entradas;
  for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
    zip_stat_t estado;
    zip_stat_index(zip, i, 0, &estado);
    // Keyed by entry name, so two entries with one name would fold into a single item and the size
    // check against the cases would fail.
    Lida& lida = entradas[estado.name];
    lida.metodo = estado.comp_method;
    // Sized from the uncompressed size in the stat before reading, so the comparison below covers
    // every unpacked byte.
    lida.datos.resize(estado.size);
    zip_file_t* f = zip_fopen_index(zip, i, 0);
    zip_fread(f, lida.datos.data(), lida.datos.size());
    zip_fclose(f);
  }
  zip_close(zip);
  return entradas;
}

TEST(ArquivoZip, MediaAreStoredAndEverythingElseDeflatedAllUnpackingByteIdentical) {
  const fs::path cartafol = cartafolproba("zip_almacenado");
  // A fixed seed gives the same random bytes on every run; random data barely compresses, unlike
  // the text cases.
  std::mt19937 azar(11);
  const auto bytes = [&](std::size_t n) {
    std::string d(n, '\0');
    for (char& c : d) c = static_cast<char>(azar());
    return d;
  };
  struct Caso {
    std::string nome;
    std::string datos;
    zip_uint16_t metodo;
  };
  // One letter repeated 20000 times, which deflate shrinks well, used for every entry expected to
  // be deflated.
  const std::string texto(20000, 'a');
  // Media extensions, in any letter case and including an empty sound file, are expected to be
  // stored as they are; html, js, txt and the book file are expected to be deflated.
  const std::vector<Caso> casos = {
      {"recursos/foto.jpg", bytes(70000), ZIP_CM_STORE},
      {"recursos/Mapa.PNG", bytes(3000), ZIP_CM_STORE},
      {"recursos/anim.gif", bytes(100), ZIP_CM_STORE},
      {"recursos/son.mp3", bytes(5000), ZIP_CM_STORE},
      {"recursos/son.ogg", "", ZIP_CM_STORE},
      {"recursos/video.mp4", bytes(4000), ZIP_CM_STORE},
      {"recursos/guia.pdf", bytes(2000), ZIP_CM_STORE},
      {"libro.html", texto, ZIP_CM_DEFLATE},
      {"scqob/qob.js", texto, ZIP_CM_DEFLATE},
      {"recursos/notas.txt", texto, ZIP_CM_DEFLATE},
      {"libro.qobe", texto, ZIP_CM_DEFLATE},
  };
  ArquivoZip zip;
  for (const Caso& c : casos) {
    // Names starting with libro go in from memory through engadirdatos; the rest are first written
    // to disk and added by path, so both ways of adding an entry are covered.
    if (c.nome.starts_with("libro")) {
      ASSERT_TRUE(zip.engadirdatos(c.datos, c.nome));
      continue;
    }
    const fs::path orixe = cartafol / fs::path(c.nome).filename();
    std::ofstream(orixe, std::ios::binary) << c.datos;
    ASSERT_TRUE(zip.engadirarquivo(orixe.string(), c.nome));
  }
  // gardar gives back an empty optional when the archive was written, so ASSERT_FALSE asserts
  // success.
  ASSERT_FALSE(zip.gardar((cartafol / "p.zip").string()));

  const std::map<std::string, Lida> lidas = lerentradas(cartafol / "p.zip");
  ASSERT_EQ(lidas.size(), casos.size());
  for (const Caso& c : casos) {
    ASSERT_TRUE(lidas.contains(c.nome)) << c.nome;
    EXPECT_EQ(lidas.at(c.nome).metodo, c.metodo) << c.nome;
    // Comparing with == inside EXPECT_TRUE keeps up to 70000 random bytes out of a failure
    // message.
    EXPECT_TRUE(lidas.at(c.nome).datos == c.datos) << c.nome;
  }
}

// Why an archive was not written, as the system tells it (never the archive
// library's own "Read error" for a name too long to write), and whether a
// file to pack could not be read rather than the archive written; no
// temporary is left behind.
TEST(ArquivoZip, AFailureGivesTheSystemsReasonAndWhetherItWasARead) {
  const fs::path cartafol = cartafolproba("zip_fallos");
  fs::create_directory(cartafol / "cartafol.zip");
  const fs::path orixe = cartafol / "a.txt";
  const struct {
    const char* nome;
    fs::path arquivo;
    bool sen_orixe;
    std::errc motivo;
    Acceso acceso;
  } casos[] = {
      {"no folder", cartafol / "non" / "p.zip", false, std::errc::no_such_file_or_directory,
       Acceso::escribir},
      {"a folder's name", cartafol / "cartafol.zip", false, std::errc::is_a_directory,
       Acceso::escribir},
      {"too long a name", cartafol / (std::string(300, 'z') + ".zip"), false,
       std::errc::filename_too_long, Acceso::escribir},
      {"a packed file gone", cartafol / "p.zip", true, std::errc::no_such_file_or_directory,
       Acceso::ler},
  };
  for (const auto& caso : casos) {
    std::ofstream(orixe) << "a";
    ArquivoZip zip;
    ASSERT_TRUE(zip.engadirarquivo(orixe.string(), "a.txt"));
    if (caso.sen_orixe) fs::remove(orixe);
    const std::optional<MotivoFallo> fallo = zip.gardar(caso.arquivo.string());
    ASSERT_TRUE(fallo) << caso.nome;
    EXPECT_EQ(fallo->erro, caso.motivo) << caso.nome << ": " << fallo->erro.message();
    EXPECT_EQ(fallo->acceso, caso.acceso) << caso.nome;
    for (const auto& entrada : fs::directory_iterator(cartafol))
      EXPECT_EQ(entrada.path().filename().string().find("tovaru-tmp"), std::string::npos)
          << caso.nome;
  }
}

// The longest name the file system takes is written, though the archive and
// every replaced file first go under a longer temporary name beside it.
TEST(ArquivoZip, ANameAsLongAsTheFileSystemTakesIsWritten) {
  const fs::path cartafol = cartafolproba("zip_longo");
  const fs::path zip = cartafol / (std::string(NAME_MAX - 4, 'z') + ".zip");
  ArquivoZip arquivo;
  ASSERT_TRUE(arquivo.engadirdatos("a", "a.txt"));
  const std::optional<MotivoFallo> fallo = arquivo.gardar(zip.string());
  EXPECT_FALSE(fallo) << fallo->erro.message();
  EXPECT_TRUE(fs::is_regular_file(zip));
  const fs::path paxina = cartafol / (std::string(NAME_MAX - 5, 'p') + ".html");
  std::error_code motivo;
  EXPECT_TRUE(substituirarquivo(paxina, "x", motivo)) << motivo.message();
  EXPECT_EQ(ler(paxina), "x");
}

}  // namespace
}  // namespace tovaru
