/*
 * Builds and writes the HTML page that embeds the Flash player for an exported book, and names the
 * files of an export. paxina_flash_modelo gives the page as lines from the book's title, author,
 * keywords and export sizes. paxina_flash_plantilla fills a template's placeholders instead.
 * escribirpaxinaflash writes the page into the export destination with CRLF line ends and copies
 * the player from the program folder when it is there. The export-name handlers and
 * tabExportarShow fill or fix the names the export tab shows.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "publish/nomes_exporta.h"
#include "publish/paxina_flash.h"
#include "publish/url_local.h"
#include "arquivos_proba.h"

namespace tovaru {
namespace {

namespace fs = std::filesystem;

// The book file name "mates.qob" is what the player receives as "libro=mates.qob" in each of its
// addresses.
Libro libro_de_proba() {
  Libro libro;
  libro.exporta.nlibro = "mates.qob";
  libro.config.txttitulo = "Mates";
  libro.config.txtautor = "Ana";
  libro.config.txtag = "sumas";
  return libro;
}

// With true, the object fills the window (100% by 100%) and the body has no margin. The first line
// is empty, so the written file starts with a line break.
TEST(PaxinaFlash, FullSizePageLineByLine) {
  const std::vector<std::string> esperado = {
      "",
      R"(<html xmlns="http://www.w3.org/1999/xhtml" xml:lang="es" lang="es"> )",
      "<head>",
      R"(<meta http-equiv="Content-Type" content="text/html; charset=utf-8" /> )",
      R"(<meta name="Author" content="Ana"/>)",
      R"(<meta name="Keywords" content="sumas"/>)",
      "<title>Mates</title>",
      R"(<script type="text/javascript" src="scormqob.js"></script>)",
      "</head> ",
      R"(<body  style="height:100%;width:100%;margin:0;" >)",
      R"(<object type="application/x-shockwave-flash" id="objqob" data="qob.swf?libro=mates.qob" width="100%" height="100%" align="top" >)",
      R"(<param name="allowScriptAccess" value="always" />)",
      R"(<param name="movie" value="qob.swf?libro=mates.qob"/>)",
      R"(<param name="quality" value="high" /> )",
      R"(<param name="allowFullScreen" value="true" />)",
      R"(<param name="FlashVars" value="libro=mates.qob"/>)",
      R"(<param name="src" value="qob.swf?libro=mates.qob"/>)",
      "</object>",
      "</body>",
      "</html>",
  };
  EXPECT_EQ(paxina_flash_modelo(libro_de_proba(), true), esperado);
}

// With false, the object takes the export sizes 800 by 600 inside a centred div. Empty author and
// keywords drop their meta lines, and an empty title falls back to the book file name without
// ".qob".
TEST(PaxinaFlash, FixedSizePageIsCentredAndLeavesOutEmptyMetaLines) {
  Libro libro = libro_de_proba();
  libro.config.txtautor.clear();
  libro.config.txtag.clear();
  libro.config.txttitulo.clear();
  libro.exporta.txdimx = "800";
  libro.exporta.txdimy = "600";
  const auto p = paxina_flash_modelo(libro, false);
  ASSERT_EQ(p.size(), 19u);
  EXPECT_EQ(p[4], "<title>mates</title>");
  EXPECT_EQ(p[5], "</head> ");
  EXPECT_EQ(p[6], "<body >");
  EXPECT_EQ(p[7], R"(<div align="center"> )");
  EXPECT_EQ(
      p[8],
      R"(<object type="application/x-shockwave-flash" id="objqob" data="qob.swf?libro=mates.qob" width="800" height="600" align="top" >)");
  EXPECT_EQ(p[15], "</object>");
  EXPECT_EQ(p[16], "</div>");
  EXPECT_EQ(p[17], "</body>");
}

// Quotes and angle brackets in the author's text become HTML entities, so they cannot end the
// attribute or open a tag.
TEST(PaxinaFlash, AuthorTextsCannotBreakThePage) {
  Libro libro = libro_de_proba();
  libro.config.txtautor = R"(Ana "A" <b>)";
  EXPECT_EQ(paxina_flash_modelo(libro, false)[4],
            R"(<meta name="Author" content="Ana &quot;A&quot; &lt;b&gt;"/>)");
}

// Each placeholder is replaced every time it appears, and colours gain a leading "#". Names match
// by case, so "[[TITULO]]" stays as written. Lines split on both "\r\n" and "\n", and the final
// line break adds no empty line.
TEST(PaxinaFlash, TemplatePlaceholdersAreReplacedEverywhere) {
  Libro libro = libro_de_proba();
  libro.config.txtsub = "Sub";
  libro.config.txtiden = "ID";
  libro.config.corfondo = "84E1FD";
  libro.config.cortexto = "000000";
  const auto p = paxina_flash_plantilla(
      "<t>[[titulo]] [[titulo]]</t>\r\n[[subtitulo]]|[[libro]]|[[autor]]|[[iden]]\n"
      "[[corfondo]] [[cortexto]] [[TITULO]]\n",
      libro);
  EXPECT_EQ(p, (std::vector<std::string>{"<t>Mates Mates</t>", "Sub|mates.qob|Ana|ID",
                                         "#84E1FD #000000 [[TITULO]]"}));
}

// An "f" goes before ".html", and a name without an extension gets ".html".
TEST(PaxinaFlash, IsNamedAfterTheHtmlPage) {
  EXPECT_EQ(nome_paxina_flash("mates.html"), "matesf.html");
  EXPECT_EQ(nome_paxina_flash("mates"), "matesf.html");
}

// Each test gets a fresh temporary folder with a destination and a program folder, and TearDown
// removes all of it.
class EscribirFlash : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = cartafolproba("tovaru_flash_");
    fs::create_directories(dir_ / "destino");
    fs::create_directories(dir_ / "programa");
    libro_ = libro_de_proba();
    // The destination is given ending in "/".
    libro_.exporta.donde = (dir_ / "destino").string() + "/";
    libro_.exporta.txthtml = "mates.html";
    cartafoles_.dirprograma = (dir_ / "programa").string();
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
  Libro libro_;
  Cartafoles cartafoles_;
};

// With no qob.swf in the program folder, the page is still written, but no player is reported or
// copied. The empty first line and the CRLF after the last line show that every line ends in
// "\r\n".
TEST_F(EscribirFlash, WritesThePageWithCrLfAndNoPlayerWhenNoneIsAtHand) {
  libro_.exporta.chkflash = true;
  const auto resultado = escribirpaxinaflash(libro_, cartafoles_, false);
  EXPECT_FALSE(resultado.fallo);
  EXPECT_EQ(resultado.paxina, "matesf.html");
  EXPECT_FALSE(resultado.reprodutor);
  EXPECT_FALSE(fs::exists(dir_ / "destino" / "qob.swf"));
  const std::string texto = ler(dir_ / "destino" / "matesf.html");
  EXPECT_EQ(texto.substr(0, 8), "\r\n<html ");
  EXPECT_EQ(texto.substr(texto.size() - 9), "</html>\r\n");
}

// Only the file's existence matters, not its contents.
TEST_F(EscribirFlash, CopiesThePlayerWhenTheDataFolderHoldsOne) {
  libro_.exporta.chkflash = true;
  std::ofstream(dir_ / "programa" / "qob.swf") << "FWS";
  const auto resultado = escribirpaxinaflash(libro_, cartafoles_, false);
  EXPECT_TRUE(resultado.reprodutor);
  EXPECT_TRUE(fs::exists(dir_ / "destino" / "qob.swf"));
}

// When chkflash is off, no page is written and paxina stays empty, yet the template's folder is
// still reported.
TEST_F(EscribirFlash, WithoutTheFlashOptionWritesNothingButFindsTheTemplateFolder) {
  std::ofstream(dir_ / "programa" / "p.tlm") << "[[titulo]]";
  libro_.exporta.txplant = (dir_ / "programa" / "p.tlm").string();
  const auto resultado = escribirpaxinaflash(libro_, cartafoles_, false);
  EXPECT_EQ(resultado.cartafol_plantilla, (dir_ / "programa").string());
  EXPECT_TRUE(resultado.paxina.empty());
  EXPECT_FALSE(fs::exists(dir_ / "destino" / "matesf.html"));
}

// A template that cannot be read leaves an empty page file and no error, and names no folder.
TEST_F(EscribirFlash, AnUnreadableTemplateNamesNoTemplateFolder) {
  libro_.exporta.chkflash = true;
  libro_.exporta.txplant = (dir_ / "programa" / "falta.tlm").string();
  const auto resultado = escribirpaxinaflash(libro_, cartafoles_, false);
  EXPECT_FALSE(resultado.fallo);
  EXPECT_EQ(resultado.cartafol_plantilla, "");
  EXPECT_EQ(fs::file_size(dir_ / "destino" / "matesf.html"), 0u);
}

// A destination folder that does not exist makes the write fail.
TEST_F(EscribirFlash, AMissingDestinationIsAnError) {
  libro_.exporta.chkflash = true;
  libro_.exporta.donde = (dir_ / "non").string();
  EXPECT_TRUE(escribirpaxinaflash(libro_, cartafoles_, false).fallo);
}

// The folder of a path is given only when that folder exists; an empty path gives an empty result.
TEST(CartafolPlantilla, OnlyAnExistingFolder) {
  EXPECT_EQ(cartafol_plantilla(""), "");
  EXPECT_EQ(cartafol_plantilla("/non/hai/tal/p.tlm"), "");
  EXPECT_EQ(cartafol_plantilla(fs::temp_directory_path().string() + "/p.tlm"),
            fs::temp_directory_path().string());
}

// txthtmlExit adds ".html" only to a name without an extension. txtempaExit replaces the last
// extension with ".zip", so "a.b.c" gives "a.b.zip". An empty name stays empty for both.
TEST(NomesExporta, ExitHandlers) {
  struct Caso {
    std::string entrada, html, zip;
  } casos[] = {
      {"mates", "mates.html", "mates.zip"},
      {"mates.htm", "mates.htm", "mates.zip"},
      {"mates.tar", "mates.tar", "mates.zip"},
      {"a.b.c", "a.b.c", "a.b.zip"},
      {"", "", ""},
  };
  for (const auto& caso : casos) {
    Exporta exporta;
    exporta.txthtml = caso.entrada;
    exporta.txtempa = caso.entrada;
    txthtmlExit(exporta);
    txtempaExit(exporta);
    EXPECT_EQ(exporta.txthtml, caso.html) << caso.entrada;
    EXPECT_EQ(exporta.txtempa, caso.zip) << caso.entrada;
  }
}

// A name without an extension gets ".qob", and the empty txtlibro takes the bare name. In the
// second run, the name already has an extension and txtlibro a title, and neither changes.
TEST(NomesExporta, LeavingTheBookFileName) {
  Libro libro;
  libro.exporta.nlibro = "mates";
  nlibroExit(libro);
  EXPECT_EQ(libro.exporta.nlibro, "mates.qob");
  EXPECT_EQ(libro.txtlibro, "mates");

  libro.txtlibro = "Mates 1";
  libro.exporta.nlibro = "outro.qobe";
  nlibroExit(libro);
  EXPECT_EQ(libro.exporta.nlibro, "outro.qobe");
  EXPECT_EQ(libro.txtlibro, "Mates 1");

  libro.exporta.nlibro.clear();
  nlibroExit(libro);
  EXPECT_EQ(libro.exporta.nlibro, "");
}

// The proposed page name swaps ".qob" for ".html". empaClick fills the zip name from the book file
// when empa is on and clears it when off.
TEST(NomesExporta, ProposedNames) {
  EXPECT_EQ(nlibroChange("mates.qob"), "mates.html");
  EXPECT_EQ(nlibroChange(""), "");
  Exporta exporta;
  exporta.nlibro = "mates.qob";
  exporta.empa = true;
  empaClick(exporta);
  EXPECT_EQ(exporta.txtempa, "mates.zip");
  exporta.empa = false;
  empaClick(exporta);
  EXPECT_EQ(exporta.txtempa, "");
}

// Empty names are filled from txtlibro, and an empty destination from the course's book folder. A
// non-empty storage name replaces the old one; an empty argument leaves it. Names and a
// destination already set are kept.
TEST(NomesExporta, ShowingTheTabFillsTheEmptyNames) {
  Libro libro;
  libro.txtlibro = "mates";
  libro.exporta.nalmacen = "vello";
  Cartafoles curso;
  curso.dirlibro = "/curso";
  tabExportarShow(libro, "recursos", curso);
  EXPECT_EQ(libro.exporta.nlibro, "mates.qob");
  EXPECT_EQ(libro.exporta.txthtml, "mates.html");
  EXPECT_EQ(libro.exporta.nalmacen, "recursos");
  EXPECT_EQ(libro.exporta.donde, "/curso");

  libro.exporta.txthtml = "elixido.html";
  libro.exporta.nlibro.clear();
  libro.txtlibro = "outro";
  tabExportarShow(libro, "", curso);
  EXPECT_EQ(libro.exporta.txthtml, "elixido.html");

  libro.exporta.donde = "/dest";
  tabExportarShow(libro, "", curso);
  EXPECT_EQ(libro.exporta.nalmacen, "recursos");
  EXPECT_EQ(libro.exporta.donde, "/dest");
}

// A book opened from a published file in its folder: the book file name the
// tab proposes never names that file as written, however the destination
// reaches it; a name the author typed is theirs.
TEST(NomesExporta, ShowingTheTabNeverProposesTheBooksOwnFile) {
  // The link makes a second path to the same folder, so the check must see through it; "Curso"
  // shows a name differing only in case also counts.
  const fs::path cartafol = cartafolproba("nomes_propio");
  std::ofstream(cartafol / "curso.qob") << "<qob/>";
  fs::create_directory_symlink(cartafol, cartafol / "ligazon");
  Cartafoles cartafoles;
  cartafoles.dirlibro = cartafol.string() + "/";
  cartafoles.arquivolibro = (cartafol / "curso.qob").string();
  const struct {
    std::string donde, txtlibro, nlibro, proposto, html;
  } casos[] = {
      {"", "curso", "", "curso_2.qob", "curso_2.html"},
      {"", "Curso", "", "Curso_2.qob", "Curso_2.html"},
      {(cartafol / "ligazon").string(), "curso", "", "curso_2.qob", "curso_2.html"},
      {(cartafol / "outro").string(), "curso", "", "curso.qob", "curso.html"},
      {"", "curso", "curso.qob", "curso.qob", "curso.html"},
  };
  for (const auto& caso : casos) {
    Libro libro;
    libro.txtlibro = caso.txtlibro;
    libro.exporta.donde = caso.donde;
    libro.exporta.nlibro = caso.nlibro;
    tabExportarShow(libro, "", cartafoles);
    EXPECT_EQ(libro.exporta.nlibro, caso.proposto) << caso.donde << " " << caso.txtlibro;
    EXPECT_EQ(libro.exporta.txthtml, caso.html) << caso.donde << " " << caso.txtlibro;
  }
}

// Spaces, "#" and each UTF-8 byte of "ó" are percent-encoded, while "-", "_", "." and "~" stay as
// they are.
TEST(UrlLocal, ProperFileAddresses) {
  EXPECT_EQ(url_arquivo_local("/tmp/a b/ó#1.png"), "file:///tmp/a%20b/%C3%B3%231.png");
  EXPECT_EQ(url_arquivo_local("/r/x-y_z.~.mp3"), "file:///r/x-y_z.~.mp3");
}

}  // namespace
}  // namespace tovaru
