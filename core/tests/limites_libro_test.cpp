#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "arquivos_proba.h"
#include "book/novo_libro.h"
#include "bookfile/abrir_libro.h"
#include "bookfile/documento_libro.h"
#include "bookfile/envoltorio.h"
#include "bookfile/gardar.h"
#include "bookfile/volcado.h"
#include "executar_probe.h"
#include "languages/mensaxes.h"
#include "xml/xml_doc.h"

namespace tovaru {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMaxNodos = TXMLDoc::kMaxNodos;

std::size_t nodosdoarquivo(const fs::path& arquivo) {
  TXMLDoc doc;
  doc.SetXML(ler(arquivo));
  return contarnodos(doc.Nodes());
}

// A book of paxinas pages of type tipo, each with its first textos texts
// made of texto repeated veces times (and a caption for each menu entry),
// whose resources are in the folder the test saves it to.
Libro librode(const fs::path& cartafol, int paxinas, int tipo, int textos, const std::string& texto,
              std::size_t veces) {
  Libro libro;
  inicializar(libro, Cartafoles{});
  libro.config.txtdirrec = cartafol.string() + "/";
  libro.numpaxinas = paxinas;
  std::string longo;
  longo.reserve(texto.size() * veces);
  for (std::size_t i = 0; i < veces; ++i) longo += texto;
  for (int i = 1; i <= paxinas; ++i) {
    libro.paxinas[i][col::tipo] = std::to_string(tipo);
    for (int t = 1; t <= textos; ++t) {
      libro.textospax[i][t] = longo;
      if (tipo == 15) libro.paxinas[i][6 + t] = "Botón " + std::to_string(t);
    }
  }
  return libro;
}

// Grows text 1 of page paxina until the saved file is tamano bytes or, when
// nodos is given, until the file makes that many nodes: one "x" is a byte
// more, one "]]>" a node more.
void encher(Libro& libro, const fs::path& arquivo, int paxina, std::size_t tamano,
            std::size_t nodos = 0) {
  std::string& texto = libro.textospax[paxina][1];
  ASSERT_TRUE(gardalocal(libro, arquivo.string()));
  if (nodos) {
    const std::size_t feitos = nodosdoarquivo(arquivo);
    ASSERT_LE(feitos, nodos);
    for (std::size_t i = feitos; i < nodos; ++i) texto += "]]>";
    ASSERT_TRUE(gardalocal(libro, arquivo.string()));
    ASSERT_EQ(nodosdoarquivo(arquivo), nodos);
    return;
  }
  const std::size_t feito = fs::file_size(arquivo);
  ASSERT_LE(feito, tamano);
  texto.append(tamano - feito, 'x');
  ASSERT_TRUE(gardalocal(libro, arquivo.string()));
  ASSERT_EQ(fs::file_size(arquivo), tamano);
}

// Each test writes books of tens of megabytes into a folder of its own,
// removed when it ends.
class LimitesLibro : public ::testing::Test {
 protected:
  void TearDown() override { fs::remove_all(cartafol); }
  const fs::path cartafol = cartafolproba("limites_");
};

// The largest books the writer writes: saved, opened and saved again, they
// come back as the same bytes.
TEST_F(LimitesLibro, TheLargestBooksTheWriterWritesOpenAndSaveAgainUnchanged) {
  const struct {
    const char* nome;
    std::function<Libro()> libro;
    std::size_t tamano = 0;  // the saved file's size, when the case fills it up to one
    std::size_t nodos = 0;   // the nodes of the saved file, when the case fills it up to them
  } casos[] = {
      {"one page text of 260,000 tags",
       [&] { return librode(cartafol, 1, 2, 1, "<b>x</b>", 260'000); }},
      {"99 pages of tags up to the size limit",
       [&] { return librode(cartafol, 99, 2, 1, "<p><b>x</b></p>", 21'000); }, kMaxLibro},
      {"99 menu pages of six long texts up to the size limit",
       [&] { return librode(cartafol, 99, 15, 6, "Unha liña de texto.\r\n", 2'500); }, kMaxLibro},
      {"99 plain texts of escaped tags up to the size limit",
       [&] { return librode(cartafol, 99, 1, 1, "<i>y</i>", 12'000); }, kMaxLibro},
      {"one byte below the size limit", [&] { return librode(cartafol, 99, 2, 1, "<br>", 80'000); },
       kMaxLibro - 1},
      {"texts that end CDATA sections, up to the node limit",
       [&] { return librode(cartafol, 3, 2, 1, "a]]>b", 1); }, 0, kMaxNodos},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    Libro libro = caso.libro();
    const fs::path primeiro = cartafol / "primeiro.qobe";
    if (caso.tamano || caso.nodos)
      encher(libro, primeiro, libro.numpaxinas, caso.tamano, caso.nodos);
    ASSERT_TRUE(gardalocal(libro, primeiro.string()));
    Libro lido;
    Cartafoles cartafoles;
    const bool aberto = cargar(lido, cartafoles, primeiro.string());
    EXPECT_TRUE(aberto) << lido.lectura.erroarquivo;
    if (!aberto) continue;
    EXPECT_EQ(lido.numpaxinas, libro.numpaxinas);
    const fs::path segundo = cartafol / "segundo.qobe";
    ASSERT_TRUE(gardalocal(lido, segundo.string()));
    // Not EXPECT_EQ: a difference would print megabytes.
    EXPECT_TRUE(ler(primeiro) == ler(segundo));
  }
}

// One byte or one node past what the reader takes: the save writes nothing,
// and says what is too large and which page is the largest.
TEST_F(LimitesLibro, ABookPastWhatTheReaderTakesIsNotSavedAndTheFileIsKept) {
  const fs::path arquivo = cartafol / "libro.qobe";
  const struct {
    const char* nome;
    std::function<Libro()> libro;
    int paxina;          // the page grown to the limit
    std::size_t tamano;  // the file's size at the limit, or
    std::size_t nodos;   // the file's nodes at the limit
    const char* galego;  // what the author is told
  } casos[] = {
      {"a byte past the size limit",
       [&] { return librode(cartafol, 99, 2, 1, "<p>x</p>", 40'000); }, 40, kMaxLibro, 0,
       "O libro non se gardou: o seu arquivo ocuparía 33 MB, e un arquivo de libro pode ocupar "
       "como moito 32 MB. A páxina 40 é a máis grande."},
      {"a node past the node limit", [&] { return librode(cartafol, 3, 2, 1, "a]]>b", 1); }, 2, 0,
       kMaxNodos,
       "O libro non se gardou: o seu arquivo tería máis de 500000 elementos, o máximo que pode "
       "ter un arquivo de libro. A páxina 2 é a máis grande."},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    Libro libro = caso.libro();
    encher(libro, arquivo, caso.paxina, caso.tamano, caso.nodos);
    const std::string gardado = ler(arquivo);
    libro.textospax[caso.paxina][1] += caso.nodos ? "]]>" : "x";
    std::error_code motivo;
    std::optional<Exceso> exceso;
    EXPECT_FALSE(gardalocal(libro, arquivo.string(), motivo, &exceso));
    EXPECT_EQ(motivo, std::errc::file_too_large);
    ASSERT_TRUE(exceso.has_value());
    EXPECT_EQ(exceso->paxina, caso.paxina);
    EXPECT_EQ(mensaxeexceso(1, *exceso), caso.galego);
    EXPECT_TRUE(ler(arquivo) == gardado);
    EXPECT_EQ(std::distance(fs::directory_iterator(cartafol), fs::directory_iterator()), 1);
  }
}

// The probe's write says why it wrote nothing, as the window does: what is
// too large, or the system's reason.
TEST_F(LimitesLibro, ProbeWriteSaysWhyItWroteNothing) {
  fs::create_directory(cartafol / "cartafol.qobe");
  const struct {
    const char* nome;
    Libro libro;
    fs::path saida;
    std::string porque;
  } casos[] = {
      {"too large", librode(cartafol, 1, 2, 1, "x", 33u << 20), cartafol / "libro.qobe",
       "O libro non se gardou: o seu arquivo ocuparía 34 MB, e un arquivo de libro pode ocupar "
       "como moito 32 MB. A páxina 1 é a máis grande."},
      {"no folder", librode(cartafol, 1, 2, 1, "x", 10), cartafol / "non" / "libro.qobe",
       mensaxe(1, Mensaxe::motivoNonExiste)},
      {"a folder's name", librode(cartafol, 1, 2, 1, "x", 10), cartafol / "cartafol.qobe",
       mensaxe(1, Mensaxe::motivoECartafol)},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    const fs::path volcadolibro = cartafol / "libro.dump";
    std::ofstream(volcadolibro, std::ios::binary) << volcado(caso.libro);
    const SaidaProbe probe = executarprobe({"write", volcadolibro.string(), caso.saida.string()});
    EXPECT_EQ(probe.codigo, 1);
    EXPECT_EQ(probe.texto,
              "error: cannot write " + caso.saida.string() + ": " + caso.porque + "\n");
    EXPECT_FALSE(fs::is_regular_file(caso.saida));
  }
}

// A published book may be encoded, a third larger than the text it holds:
// it is measured by that text, so the program opens what it publishes.
TEST_F(LimitesLibro, AFileIsMeasuredByTheTextItHoldsEncodedOrNot) {
  const std::string inicio = "<qob v=\"1\"><config><titulo>", fin = "</titulo></config></qob>\r\n";
  // The title that makes the book's text tamano bytes long.
  const auto titulo = [&](std::size_t tamano) {
    return std::string(tamano - inicio.size() - fin.size(), 'x');
  };
  const struct {
    std::size_t tamano;
    bool envolto, abre;
  } casos[] = {
      {kMaxLibro, false, true},
      {kMaxLibro + 1, false, false},
      {kMaxLibro, true, true},
      {kMaxLibro + 1, true, false},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(std::to_string(caso.tamano) + (caso.envolto ? " bytes encoded" : " bytes"));
    const fs::path arquivo = cartafol / "libro.qob";
    const std::string texto = inicio + titulo(caso.tamano) + fin;
    std::ofstream(arquivo, std::ios::binary) << (caso.envolto ? en64(texto) + "\r\n" : texto);
    Libro libro;
    Cartafoles cartafoles;
    EXPECT_EQ(cargar(libro, cartafoles, arquivo.string()), caso.abre);
    if (caso.abre)
      EXPECT_TRUE(libro.config.txttitulo == titulo(caso.tamano));
    else
      EXPECT_EQ(libro.lectura.motivoerro, Mensaxe::libroDemasiadoGrande);
  }
}

}  // namespace
}  // namespace tovaru
