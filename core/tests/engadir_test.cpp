/*
 * Tests for engadir, which reads a range of pages from another book file and inserts them into the
 * loaded book, and for its helpers paraengadir and paxinaengadir. The fixture builds books whose
 * footers number their pages, so reading the footers back with pe shows where each imported page
 * landed. Each test loads a book with abrir, calls engadir and checks the pages added, the range
 * reached and the pages left out. It also checks the book's own state, including that a failed or
 * refused import leaves its dump unchanged.
 */
#include <gtest/gtest.h>

#include <limits>

#include "bookfile/abrir_libro.h"
#include "bookfile/engadir.h"
#include "lector_libro_proba.h"

namespace tovaru {
namespace {

class Engadir : public LectorProba {
 protected:
  // A book of n pages whose footers are prefixo1 .. prefixon.
  std::string paxinas(int n, const std::string& prefixo, const std::string& config = "") {
    std::string texto;
    for (int i = 1; i <= n; ++i)
      texto += "<paxina id=\"" + std::to_string(i) + "\" ><tipo>29</tipo><pe>" + prefixo +
               std::to_string(i) + "</pe></paxina>";
    return libro(config, texto);
  }
  void abrir(int n) {
    ASSERT_TRUE(cargar(*libro_, cartafoles_, escribir("actual.qobe", paxinas(n, "a"))));
  }
  // Rows are counted from 1, so pe(1) is the first page's footer.
  std::string pe(int fila) const { return libro_->paxinas[fila][col::pe]; }
};

TEST_F(Engadir, InsertsThePagesReadAfterTheCurrentPage) {
  abrir(3);
  // With page 2 current, pages 2 and 3 of the other book go in after a2, giving a1 a2 o2 o3 a3.
  libro_->paxactual = 2;
  std::string outro = escribir("outro/outro.qobe", paxinas(4, "o"));
  ResultadoEngadir r = engadir(*libro_, outro, 2, 3);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.engadidas, 2);
  EXPECT_EQ(libro_->numpaxinas, 5);
  std::vector<std::string> pes;
  for (int i = 1; i <= 5; ++i) pes.push_back(pe(i));
  EXPECT_EQ(pes, (std::vector<std::string>{"a1", "a2", "o2", "o3", "a3"}));
  EXPECT_EQ(libro_->paxactual, 1);
  EXPECT_EQ(libro_->txtlibro, "actual");  // the book keeps its own name
}

TEST_F(Engadir, ARangePastTheLastPageInsertsOnlyThePagesRead) {
  abrir(1);
  ResultadoEngadir r = engadir(*libro_, escribir("o.qobe", paxinas(2, "o")), 1, 10);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.engadidas, 2);
  EXPECT_EQ(libro_->numpaxinas, 3);
  EXPECT_EQ(pe(3), "o2");
}

TEST_F(Engadir, TheBookNeverPassesNinetyNinePages) {
  abrir(95);
  // From page 95 of 95, only 4 more pages fit under the 99-page limit, so r.ata is 4 and the other
  // 6 of the 10 count as fora.
  libro_->paxactual = 95;
  ResultadoEngadir r = engadir(*libro_, escribir("o.qobe", paxinas(10, "o")), 1, 10);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.ata, 4);
  EXPECT_EQ(r.fora, 6);
  EXPECT_EQ(libro_->numpaxinas, 99);
  EXPECT_EQ(pe(99), "o4");

  // A full book takes nothing: all 10 are left out and the dump taken before stays the same; a
  // reversed range such as 5..2 changes nothing either.
  const std::string antes = volcado(*libro_);
  r = engadir(*libro_, escribir("o.qobe", paxinas(10, "o")), 1, 10);
  EXPECT_EQ(r.engadidas, 0);
  EXPECT_EQ(r.fora, 10);
  EXPECT_EQ(volcado(*libro_), antes);
  r = engadir(*libro_, escribir("o.qobe", paxinas(10, "o")), 5, 2);
  EXPECT_EQ(volcado(*libro_), antes);
}

TEST_F(Engadir, ExtremePageNumbersAreClampedToTheBook) {
  const int maximo = std::numeric_limits<int>::max(), minimo = std::numeric_limits<int>::min();
  struct Caso {
    int desde, ata, engadidas;
  };
  // Each case opens a fresh two-page book and imports from a three-page one, and ranges reaching
  // past either end are clamped. So 1..max and min..max take all 3 and min..2 takes 2, while a
  // range starting past the book or ending before page 1 takes none; r.ata always stays within
  // kMaxPaxinas.
  for (const Caso caso : {Caso{1, maximo, 3}, Caso{minimo, 2, 2}, Caso{minimo, maximo, 3},
                          Caso{maximo, maximo, 0}, Caso{maximo, minimo, 0}, Caso{3, minimo, 0}}) {
    abrir(2);
    ResultadoEngadir r =
        engadir(*libro_, escribir("o.qobe", paxinas(3, "o")), caso.desde, caso.ata);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.engadidas, caso.engadidas) << caso.desde << ".." << caso.ata;
    EXPECT_EQ(libro_->numpaxinas, 2 + caso.engadidas);
    EXPECT_LE(r.ata, kMaxPaxinas);
  }
}

TEST_F(Engadir, AFileOfSeveralPageListsInsertsNoMoreThanAsked) {
  abrir(97);
  std::string listas;
  for (int l = 0; l < 5; ++l) listas += "<libro><paxina><tipo>29</tipo><pe>o</pe></paxina></libro>";
  const std::string outro =
      escribir("o.qobe", "<qob version=\"5.6\"><config></config>" + listas + "</qob>");
  // From 97 pages, asking for page 1 adds one page; asking next for 1..5 adds one more to reach 99
  // and reports the other 4 as left out.
  ResultadoEngadir r = engadir(*libro_, outro, 1, 1);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.engadidas, 1);
  EXPECT_EQ(libro_->numpaxinas, 98);
  r = engadir(*libro_, outro, 1, 5);
  EXPECT_EQ(libro_->numpaxinas, 99);
  EXPECT_EQ(r.fora, 4);
}

TEST_F(Engadir, AFailedImportChangesNothing) {
  abrir(2);
  const std::string antes = volcado(*libro_);
  // Each damaged file must fail, leave the dump unchanged and report a syntax error that names the
  // file as roto.qobe.
  for (std::string roto : {std::string("<qob version=\"5.6\"><libro><paxina><tipo>1</tipo>"),
                           paxinas(3, "o").substr(0, 200), std::string("<html a=\"1\"/>"),
                           unhapaxina(25, "<reloxo/>")}) {
    ResultadoEngadir r = engadir(*libro_, escribir("roto.qobe", roto), 1, 3);
    EXPECT_FALSE(r.ok) << roto;
    EXPECT_EQ(volcado(*libro_), antes);
    EXPECT_EQ(libro_->lectura.erroarquivo,
              "O arquivo :: roto.qobe :: non é correcto. Comprobe a sintaxi");
  }
}

TEST_F(Engadir, ImportedMediaPointAtTheOtherBooksFiles) {
  abrir(1);
  // A published book: a bare resource folder name and bare media names.
  std::string publicado = escribir(
      "pub/libro.qob", libro("<recursos>medios</recursos><titulo>Outro</titulo>",
                             "<paxina id=\"1\" ><tipo>29</tipo><son>s.mp3</son></paxina>"));
  // A saved book: media relative to that book's file.
  std::string gardado = escribir(
      "gar/libro.qobe", libro("<recursos>$/non/existe/</recursos>",
                              "<paxina id=\"1\" ><tipo>29</tipo><son>rec\\s.mp3</son></paxina>"));
  escribir("gar/rec/s.mp3", "x");
  escribir("pub/medios/s.mp3", "x");
  // The book has one page, so each import goes in after page 1: the saved book's page lands at row
  // 2 and pushes the published book's page to row 3.
  ASSERT_TRUE(engadir(*libro_, publicado, 1, 1).ok);
  ASSERT_TRUE(engadir(*libro_, gardado, 1, 1).ok);
  EXPECT_EQ(libro_->paxinas[2][col::son], cartafol() + "gar/rec/s.mp3");
  EXPECT_EQ(libro_->paxinas[3][col::son], cartafol() + "pub/medios/s.mp3");
  EXPECT_EQ(libro_->config.txttitulo, "");  // the other book's settings are not taken
}

TEST(PaxinaEngadir, ATextThatIsNoWholeNumberCountsAsOne) {
  // Only a whole number is taken; empty text, letters, a leading space or a value too large for
  // int all give 1.
  EXPECT_EQ(paxinaengadir("7"), 7);
  for (const char* texto : {"", "x", "3a", " 2", "99999999999"}) EXPECT_EQ(paxinaengadir(texto), 1);
}

TEST_F(Engadir, ProposesThePagesOfTheOtherBook) {
  std::string texto =
      "<qob version=\"5.6\"><config/><!-- c --><libro>\r\n<paxina/><!-- x -->"
      "<paxina/><paxina/></libro></qob>";
  EXPECT_EQ(paraengadir(*libro_, escribir("o.qobe", texto)), 3);
  EXPECT_EQ(paraengadir(*libro_, escribir("o.qobe", "<qob a=\"1\"><config/>")), std::nullopt);
  EXPECT_EQ(libro_->lectura.erroarquivo,
            "O arquivo :: o.qobe :: non é correcto. Comprobe a sintaxi");
  EXPECT_EQ(paraengadir(*libro_, ""), std::nullopt);
}

}  // namespace
}  // namespace tovaru
