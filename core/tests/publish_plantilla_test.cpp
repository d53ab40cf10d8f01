/*
 * Checks exportarplantilla. It reads html.tlm from the tpl folder under dirprograma, fills its
 * [[...]] placeholders and repeats the {{paxinas}}…{{endpaxinas}} block once per page. The page is
 * written into the destination with \r\n line ends, and the scqob support folder is copied beside
 * it. When the destination carries an ArquivoZip, the page and support files are added to it.
 * Failures come back as a false result plus notices through the VistaPublicar given.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "publish/plantilla.h"
#include "text/linas_texto.h"
#include "arquivos_proba.h"

namespace tovaru {
namespace {

namespace fs = std::filesystem;

// Keeps every notice's detail in order, along with the kind and error code of the last notice
// only.
struct Avisos : VistaPublicar {
  std::vector<std::string> textos;
  AvisoPublicar ultimo{};
  std::error_code motivo;
  void avisar(AvisoPublicar aviso, const std::string& detalle, std::error_code por) override {
    textos.push_back(detalle);
    ultimo = aviso;
    motivo = por;
  }
};

class Plantilla : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test gets data/tpl/scqob with qob.js and img/a.png, plus an empty out folder. html.tlm
    // itself is written by each test that needs one.
    base_ = cartafolproba("tovaru_plantilla_");
    fs::create_directories(base_ / "data" / "tpl" / "scqob" / "img");
    fs::create_directories(base_ / "out");
    escribir(base_ / "data" / "tpl" / "scqob" / "qob.js", "js");
    escribir(base_ / "data" / "tpl" / "scqob" / "img" / "a.png", "png");
    cartafoles_.dirprograma = (base_ / "data").string();
  }
  void TearDown() override { fs::remove_all(base_); }
  static void escribir(const fs::path& arquivo, const std::string& texto) {
    std::ofstream(arquivo, std::ios::binary) << texto;
  }
  // The page libro.html goes into out/ from the template html.tlm, and its files are added to zip
  // when a zip is given.
  DestinoPlantilla destino(ArquivoZip* zip = nullptr) {
    return {"libro.html", (base_ / "out").string() + "/", "", "html.tlm", true, zip};
  }

  fs::path base_;
  Cartafoles cartafoles_;
  Libro libro_;
  Avisos avisos_;
};

TEST_F(Plantilla, PlaceholdersAndOnePanelPerPage) {
  escribir(base_ / "data" / "tpl" / "html.tlm",
           "<title>[[TITULO]]</title>[[tags]]|[[subtitulo]]\n[[scorm]]\n"
           "<script>var c=[[confqob]];</script>[[menu]]\n"
           "{{paxinas}}\n  <div id=\"p[[numpanel]]\" n=\"[[numpaxina]]\" t=\"[[titulo]]\">"
           "[[datpanel]]|[[htmlpanel]]</div>\n{{endpaxinas}}\nfin\n");
  TextosHtml5 t{"{\"v\":1}", "\r<ul>\r</ul>\r", {"D0", "D1"}, {"H0", ""}, "tag", "Tit", "Sub"};
  ASSERT_TRUE(exportarplantilla(destino(), t, libro_, cartafoles_, avisos_));
  // Trace: [[TITULO]] matches whatever its letter case and takes "Tit", yet [[titulo]] inside the
  // block stays literal. [[scorm]] becomes the scormqob.js script tag. numpanel counts from 0 and
  // numpaxina from 1, giving one block for each of the two data entries. The menu's lone \r become
  // \r\n.
  EXPECT_EQ(*lerarquivo(base_ / "out" / "libro.html"),
            "<title>Tit</title>tag|Sub\r\n"
            "<script type=\"text/javascript\" src=\"scormqob.js\"></script>\r\n"
            "<script>var c={\"v\":1};</script>\r\n<ul>\r\n</ul>\r\n"
            "\r\n\r\n  \r\n"
            "<div id=\"p0\" n=\"1\" t=\"[[titulo]]\">D0|H0</div>\r\n"
            "<div id=\"p1\" n=\"2\" t=\"[[titulo]]\">D1|</div>\r\n"
            "\r\nfin\r\n");
  EXPECT_TRUE(fs::exists(base_ / "out" / "scqob" / "qob.js"));
  // img/a.png lands directly in scqob/, so the support folder's subfolders are not kept.
  EXPECT_TRUE(fs::exists(base_ / "out" / "scqob" / "a.png"));
  EXPECT_TRUE(avisos_.textos.empty());
}

TEST_F(Plantilla, TextsHoldingPlaceholdersStayTexts) {
  escribir(base_ / "data" / "tpl" / "html.tlm",
           "<title>[[titulo]]</title>[[Confqob]]|[[menu]]\n"
           "{{paxinas}}\n[[datpanel]]#[[htmlpanel]]\n{{endpaxinas}}\nfin\n");
  TextosHtml5 t{"{\"t\":\"[[menu]] {{endpaxinas}}\"}", "M[[confqob]]",
                {"{\"h\":\"[[htmlpanel]] [[NUMPANEL]]\"}"},
                {"H{{paxinas}}"},
                "",
                "a [[menu]] {{endpaxinas}} <b>\x01",
                ""};
  ASSERT_TRUE(exportarplantilla(destino(), t, libro_, cartafoles_, avisos_));
  // Inserted values are not scanned again, so placeholders inside them stay text. [[Confqob]] is
  // still matched. The title is HTML-escaped and its \x01 dropped.
  EXPECT_EQ(*lerarquivo(base_ / "out" / "libro.html"),
            "<title>a [[menu]] {{endpaxinas}} &lt;b&gt;</title>"
            "{\"t\":\"[[menu]] {{endpaxinas}}\"}|M[[confqob]]\r\n"
            "\r\n\r\n{\"h\":\"[[htmlpanel]] [[NUMPANEL]]\"}#H{{paxinas}}\r\n\r\nfin\r\n");
}

// Links already in the destination, at the page and at scqob, are replaced by real files and
// folders, and the files they point to keep their content.
TEST_F(Plantilla, LinksInTheDestinationAreReplacedNotWrittenThrough) {
  escribir(base_ / "data" / "tpl" / "html.tlm", "x\n");
  fs::create_directories(base_ / "fora" / "scqob");
  escribir(base_ / "fora" / "victima", "kept");
  escribir(base_ / "fora" / "scqob" / "qob.js", "kept");
  fs::create_symlink(base_ / "fora" / "victima", base_ / "out" / "libro.html");
  fs::create_symlink(base_ / "fora" / "scqob", base_ / "out" / "scqob");
  // A temporary an earlier killed run left in the support folder.
  fs::create_directories(base_ / "data" / "tpl" / "scqob");
  // A leftover temporary file in the support folder is neither copied nor archived, as the checks
  // at the end of this test show.
  escribir(base_ / "data" / "tpl" / "scqob" / ".qob.js.tovaru-tmp-999999999-0", "t");
  ArquivoZip zip;
  ASSERT_TRUE(exportarplantilla(destino(&zip), TextosHtml5{}, libro_, cartafoles_, avisos_));
  EXPECT_EQ(*lerarquivo(base_ / "fora" / "victima"), "kept");
  EXPECT_EQ(*lerarquivo(base_ / "fora" / "scqob" / "qob.js"), "kept");
  EXPECT_FALSE(fs::is_symlink(base_ / "out" / "libro.html"));
  EXPECT_FALSE(fs::is_symlink(base_ / "out" / "scqob"));
  EXPECT_EQ(*lerarquivo(base_ / "out" / "scqob" / "qob.js"), "js");
  EXPECT_FALSE(fs::exists(base_ / "out" / "scqob" / ".qob.js.tovaru-tmp-999999999-0"));
  for (const auto& entrada : zip.entradas())
    EXPECT_EQ(entrada.nome.find("tovaru-tmp"), std::string::npos) << entrada.nome;
}

TEST_F(Plantilla, WithoutABlockNothingIsRepeated) {
  escribir(base_ / "data" / "tpl" / "html.tlm", "a[[titulo]]{{paxinas}}b\n");
  TextosHtml5 t{"", "", {"D0"}, {""}, "", "T", ""};
  ASSERT_TRUE(exportarplantilla(destino(), t, libro_, cartafoles_, avisos_));
  // An opening {{paxinas}} without {{endpaxinas}} is removed and nothing is repeated.
  EXPECT_EQ(*lerarquivo(base_ / "out" / "libro.html"), "aTb\r\n");
}

TEST_F(Plantilla, ArchiveTakesPageAndSupportFolder) {
  escribir(base_ / "data" / "tpl" / "html.tlm", "x\n");
  ArquivoZip zip;
  ASSERT_TRUE(exportarplantilla(destino(&zip), TextosHtml5{}, libro_, cartafoles_, avisos_));
  std::vector<std::string> nomes;
  for (const auto& entrada : zip.entradas()) nomes.push_back(entrada.nome);
  // The archive holds the page first, then the support files under "scqob/" in the order listed.
  EXPECT_EQ(nomes, (std::vector<std::string>{"libro.html", "scqob/a.png", "scqob/qob.js"}));
}

TEST_F(Plantilla, UnreadableTemplateStopsAfterItsNotice) {
  ArquivoZip zip;
  // No html.tlm was written, so the call stops after one notice naming dirprograma, writing no
  // page and adding no entries.
  EXPECT_FALSE(exportarplantilla(destino(&zip), TextosHtml5{}, libro_, cartafoles_, avisos_));
  EXPECT_EQ(avisos_.textos,
            std::vector<std::string>{"Error carga plantilla HTML (" + cartafoles_.dirprograma + ")"});
  EXPECT_FALSE(fs::exists(base_ / "out" / "libro.html"));
  EXPECT_TRUE(zip.entradas().empty());
}

TEST_F(Plantilla, FailedPageWriteAddsNothingToTheArchive) {
  escribir(base_ / "data" / "tpl" / "html.tlm", "x\n");
  // A folder sits where the page should be written, so the write fails with is_a_directory.
  fs::create_directory(base_ / "out" / "libro.html");  // a folder where the page should go
  ArquivoZip zip;
  EXPECT_FALSE(exportarplantilla(destino(&zip), TextosHtml5{}, libro_, cartafoles_, avisos_));
  // "Error crear HTML", the page and why.
  EXPECT_EQ(avisos_.ultimo, AvisoPublicar::erroHtml);
  EXPECT_EQ(avisos_.textos, std::vector<std::string>{(base_ / "out" / "libro.html").string()});
  EXPECT_EQ(avisos_.motivo, std::errc::is_a_directory);
  EXPECT_TRUE(zip.entradas().empty());
}

TEST(ExtraerTexto, BetweenTheFirstDelimiters) {
  // Returns the first text between the delimiters, with spaces, tabs and line ends trimmed from
  // both sides. It gives "" when no closing delimiter follows the opening one or when neither is
  // present.
  EXPECT_EQ(extraerTexto("a{{ \t x y\r\n}}b", "{{", "}}"), "x y");
  EXPECT_EQ(extraerTexto("}}a{{", "{{", "}}"), "");
  EXPECT_EQ(extraerTexto("abc", "{{", "}}"), "");
}

}  // namespace
}  // namespace tovaru
