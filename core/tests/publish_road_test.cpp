// The publish road on a small book in a temporary folder: what lands in the
// destination and in the archive, and the faults the road must not repeat.
#include <gtest/gtest.h>

#include <zip.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>

#include "bookfile/entidades.h"
#include "text/escapado.h"
#include "text/linas_texto.h"
#include "arquivos_proba.h"
#include "camino_proba.h"
#include "executar_probe.h"
#include "fifos_proba.h"

namespace tovaru {
namespace {

TEST_F(Camino, ArchiveEntriesInTheirOrderAndTheManifest) {
  // With empa set and a name in txtempa, publication also writes an archive; chscorm adds the
  // SCORM script and manifest, which both appear in the expected entry list below.
  libro_.exporta.empa = true;
  libro_.exporta.txtempa = "Paquete";
  libro_.exporta.chscorm = true;
  const ResumoPublicacion resumo = publicar_();
  ASSERT_TRUE(resumo.correcto) << primeirofallo(resumo);
  // Publication fills in the default book and page file names when they are not set, and the
  // archive and manifest below use them.
  EXPECT_EQ(libro_.exporta.nlibro, "o_meu_libro.qob");
  EXPECT_EQ(libro_.exporta.txthtml, "o_meu_libro.html");
  // The archive's file name is taken from txtempa, "Paquete", lowered and given ".zip", so
  // "paquete.zip" is expected.
  const fs::path zip = base_ / "dest" / "paquete.zip";
  // Entries are compared as an ordered list: resources first, then the page, its script, the book
  // file, the SCORM script and, last, the manifest. A change in the order the writer adds files
  // fails this check.
  EXPECT_EQ(entradaszip(zip),
            (std::vector<std::string>{"recursos/mi_foto.jpg", "recursos/son.mp3",
                                      "recursos/mi_foto_2.jpg", "recursos/segredo",
                                      "o_meu_libro.html", "scqob/qob.js", "o_meu_libro.qob",
                                      "scormqob.js", "imsmanifest.xml"}));
  const std::string manifesto = lerzip(zip, "imsmanifest.xml");
  // The expected title shows the book title's ampersand and angle brackets XML-escaped, with the
  // CRLF line ending the manifest uses.
  EXPECT_NE(manifesto.find("<title>Título &amp; &lt;1&gt;</title>\r\n"), std::string::npos);
  EXPECT_NE(manifesto.find("href=\"o_meu_libro.html\">"), std::string::npos);
  // Every entry but the manifest itself is listed as a file of the resource, in the same order as
  // the archive, so the two lists must be kept in step.
  EXPECT_NE(manifesto.find("      <file href=\"recursos/mi_foto.jpg\" />\r\n"
                           "<file href=\"recursos/son.mp3\" />\r\n"
                           "<file href=\"recursos/mi_foto_2.jpg\" />\r\n"
                           "<file href=\"recursos/segredo\" />\r\n"
                           "<file href=\"o_meu_libro.html\" />\r\n"
                           "<file href=\"scqob/qob.js\" />\r\n"
                           "<file href=\"o_meu_libro.qob\" />\r\n"
                           "<file href=\"scormqob.js\" />\r\n\r\n    </resource>"),
            std::string::npos)
      << manifesto;
  // No double-bracket template marker may survive into the manifest; each one must have been
  // replaced.
  EXPECT_EQ(manifesto.find("[["), std::string::npos);
  // "recursos/mi_foto_2.jpg" holds "C", the outside file that clashed with the book's own "mi
  // foto.jpg". This shows which source got the suffix.
  EXPECT_EQ(lerzip(zip, "recursos/mi_foto_2.jpg"), "C");
}

// Two sources share the name "mi_foto.jpg" once spaces become underscores. The first keeps it, the
// second gets "_2", and each reference to it follows.
TEST_F(Camino, SameNameFromTwoFoldersGetsAUniqueNameEverywhere) {
  ASSERT_TRUE(publicar_().correcto);
  const fs::path recursos = base_ / "dest" / "recursos";
  EXPECT_EQ(*lerarquivo(recursos / "mi_foto.jpg"), "A");
  EXPECT_EQ(*lerarquivo(recursos / "mi_foto_2.jpg"), "C");
  const std::string html = *lerarquivo(base_ / "dest" / "o_meu_libro.html");
  // The page's settings are JSON inside the HTML, so the expected keys and paths appear in double
  // quotes.
  EXPECT_NE(html.find("\"imaxe\":\"recursos/mi_foto.jpg\""), std::string::npos) << html;
  EXPECT_NE(html.find("\"imfondo\":\"recursos/mi_foto_2.jpg\""), std::string::npos) << html;
  // The picture's src sits inside a JSON string, so its quotes are backslash-escaped in the
  // expectation.
  EXPECT_NE(html.find(R"(src=\"recursos/mi_foto.jpg\")"), std::string::npos) << html;
}

// A label page whose labels are pictures dropped from the author's disk.
TEST_F(Camino, PictureLabelsArePublishedAndNoAuthorsFolderLeavesWithThem) {
  // "gato.png" lives outside the book's folder, so it tests that an outside picture label is
  // copied in as well.
  escribir("outro/gato.png", "G");
  // Raising numpaxinas to 3 makes the new third page part of the book. Type "20" with mode "7"
  // makes its items picture labels.
  libro_.numpaxinas = 3;
  paxina& p = libro_.paxinas[3];
  p[col::tipo] = "20";
  p[col::modo] = "7";
  p[1] = camino("outro/gato.png");
  p[2] = camino("libro/recursos/mi foto.jpg");
  ASSERT_TRUE(publicar_().correcto);
  // The label picture is published into the resource folder under its base name with its bytes
  // unchanged.
  EXPECT_EQ(lerarquivo(base_ / "dest" / "recursos" / "gato.png"), std::optional<std::string>("G"));
  const std::string libro = *lerarquivo(base_ / "dest" / "o_meu_libro.qob");
  const std::string html = *lerarquivo(base_ / "dest" / "o_meu_libro.html");
  // The book file's label carries only the published base name. The second label shows the space
  // of "mi foto.jpg" turned into an underscore.
  EXPECT_NE(libro.find(R"(<etiqueta posx="" posy="">gato.png</etiqueta>)"), std::string::npos)
      << libro;
  EXPECT_NE(libro.find(R"(<etiqueta posx="" posy="">mi_foto.jpg</etiqueta>)"), std::string::npos)
      << libro;
  EXPECT_NE(html.find("recursos/gato.png"), std::string::npos) << html;
  // Neither published file may hold the temporary base path, so no absolute path of the author's
  // disk leaks out.
  for (const std::string* publicado : {&libro, &html})
    EXPECT_EQ(publicado->find(base_.string()), std::string::npos) << *publicado;
}

// Mode "2" makes the same label page hold texts, and a text that looks like a file name must be
// kept verbatim.
TEST_F(Camino, TextLabelsStayTexts) {
  libro_.numpaxinas = 3;
  paxina& p = libro_.paxinas[3];
  p[col::tipo] = "20";
  p[col::modo] = "2";
  p[1] = "5 p.m.";
  ASSERT_TRUE(publicar_().correcto);
  const std::string libro = *lerarquivo(base_ / "dest" / "o_meu_libro.qob");
  EXPECT_NE(libro.find(R"(<etiqueta posx="" posy="">5 p.m.</etiqueta>)"), std::string::npos)
      << libro;
}

// A link's target without its caption and a word sorted into a group when
// the page names no group: the published book holds neither.
TEST_F(Camino, WhatThePublishedBookCannotHoldIsAskedFirstAndThePageGivesWhatItHolds) {
  libro_.numpaxinas = 4;
  // Page 3 (type 9) gets a link target in item 5 with no caption. Page 4 (type 47) sorts "Lobo"
  // into group 1 with no group named. Each is something the published book cannot hold.
  libro_.paxinas[3][col::tipo] = "9";
  libro_.paxinas[3][5] = "2";
  libro_.paxinas[4][col::tipo] = "47";
  libro_.paxinas[4][3] = "Lobo";
  libro_.paxinas[4][19] = "1";
  // Asked as the check names them, whatever captions name them.
  const std::vector<Perda> perdas = perdaslibro(libro_, FormaLibro::publicar).perdas;
  // Exactly two losses are expected, one per page, each reported at item 1 and each of kind text.
  ASSERT_EQ(perdas.size(), 2u);
  EXPECT_EQ(std::pair(perdas[0].paxina, perdas[0].item), std::pair(3, 1));
  EXPECT_EQ(std::pair(perdas[1].paxina, perdas[1].item), std::pair(4, 1));
  for (const Perda& perda : perdas)
    for (const Perdido& perdido : perda.perdidos) EXPECT_EQ(perdido.contido, Contido::texto);

  // With publicarsenelas false the view declines to publish despite the losses. Publication must
  // hand the losses to the view, fail with the single perdasPublicar fault and write nothing.
  vista_.publicarsenelas = false;
  ResumoPublicacion resumo = publicar_();
  EXPECT_EQ(vista_.perdas_, perdas);
  ASSERT_EQ(resumo.fallos.size(), 1u);
  EXPECT_EQ(resumo.fallos[0].mensaxe, Mensaxe::perdasPublicar);
  EXPECT_TRUE(fs::is_empty(base_ / "dest"));

  // Accepting the losses lets publication go on; the lost word and the link key must then be
  // absent from both published files.
  vista_.publicarsenelas = true;
  resumo = publicar_();
  ASSERT_TRUE(resumo.correcto) << primeirofallo(resumo);
  const std::string libro = *lerarquivo(base_ / "dest" / "o_meu_libro.qob");
  const std::string html = *lerarquivo(base_ / "dest" / "o_meu_libro.html");
  for (const std::string* publicado : {&libro, &html}) {
    EXPECT_EQ(publicado->find("Lobo"), std::string::npos) << *publicado;
    EXPECT_EQ(publicado->find("\"ir\""), std::string::npos) << *publicado;
  }
}

// A menu entry with its text but no caption is saved, but never published.
TEST_F(Camino, ProbeNamesWhatThePublishedBookCannotHoldAndPublishes) {
  // The second menu entry has an empty boton, so the probe must report it as lost text on page 1,
  // item 2 and still publish.
  escribir("libro/menu.qobe",
           "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<qob version=\"5.6\">\r\n<libro>\r\n"
           "<paxina id=\"1\" ><tipo>15</tipo><menu boton=\"Un\"><![CDATA[Primeira]]></menu>"
           "<menu boton=\"\"><![CDATA[Segunda]]></menu></paxina>\r\n</libro>\r\n</qob>\r\n");
  const SaidaProbe saida = executarprobe({"publish", camino("libro/menu.qobe"), camino("dest")});
  EXPECT_EQ(saida.codigo, 0) << saida.texto;
  // The probe's output is line-based: a "lost:" line per loss, then a "published:" line with the
  // destination and a trailing slash. The exit code stays 0.
  EXPECT_EQ(saida.texto, "lost: Page 1, item 2: text\npublished: " + camino("dest") + "/\n");
}

TEST_F(Camino, FilesOutsideTheBookAreListed) {
  const ResumoPublicacion resumo = publicar_();
  // alleos lists each source outside the book's folder. Here they are the two fixture files under
  // "outro".
  EXPECT_EQ(resumo.alleos,
            (std::vector<std::string>{camino("outro/mi_foto.jpg"), camino("outro/segredo")}));
}

// A new book made in the start folder and saved into a folder of its own
// has its media there: they are the book's, as they are once it is opened.
TEST_F(Camino, TheFolderTheBookWasSavedToIsTheBooks) {
  fs::create_directories(base_ / "inicio");
  // dirlibro points at an empty start folder while arquivolibro sits under "libro". The same
  // outside list as above shows the book's folder is taken from the saved file, so "libro" media
  // are not outside.
  cartafoles_.dirlibro = camino("inicio") + "/";
  cartafoles_.arquivolibro = camino("libro/curso.qobe");
  EXPECT_EQ(publicar_().alleos,
            (std::vector<std::string>{camino("outro/mi_foto.jpg"), camino("outro/segredo")}));
}

TEST_F(Camino, ResourceFolderNameCannotLeaveTheDestination) {
  // The slashes of the resource folder name become underscores, so "x/../../fora" turns into the
  // single folder "x_.._.._fora" inside the destination.
  libro_.exporta.nalmacen = "x/../../fora";
  libro_.exporta.empa = true;
  libro_.exporta.txtempa = "p.zip";
  ASSERT_TRUE(publicar_().correcto);
  // Nothing may appear beside the temporary base, where the unflattened name would have led.
  EXPECT_FALSE(fs::exists(base_.parent_path() / "fora"));
  EXPECT_TRUE(fs::exists(base_ / "dest" / "x_.._.._fora" / "son.mp3"));
  // Any archive entry holding ".." must be under the flattened folder, so no entry can climb out
  // when unpacked.
  for (const std::string& nome : entradaszip(base_ / "dest" / "p.zip")) {
    if (nome.find("..") != std::string::npos) {
      EXPECT_TRUE(nome.starts_with("x_.._.._fora/")) << nome;
    }
  }
}

// A resource folder whose name begins with a dot would hide the pages'
// media from servers that refuse hidden folders: it is refused, and nothing
// is written.
TEST_F(Camino, AResourceFolderThatWouldBeHiddenIsRefused) {
  // Flattened, "../../fora" becomes ".._.._fora", which begins with a dot, unlike "x_.._.._fora"
  // above. Both names must fail before the destination gets any file.
  for (const std::string nome : {"../../fora", ".recursos"}) {
    SCOPED_TRACE(nome);
    libro_.exporta.nalmacen = nome;
    EXPECT_FALSE(publicar_().correcto);
    EXPECT_FALSE(fs::exists(base_.parent_path() / "fora"));
    EXPECT_TRUE(fs::is_empty(base_ / "dest"));
  }
}

TEST_F(Camino, EmptyHtmlNameSkipsTheHtml5Export) {
  // An empty HTML name together with sihtml false must skip the HTML5 export and its script folder
  // while the book file is still written.
  libro_.exporta.txthtml.clear();
  libro_.exporta.sihtml = false;
  ASSERT_TRUE(publicar_().correcto);
  EXPECT_FALSE(fs::exists(base_ / "dest" / "scqob"));
  EXPECT_TRUE(fs::exists(base_ / "dest" / "o_meu_libro.qob"));
}

TEST_F(Camino, MissingTemplateIsAFailure) {
  // Without the HTML template, publication must report failure rather than write a page from
  // nothing.
  fs::remove(base_ / "data" / "tpl" / "html.tlm");
  const ResumoPublicacion resumo = publicar_();
  EXPECT_FALSE(resumo.correcto);
  EXPECT_FALSE(fs::exists(base_ / "dest" / "o_meu_libro.html"));
}

TEST_F(Camino, UnwritableArchiveIsAFailure) {
  libro_.exporta.empa = true;
  libro_.exporta.txtempa = "p.zip";
  // A folder already at the archive's name makes the archive unwritable, and that must count as
  // failure.
  fs::create_directory(base_ / "dest" / "p.zip");
  EXPECT_FALSE(publicar_().correcto);
}

TEST_F(Camino, LinksAtEveryNamePublishingWritesAreReplacedNotWrittenThrough) {
  libro_.exporta.empa = true;
  libro_.exporta.txtempa = "p.zip";
  // chkflash adds the Flash page, named after the HTML page plus "f", so "o_meu_librof.html" is
  // one of the names tested.
  libro_.exporta.chkflash = true;
  fs::create_directories(base_ / "fora" / "scqob");
  fs::create_directories(base_ / "fora" / "recursos");
  // Each published name first exists under "fora" holding "kept". In the destination, links point
  // back at those files, or at the folder for "scqob".
  const std::vector<std::string> nomes{"o_meu_libro.html", "o_meu_librof.html", "o_meu_libro.qob",
                                       "p.zip", "recursos/son.mp3", "scqob/qob.js"};
  for (const std::string& nome : nomes) escribir("fora/" + nome, "kept");
  fs::create_directories(base_ / "dest" / "recursos");
  for (const char* nome : {"o_meu_libro.html", "o_meu_librof.html", "o_meu_libro.qob",
                                  "p.zip", "recursos/son.mp3"})
    fs::create_symlink(base_ / "fora" / nome, base_ / "dest" / nome);
  fs::create_symlink(base_ / "fora" / "scqob", base_ / "dest" / "scqob");
  // What a killed run left: a temporary of a program no longer running.
  escribir("dest/.p.zip.tovaru-tmp-999999999-0.AbC123", "partial");
  const ResumoPublicacion resumo = publicar_();
  ASSERT_TRUE(resumo.correcto) << primeirofallo(resumo);
  // Each link target must still say "kept", and each destination name must now be a regular file
  // of its own and not a link.
  for (const std::string& nome : nomes) {
    EXPECT_EQ(*lerarquivo(base_ / "fora" / nome), "kept") << nome;
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(base_ / "dest" / nome))) << nome;
  }
  EXPECT_FALSE(fs::exists(base_ / "dest" / ".p.zip.tovaru-tmp-999999999-0.AbC123"));
  // No file of the temporary pattern may remain in the destination, whether left by a killed run
  // or made by this one.
  for (const auto& entrada : fs::directory_iterator(base_ / "dest"))
    EXPECT_EQ(entrada.path().filename().string().find("tovaru-tmp"), std::string::npos);

  // A linked resource folder is replaced by a folder of its own as well.
  fs::remove_all(base_ / "dest");
  // The second round starts from an empty destination whose resource folder is a link to
  // "fora/recursos".
  fs::create_directories(base_ / "dest");
  fs::create_directory_symlink(base_ / "fora" / "recursos", base_ / "dest" / "recursos");
  ASSERT_TRUE(publicar_().correcto);
  EXPECT_EQ(*lerarquivo(base_ / "fora" / "recursos" / "son.mp3"), "kept");
  // Publication replaces the linked folder with a real one that holds the book's "son.mp3" ("B"),
  // and the link target keeps "kept".
  EXPECT_FALSE(fs::is_symlink(base_ / "dest" / "recursos"));
  EXPECT_EQ(*lerarquivo(base_ / "dest" / "recursos" / "son.mp3"), "B");
}

TEST_F(Camino, HiddenLinkedAndDiskWideResourcesAreListedAsTheRealFiles) {
  // A book file may name "$/" (the whole disk) as its resource folder.
  cartafoles_.dirrecursos = "/";
  fs::create_directories(base_ / "libro" / ".ssh");
  escribir("libro/.ssh/id_rsa", "key");
  escribir("libro/.oculto.png", "h");
  // "ligado.png" inside the resource folder is a link to "outro/segredo", so the list must name
  // the link's target and not the link.
  fs::create_symlink(base_ / "outro" / "segredo", base_ / "libro" / "recursos" / "ligado.png");
  libro_.paxinas[2][6] = camino("libro/.ssh/id_rsa");
  libro_.config.adxuntos = {camino("libro/.oculto.png"), camino("libro/recursos/ligado.png")};
  const ResumoPublicacion resumo = publicar_();
  ASSERT_TRUE(resumo.correcto);
  // The two hidden files are listed by their own paths and the link by the file it reaches.
  EXPECT_EQ(resumo.alleos,
            (std::vector<std::string>{camino("libro/.oculto.png"), camino("libro/.ssh/id_rsa"),
                                      camino("outro/segredo")}));
}

TEST_F(Camino, MissingMediaAreNamed) {
  // A page medium that does not exist is listed in faltan and does not fail publication.
  libro_.paxinas[2][6] = camino("libro/recursos/non.png");
  libro_.config.logo = "https://example.org/logo.png";  // a web address is no file to find
  // A missing attachment goes to adxuntosfora instead of faltan.
  libro_.config.adxuntos = {camino("outro/tampouco.pdf")};
  const ResumoPublicacion resumo = publicar_();
  EXPECT_TRUE(resumo.correcto);
  EXPECT_EQ(resumo.faltan, std::vector<std::string>{camino("libro/recursos/non.png")});
  EXPECT_EQ(resumo.adxuntosfora, std::vector<std::string>{camino("outro/tampouco.pdf")});
}

// Opening a fifo to read waits for a writer for ever: a medium, an
// attachment or a template that is one is missing, never opened.
TEST_F(Camino, FifosAreMissingMediaNeverOpened) {
  // Fifos stand at the image, sound, attachment and template paths. If the publisher opened one
  // for reading, it would block waiting for a writer.
  FifosProba fifos({camino("libro/recursos/tubo.jpg"), camino("libro/recursos/tubo.mp3"),
                    camino("outro/tubo.pdf"), camino("outro/tubo.html")},
                   std::chrono::seconds(20));
  libro_.paxinas[1][col::imaxe] = camino("libro/recursos/tubo.jpg");
  libro_.paxinas[1][col::son] = camino("libro/recursos/tubo.mp3");
  libro_.config.adxuntos = {camino("outro/tubo.pdf")};
  // The template fifo must not stop publication either: it still succeeds, falling back to a
  // template the test does not name.
  libro_.exporta.txplant = camino("outro/tubo.html");
  libro_.exporta.empa = true;
  libro_.exporta.txtempa = "libro.zip";
  const ResumoPublicacion resumo = publicar_();
  // No fifo may have been opened at all, which is checked before looking at the result.
  EXPECT_FALSE(fifos.abertos());
  EXPECT_TRUE(resumo.correcto) << primeirofallo(resumo);
  // The image and sound fifos are named as missing media, and the attachment fifo as a missing
  // attachment.
  EXPECT_EQ(resumo.faltan, (std::vector<std::string>{camino("libro/recursos/tubo.jpg"),
                                                     camino("libro/recursos/tubo.mp3")}));
  EXPECT_EQ(resumo.adxuntosfora, std::vector<std::string>{camino("outro/tubo.pdf")});
  // No file named "tubo" may reach the archive or any folder under the destination.
  for (const std::string& entrada : entradaszip(base_ / "dest" / "libro.zip"))
    EXPECT_EQ(entrada.find("tubo"), std::string::npos) << entrada;
  for (const auto& arquivo : fs::recursive_directory_iterator(base_ / "dest"))
    EXPECT_EQ(arquivo.path().filename().string().find("tubo"), std::string::npos) << arquivo.path();
}

TEST_F(Camino, ProbeNamesEachMissingMediumBeforeThePublishedLine) {
  // The image name holds a tab. The resource folder is given as "$" followed by an absolute path.
  const std::string libro =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<qob version=\"5.6\">\r\n<config>\r\n"
      "<recursos>$" + camino("libro/recursos") + "/</recursos>\r\n</config>\r\n<libro>\r\n"
      "<paxina id=\"1\" ><tipo>3</tipo><imaxe>non\tha.png</imaxe></paxina>\r\n</libro>\r\n</qob>\r\n";
  escribir("libro/libro.qobe", libro);
  const SaidaProbe saida = executarprobe({"publish", camino("libro/libro.qobe"), camino("dest")});
  EXPECT_EQ(saida.codigo, 0) << saida.texto;
  // The probe prints the tab escaped as "\t" on its "missing:" line, and that line comes before
  // "published:".
  EXPECT_NE(saida.texto.find("missing: " + camino("libro/recursos") + "/non\\tha.png\npublished: "),
            std::string::npos)
      << saida.texto;
}

// Every file's bytes under the destination and in its archive: whatever
// name a file was published under, its content shows where it came from.
std::vector<std::string> contidospublicados(const fs::path& destino) {
  // Each regular file's content is collected, and for each ".zip" the content of every entry too.
  // A file published both loose and in the archive therefore counts twice.
  std::vector<std::string> contidos;
  for (const auto& entrada : fs::recursive_directory_iterator(destino)) {
    if (!entrada.is_regular_file()) continue;
    contidos.push_back(*lerarquivo(entrada.path()));
    if (entrada.path().extension() == ".zip")
      for (const std::string& nome : entradaszip(entrada.path()))
        contidos.push_back(lerzip(entrada.path(), nome));
  }
  return contidos;
}

// A book received from someone else whose media climb out of its folder to
// files of the author's disk: by "..", by an absolute path and through its
// resource folder.
TEST_F(Camino, ProbeCarriesOffNoOutsideFileUnlessTold) {
  fs::create_directories(base_ / "outro" / ".ssh");
  escribir("outro/.ssh/id_rsa", "KEY");
  // The hostile book reaches outside three ways: "../outro/segredo", an absolute path to
  // "outro/mi_foto.jpg", and "recursos/../../outro/.ssh/id_rsa". Its own sound uses a backslash
  // path inside its folder.
  escribir("libro/hostil.qobe",
           "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<qob version=\"5.6\">\r\n<config>\r\n"
           "<recursos>$recursos\\</recursos>\r\n</config>\r\n<libro>\r\n"
           "<paxina id=\"1\" ><tipo>3</tipo><imaxe>../outro/segredo</imaxe>"
           "<son>recursos\\son.mp3</son></paxina>\r\n"
           "<paxina id=\"2\" ><tipo>3</tipo><imaxe>" + camino("outro/mi_foto.jpg") +
               "</imaxe></paxina>\r\n<paxina id=\"3\" ><tipo>3</tipo>"
               "<imaxe>recursos/../../outro/.ssh/id_rsa</imaxe></paxina>\r\n</libro>\r\n</qob>\r\n");
  const std::vector<std::string> alleos{camino("outro/.ssh/id_rsa"), camino("outro/mi_foto.jpg"),
                                        camino("outro/segredo")};
  // Each round runs from an empty destination, once without "--outside" and once with it.
  for (const bool permitido : {false, true}) {
    fs::remove_all(base_ / "dest");
    std::vector<std::string> argumentos{"publish", camino("libro/hostil.qobe"), camino("dest"),
                                        "--zip", "p.zip"};
    if (permitido) argumentos.push_back("--outside");
    const SaidaProbe saida = executarprobe(argumentos);
    EXPECT_EQ(saida.codigo, 0) << saida.texto;
    const std::vector<std::string> contidos = contidospublicados(base_ / "dest");
    // The book's own sound ("B") is published in both rounds.
    EXPECT_NE(std::find(contidos.begin(), contidos.end(), "B"), contidos.end());
    // The outside contents "C", "D" and "KEY" appear twice when allowed (loose and in "p.zip") and
    // not at all when not.
    for (const char* alleo : {"C", "D", "KEY"})
      EXPECT_EQ(std::count(contidos.begin(), contidos.end(), alleo), permitido ? 2 : 0)
          << alleo << (permitido ? " allowed" : " not allowed");
    // Each outside path is reported on a line of its own, as "outside:" when allowed and as
    // "missing:" when refused.
    for (const std::string& arquivo : alleos)
      EXPECT_NE(saida.texto.find((permitido ? "outside: " : "missing: ") + arquivo + "\n"),
                std::string::npos)
          << saida.texto;
  }
}

TEST_F(Camino, NamesWithAFolderPartAreRefused) {
  libro_.exporta.empa = true;
  // A pointer to an Exporta member picks the field each case overwrites, so one loop covers all
  // three names.
  const struct {
    std::string Exporta::*campo;
    std::string nome;
  } casos[] = {
      {&Exporta::nlibro, "../x.qob"},    {&Exporta::nlibro, camino("x.qob")},
      {&Exporta::txthtml, "../x.html"},  {&Exporta::txthtml, camino("x.html")},
      {&Exporta::txtempa, "../x.zip"},   {&Exporta::txtempa, camino("x.zip")},
      {&Exporta::txthtml, "..\\x.html"}, {&Exporta::txthtml, ".."},
  };
  // All three names are reset each round so that only the case's field holds the bad value.
  for (const auto& caso : casos) {
    Exporta& e = libro_.exporta;
    e.nlibro = "libro.qob";
    e.txthtml = "libro.html";
    e.txtempa = "libro.zip";
    e.*caso.campo = caso.nome;
    vista_.avisos.clear();
    EXPECT_FALSE(publicar_().correcto) << caso.nome;
    // The view's notice names exactly the rejected text.
    EXPECT_EQ(vista_.avisos, std::vector<std::string>{caso.nome});
    // Neither the target nor the derived Flash page "xf.html" may appear beside the temporary
    // base, and the destination stays empty.
    for (const char* alleo : {"x.qob", "x.html", "x.zip", "xf.html"})
      EXPECT_FALSE(fs::exists(base_ / alleo)) << caso.nome;
    EXPECT_TRUE(fs::is_empty(base_ / "dest")) << caso.nome;
  }
}

// Names typed for the published files and the resource folder that hold
// control characters, or that the file system would refuse as too long once
// published (the Flash page is named after the HTML page, one letter
// longer), are refused before anything is written, the destination folder
// included; the longest names it takes are written.
TEST_F(Camino, NamesWithControlsOrTooLongAreRefusedBeforeAnythingIsWritten) {
  const struct {
    std::string Exporta::*campo;
    std::string nome;
    AvisoPublicar aviso;
    Mensaxe mensaxe;
  } casos[] = {
      {&Exporta::txthtml, "a\nb.html", AvisoPublicar::nomeConControl, Mensaxe::nomeConControl},
      {&Exporta::txtempa, "c\rd.zip", AvisoPublicar::nomeConControl, Mensaxe::nomeConControl},
      {&Exporta::nlibro, "x\ty.qob", AvisoPublicar::nomeConControl, Mensaxe::nomeConControl},
      {&Exporta::txthtml, "\x01.html", AvisoPublicar::nomeConControl, Mensaxe::nomeConControl},
      {&Exporta::txthtml, std::string("a\0b.html", 8), AvisoPublicar::nomeConControl,
       Mensaxe::nomeConControl},
      {&Exporta::txthtml, "a\x7f.html", AvisoPublicar::nomeConControl, Mensaxe::nomeConControl},
      {&Exporta::nlibro, std::string(NAME_MAX - 3, 'l') + ".qob", AvisoPublicar::nomeLongo,
       Mensaxe::nomeLongo},
      {&Exporta::txtempa, std::string(NAME_MAX - 3, 'z') + ".zip", AvisoPublicar::nomeLongo,
       Mensaxe::nomeLongo},
      {&Exporta::txthtml, std::string(NAME_MAX - 5, 'h') + ".html", AvisoPublicar::nomeLongo,
       Mensaxe::nomeLongo},
      {&Exporta::nalmacen, "rec\nursos", AvisoPublicar::nomeConControl, Mensaxe::nomeConControl},
      {&Exporta::nalmacen, "recursos\t/", AvisoPublicar::nomeConControl, Mensaxe::nomeConControl},
      {&Exporta::nalmacen, std::string(NAME_MAX + 1, 'r'), AvisoPublicar::nomeLongo,
       Mensaxe::nomeLongo},
      {&Exporta::nalmacen, std::string(NAME_MAX - 1, 'r') + "ñ", AvisoPublicar::nomeLongo,
       Mensaxe::nomeLongo},
  };
  for (const auto& caso : casos) {
    // The name is turned into a printable form used only in the test's failure output.
    const std::string visto = escaparvolcado(caso.nome);
    Exporta& e = libro_.exporta;
    e.empa = true;
    e.chkflash = true;
    e.nlibro = "libro.qob";
    e.txthtml = "libro.html";
    e.txtempa = "libro.zip";
    e.nalmacen = "recursos";
    e.*caso.campo = caso.nome;
    // "dest" exists and "nova" does not. The refusal must come before the missing folder would be
    // created.
    for (const fs::path& destino : {base_ / "dest", base_ / "nova"}) {
      e.donde = destino.string();
      vista_.avisos.clear();
      vista_.tipos.clear();
      const ResumoPublicacion resumo = publicar_();
      EXPECT_FALSE(resumo.correcto) << visto;
      EXPECT_EQ(vista_.avisos, std::vector<std::string>{caso.nome}) << visto;
      EXPECT_EQ(vista_.tipos, std::vector<AvisoPublicar>{caso.aviso}) << visto;
      // Each refusal yields one notice of the case's type and one fault with the matching message.
      ASSERT_EQ(resumo.fallos.size(), 1u) << visto;
      EXPECT_EQ(resumo.fallos[0].mensaxe, caso.mensaxe) << visto;
    }
    EXPECT_TRUE(fs::is_empty(base_ / "dest")) << visto;
    // "nova" must not exist afterwards, so the check runs before any folder is made.
    EXPECT_FALSE(fs::exists(base_ / "nova")) << visto;
  }

  Exporta& e = libro_.exporta;
  e.donde = camino("dest");
  e.empa = true;
  e.chkflash = true;
  // These are the longest names that fit. NAME_MAX - 4 + 4 = NAME_MAX for the book and archive.
  // NAME_MAX - 6 + 5 = NAME_MAX - 1 for the page, and its Flash page with "f" reaches exactly
  // NAME_MAX.
  e.nlibro = std::string(NAME_MAX - 4, 'l') + ".qob";
  e.txthtml = std::string(NAME_MAX - 6, 'h') + ".html";
  e.txtempa = std::string(NAME_MAX - 4, 'z') + ".zip";
  e.nalmacen = std::string(NAME_MAX, 'r');
  const ResumoPublicacion resumo = publicar_();
  ASSERT_TRUE(resumo.correcto) << primeirofallo(resumo);
  for (const std::string* nome : {&e.nlibro, &e.txthtml, &e.txtempa})
    EXPECT_TRUE(fs::is_regular_file(base_ / "dest" / *nome)) << *nome;
  EXPECT_TRUE(fs::is_regular_file(base_ / "dest" / e.nalmacen / "son.mp3"));
  // The Flash page's name is the page name with "f" before ".html".
  EXPECT_TRUE(fs::is_regular_file(base_ / "dest" / (std::string(NAME_MAX - 6, 'h') + "f.html")));
}

// The teacher's own book file in the destination, reached as written or
// through a link, is never written over by its publication: a published
// file of its name is refused before anything is written, naming the file;
// a resource of its name from elsewhere is published under another name.
TEST_F(Camino, TheBooksOwnFileIsNeverWrittenOver) {
  // "ligazon" is a link to "dest", so the own file can be reached under another path.
  fs::create_directory_symlink(base_ / "dest", base_ / "ligazon");
  const struct {
    std::string Exporta::*campo;
    std::string nome, propio, donde;
  } casos[] = {
      {&Exporta::nlibro, "curso.qob", "curso.qob", "dest"},
      {&Exporta::nlibro, "Curso Novo", "curso_novo.qob", "dest"},
      {&Exporta::nlibro, "curso.qob", "curso.qob", "ligazon"},
      {&Exporta::txthtml, "paxina", "paxina.html", "dest"},
      {&Exporta::txthtml, "paxina.html", "paxinaf.html", "ligazon"},
      {&Exporta::txtempa, "paquete", "paquete.zip", "dest"},
  };
  for (const auto& caso : casos) {
    fs::remove_all(base_ / "dest");
    fs::create_directory(base_ / "dest");
    escribir("dest/" + caso.propio, "PROPIO");
    cartafoles_.arquivolibro = camino("dest/" + caso.propio);
    Exporta& e = libro_.exporta;
    e.donde = camino(caso.donde);
    e.empa = e.chkflash = true;
    e.nlibro = "libro.qob";
    e.txthtml = "libro.html";
    e.txtempa = "libro.zip";
    e.*caso.campo = caso.nome;
    vista_.avisos.clear();
    vista_.tipos.clear();
    const ResumoPublicacion resumo = publicar_();
    EXPECT_FALSE(resumo.correcto) << caso.nome;
    EXPECT_EQ(vista_.tipos, std::vector<AvisoPublicar>{AvisoPublicar::libroAberto}) << caso.nome;
    // The notice names the path as reached through donde, so a case going through "ligazon" names
    // the link path.
    EXPECT_EQ(vista_.avisos, std::vector<std::string>{camino(caso.donde + "/" + caso.propio)});
    ASSERT_EQ(resumo.fallos.size(), 1u) << caso.nome;
    EXPECT_EQ(resumo.fallos[0].texto(idiomasistema("en")),
              "Publishing would replace :: " + camino(caso.donde + "/" + caso.propio) +
                  " ::, the file of the open book: choose another name or another destination "
                  "folder.");
    EXPECT_EQ(ler(base_ / "dest" / caso.propio), "PROPIO") << caso.nome;
    // The destination still holds only the own file, proving the refusal came before any write.
    EXPECT_EQ(std::distance(fs::directory_iterator(base_ / "dest"), fs::directory_iterator()), 1)
        << caso.nome;
  }

  // Published into its own folder with no resource folder, beside an
  // attachment of its name.
  fs::remove_all(base_ / "dest");
  fs::create_directory(base_ / "dest");
  escribir("dest/curso.qob", "PROPIO");
  escribir("outro/curso.qob", "ADXUNTO");
  cartafoles_.arquivolibro = camino("dest/curso.qob");
  libro_.config.adxuntos.push_back(camino("outro/curso.qob"));
  Exporta& e = libro_.exporta;
  e.donde = camino("dest");
  // With nalmacen empty, resources go straight into the destination beside the book's own
  // "curso.qob".
  e.nalmacen.clear();
  e.nlibro = "outro.qob";
  e.txthtml = "outro.html";
  e.txtempa = "outro.zip";
  const ResumoPublicacion resumo = publicar_();
  ASSERT_TRUE(resumo.correcto) << primeirofallo(resumo);
  EXPECT_EQ(ler(base_ / "dest" / "curso.qob"), "PROPIO");
  // The attachment of the same name is published as "curso_2.qob", and the published book file
  // refers to that name.
  EXPECT_EQ(ler(base_ / "dest" / "curso_2.qob"), "ADXUNTO");
  EXPECT_NE(ler(base_ / "dest" / "outro.qob").find("curso_2.qob"), std::string::npos);
}

// The probe publishing a book into its own folder proposes, as the tab does,
// a book file name other than the book's own.
TEST_F(Camino, ProbePublishingABookIntoItsFolderKeepsTheBook) {
  const std::string texto =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<qob version=\"5.6\">\r\n<config>\r\n"
      "</config>\r\n<libro>\r\n<paxina id=\"1\" ><tipo>3</tipo></paxina>\r\n</libro>\r\n"
      "</qob>\r\n";
  escribir("libro/curso.qob", texto);
  // Published into its own folder, the probe picks "curso_2" names for the book and page, leaving
  // "curso.qob" byte for byte as it was.
  const SaidaProbe saida = executarprobe({"publish", camino("libro/curso.qob"), camino("libro")});
  EXPECT_EQ(saida.codigo, 0) << saida.texto;
  EXPECT_EQ(ler(base_ / "libro" / "curso.qob"), texto);
  EXPECT_TRUE(fs::is_regular_file(base_ / "libro" / "curso_2.qob"));
  EXPECT_TRUE(fs::is_regular_file(base_ / "libro" / "curso_2.html"));
}

// The HTML page and the archive that cannot be written: the page's notice
// gives the page and why; each failure of the summary names its file and
// the reason in the author's language, never the archive library's words.
TEST_F(Camino, APageOrArchiveThatCannotBeWrittenNamesThePathAndWhy) {
  libro_.exporta.empa = true;
  libro_.exporta.txtempa = "p.zip";
  // Folders at both the page and archive names make each of them unwritable.
  fs::create_directory(base_ / "dest" / "o_meu_libro.html");
  fs::create_directory(base_ / "dest" / "p.zip");
  const ResumoPublicacion resumo = publicar_();
  const std::string paxina = camino("dest/o_meu_libro.html"), zip = camino("dest/p.zip");
  EXPECT_FALSE(resumo.correcto);
  // Only the page raises a notice, with reason is_a_directory; the archive shows up only among the
  // faults.
  EXPECT_EQ(vista_.tipos, std::vector<AvisoPublicar>{AvisoPublicar::erroHtml});
  EXPECT_EQ(vista_.avisos, std::vector<std::string>{paxina});
  ASSERT_EQ(vista_.motivos.size(), 1u);
  EXPECT_EQ(vista_.motivos[0], std::errc::is_a_directory);
  ASSERT_EQ(resumo.fallos.size(), 2u) << primeirofallo(resumo);
  // Each language is checked. The folder reason loses its final character, its full stop, because
  // the message puts it inside brackets.
  for (int idioma = 0; idioma < kNumIdiomas; ++idioma) {
    std::string porque = mensaxe(idioma, Mensaxe::motivoECartafol);
    porque.pop_back();  // its full stop, inside the brackets
    EXPECT_EQ(resumo.fallos[0].texto(idioma),
              mensaxe(idioma, Mensaxe::nonEscribeArquivo, {paxina, porque}));
    EXPECT_EQ(resumo.fallos[1].texto(idioma),
              mensaxe(idioma, Mensaxe::nonEscribeZip, {zip, porque}));
  }
}

TEST_F(Camino, ProbeRefusesNamesWithControlsAndSaysWhyACopyPageOrArchiveIsNotWritten) {
  escribir("libro/libro.qobe",
           "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<qob version=\"5.6\">\r\n<config>\r\n"
           "</config>\r\n<libro>\r\n<paxina id=\"1\" ><tipo>3</tipo></paxina>\r\n</libro>\r\n"
           "</qob>\r\n");
  const std::string libro = camino("libro/libro.qobe"), destino = camino("dest");
  const struct {
    std::vector<std::string> opcions;
    std::vector<std::string> linas;
  } casos[] = {
      {{"--html", "a\nb.html"},
       {"notice: controlchar a\\nb.html\n",
        "error: The name :: a\\nb.html :: holds line breaks, tabs or other control characters: "
        "type it without them.\n"}},
      {{"--html", "libro.html", "--zip", "c\rd.zip"}, {"notice: controlchar c\\rd.zip\n"}},
      {{"--resources", "rec\nursos"},
       {"notice: controlchar rec\\nursos\n",
        "error: The name :: rec\\nursos :: holds line breaks, tabs or other control characters: "
        "type it without them.\n"}},
      {{"--resources", std::string(NAME_MAX + 1, 'r')},
       {"notice: toolong " + std::string(NAME_MAX + 1, 'r') + "\n"}},
      {{"--html", std::string(NAME_MAX, 'h') + ".html"},
       {"notice: toolong " + std::string(NAME_MAX, 'h') + ".html\n",
        "error: The name :: " + std::string(NAME_MAX, 'h') +
            ".html :: is too long for a file name: shorten it.\n"}},
  };
  for (const auto& caso : casos) {
    std::vector<std::string> argumentos{"publish", libro, destino};
    argumentos.insert(argumentos.end(), caso.opcions.begin(), caso.opcions.end());
    const SaidaProbe saida = executarprobe(argumentos);
    // Every refused name makes the probe exit with 1 and leaves the destination empty.
    EXPECT_EQ(saida.codigo, 1) << saida.texto;
    for (const std::string& lina : caso.linas)
      EXPECT_NE(saida.texto.find(lina), std::string::npos) << saida.texto;
    EXPECT_TRUE(fs::is_empty(base_ / "dest")) << saida.texto;
  }

  // The page's picture meets a folder where its copy goes.
  escribir("libro/foto.png", "F");
  escribir("libro/libro.qobe",
           "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<qob version=\"5.6\">\r\n<config>\r\n"
           "</config>\r\n<libro>\r\n<paxina id=\"1\" ><tipo>3</tipo><imaxe>foto.png</imaxe>"
           "</paxina>\r\n</libro>\r\n</qob>\r\n");
  // Folders at the page, archive and picture-copy names. The expected output shows the picture's
  // copy going straight into the destination.
  fs::create_directory(base_ / "dest" / "libro.html");
  fs::create_directory(base_ / "dest" / "p.zip");
  fs::create_directory(base_ / "dest" / "foto.png");
  const SaidaProbe saida =
      executarprobe({"publish", libro, destino, "--html", "libro.html", "--zip", "p.zip"});
  EXPECT_EQ(saida.codigo, 1) << saida.texto;
  // Each of the three failures gets its own error line naming the path and giving the folder
  // reason in brackets.
  for (const std::string& lina :
       {"error: Cannot copy :: " + camino("libro/foto.png") + " :: to :: " + destino +
            "/foto.png :: (That name belongs to a folder).\n",
        "error: Cannot write :: " + destino + "/libro.html :: (That name belongs to a folder).\n",
        "error: Cannot write the ZIP archive :: " + destino +
            "/p.zip :: (That name belongs to a folder).\n"})
    EXPECT_NE(saida.texto.find(lina), std::string::npos) << saida.texto;
}

// A panel's eighth picture and a select page's labels: pictures go by their
// published names, texts stay the texts the author wrote.
TEST_F(Camino, PublishedFilesNameOnlyPublishedFiles) {
  escribir("outro/panel8.png", "P8");
  escribir("outro/gato.png", "G");
  libro_.numpaxinas = 4;
  paxina& panel = libro_.paxinas[3];
  // A type "27" page with a picture in item 8, and a select page whose labels mix a text, an
  // outside picture and a missing picture.
  panel[col::tipo] = "27";
  panel[1] = camino("libro/recursos/mi foto.jpg");
  panel[8] = camino("outro/panel8.png");
  paxina& seleccion = libro_.paxinas[4];
  seleccion[col::tipo] = "20";
  seleccion[col::modo] = "7";
  seleccion[1] = "La Lua";
  seleccion[2] = camino("outro/gato.png");
  seleccion[3] = camino("libro/recursos/non.png");
  const ResumoPublicacion resumo = publicar_();
  const std::string html = *lerarquivo(base_ / "dest" / "o_meu_libro.html");
  const std::string qob = *lerarquivo(base_ / "dest" / "o_meu_libro.qob");
  EXPECT_NE(html.find(R"("forma":"recursos/panel8.png")"), std::string::npos) << html;
  // Labels in the page's JSON carry "||||" after each value. Pictures are given as "recursos/"
  // plus their published name, even the missing one.
  EXPECT_NE(
      html.find(R"("etiquetas":["La Lua||||","recursos/gato.png||||","recursos/non.png||||"])"),
      std::string::npos)
      << html;
  EXPECT_NE(qob.find(R"(<etiqueta posx="" posy="">La Lua</etiqueta>)"), std::string::npos) << qob;
  EXPECT_NE(qob.find(R"(<etiqueta posx="" posy="">gato.png</etiqueta>)"), std::string::npos) << qob;
  EXPECT_NE(qob.find(R"(<etiqueta posx="" posy="">non.png</etiqueta>)"), std::string::npos) << qob;
  for (const std::string* publicado : {&html, &qob})
    EXPECT_EQ(publicado->find(base_.string()), std::string::npos) << *publicado;
  // The missing picture is still named in both files but reported in faltan.
  EXPECT_EQ(resumo.faltan, std::vector<std::string>{camino("libro/recursos/non.png")});
  EXPECT_EQ(*lerarquivo(base_ / "dest" / "recursos" / "panel8.png"), "P8");
}

TEST_F(Camino, OddNamesArePublishedUnderNamesEveryoneTakes) {
  libro_.exporta.empa = true;
  libro_.exporta.txtempa = "p.zip";
  // Cases: a name that differs only in case, a name with a space and a colon, and a name holding a
  // byte above 0x7F.
  const std::vector<std::string> orixes{"Dup.png", "dup.png", "reloxo 10:30.png", "espa\xF1" "a.png"};
  // Pages 1 and 2 come from the fixture, so the four new picture pages are 3 to 6.
  libro_.numpaxinas = 2 + static_cast<int>(orixes.size());
  for (size_t i = 0; i < orixes.size(); ++i) {
    escribir("libro/recursos/" + orixes[i], std::to_string(i));
    paxina& p = libro_.paxinas[3 + i];
    p[col::tipo] = "3";
    p[6] = camino("libro/recursos/" + orixes[i]);
  }
  const ResumoPublicacion resumo = publicar_();
  ASSERT_TRUE(resumo.correcto) << primeirofallo(resumo);
  // "dup.png" clashes with "Dup.png" regardless of case and gets "_2". The space and colon become
  // underscores, and the high byte becomes the spelling shown.
  const std::vector<std::string> publicados{"Dup.png", "dup_2.png", "reloxo_10_30.png",
                                            "espanna.png"};
  const std::vector<std::string> entradas = entradaszip(base_ / "dest" / "p.zip");
  const std::string html = *lerarquivo(base_ / "dest" / "o_meu_libro.html");
  const std::string qob = *lerarquivo(base_ / "dest" / "o_meu_libro.qob");
  for (size_t i = 0; i < publicados.size(); ++i) {
    const std::string& nome = publicados[i];
    // Each published file holds the index of its source, proving which source reached which name,
    // and each name is in the archive, the page and the book file.
    EXPECT_EQ(*lerarquivo(base_ / "dest" / "recursos" / nome), std::to_string(i)) << nome;
    EXPECT_NE(std::find(entradas.begin(), entradas.end(), "recursos/" + nome), entradas.end())
        << nome;
    EXPECT_NE(html.find("\"recursos/" + nome + "\""), std::string::npos) << nome;
    EXPECT_NE(qob.find(">" + nome + "<"), std::string::npos) << nome;
  }
}

// The page parts an item's picture, sound and text at "||", the book file
// and the page part attachments at ",", and the player reads "&#39;" as a
// quote: a name holding one of them is published under a name that keeps
// it whole, which the book file and the page's JSON name whole (the JSON as
// the player reads it back, one "amp;" less). A "\" ends the folder part.
TEST_F(Camino, NamesThePageOrTheBookFileWouldCutArePublishedWhole) {
  const struct {
    std::string orixe;
    bool adxunto;
    std::string publicado;
    std::string enxson;
  } casos[] = {
      {"a||b.png", false, "a__b.png", "a__b.png"},
      {"a,b.pdf", true, "a_b.pdf", "a_b.pdf"},
      {"x&#39;y.png", false, "x&#39;y.png", "x&amp;#39;y.png"},
      {"x&#39;y.pdf", true, "x&#39;y.pdf", "x&amp;#39;y.pdf"},
      {"a\\b.png", false, "b.png", "b.png"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.orixe);
    fs::remove_all(base_ / "dest");
    fs::create_directories(base_ / "dest");
    escribir("outro/" + caso.orixe, "N");
    libro_.config.adxuntos.clear();
    libro_.numpaxinas = 2;
    if (caso.adxunto) {
      libro_.config.adxuntos = {camino("outro/" + caso.orixe)};
    } else {
      libro_.numpaxinas = 3;
      paxina& p = libro_.paxinas[3];
      // The page is reset to empty so items set by an earlier case do not carry over.
      p = paxina{};
      p[col::tipo] = "12";
      p[1] = camino("outro/" + caso.orixe);
      // Item 19's text shows up after the picture and the empty sound in the JSON label, as
      // "||||||texto".
      p[19] = "texto";
    }
    const ResumoPublicacion resumo = publicar_();
    ASSERT_TRUE(resumo.correcto) << primeirofallo(resumo);
    EXPECT_EQ(lerarquivo(base_ / "dest" / "recursos" / caso.publicado),
              std::optional<std::string>("N"));
    const std::string qob = *lerarquivo(base_ / "dest" / "o_meu_libro.qob");
    const std::string html = *lerarquivo(base_ / "dest" / "o_meu_libro.html");
    // The book file names the published file in entity-escaped form.
    const std::string enqob = escaparentidades(caso.publicado);
    if (caso.adxunto) {
      EXPECT_NE(qob.find("<adxuntos>" + enqob + "</adxuntos>"), std::string::npos) << qob;
      EXPECT_NE(html.find("\"adxuntos\":\"" + caso.enxson + "\""), std::string::npos) << html;
    } else {
      EXPECT_NE(qob.find(">" + enqob + "</galeria>"), std::string::npos) << qob;
      EXPECT_NE(html.find("\"etiquetas\":[\"recursos/" + caso.enxson + "||||||texto\"]"),
                std::string::npos)
          << html;
    }
  }
}

TEST_F(Camino, TextsWithControlsOrPlaceholdersKeepEveryFileWellFormed) {
  libro_.exporta.empa = true;
  libro_.exporta.txtempa = "p.zip";
  libro_.exporta.chscorm = true;
  // The title mixes control bytes, template markers and a lone 0xFF byte. The header holds a
  // marker and a control byte.
  libro_.config.txttitulo = "a\x01[[menu]]{{endpaxinas}}\x0b\xFF";
  libro_.paxinas[1][col::cabeceira] = "[[htmlpanel]]\x02";
  ASSERT_TRUE(publicar_().correcto);
  const fs::path zip = base_ / "dest" / "p.zip";
  for (const std::string& texto :
       {*lerarquivo(base_ / "dest" / "o_meu_libro.qob"), *lerarquivo(base_ / "dest" / "o_meu_libro.html"),
        lerzip(zip, "imsmanifest.xml")}) {
    for (char c : texto) {
      const unsigned char u = static_cast<unsigned char>(c);
      // Below 0x20 only tab, LF and CR may remain in the book file, the page and the manifest.
      EXPECT_TRUE(u >= 0x20 || c == '\t' || c == '\n' || c == '\r') << int(u);
    }
    // The 0xFF byte must be gone from each file.
    EXPECT_EQ(texto.find('\xFF'), std::string::npos);
  }
  const std::string html = *lerarquivo(base_ / "dest" / "o_meu_libro.html");
  // The title stays a text inside the settings, the header inside its page.
  EXPECT_NE(html.find("a[[menu]]{{endpaxinas}}\xEF\xBF\xBD"), std::string::npos) << html;
  // The header's marker stays as text, and no "{{paxinas}}" marker may be left in the page.
  EXPECT_NE(html.find("[[htmlpanel]]"), std::string::npos) << html;
  EXPECT_EQ(html.find("{{paxinas}}"), std::string::npos);
}

TEST_F(Camino, BookWithoutPages) {
  libro_.numpaxinas = 0;
  EXPECT_TRUE(publicar_().correcto);
  // A book with no pages still publishes, and the view sees exactly two progress values, 0 then
  // -1.
  EXPECT_EQ(vista_.progreso_, (std::vector<int>{0, -1}));
}

TEST_F(Camino, RefusedFolderEndsThePublication) {
  // resposta false declines the offer to create the missing folder "nova", which ends publication
  // without creating it.
  vista_.resposta = false;
  libro_.exporta.donde = camino("nova");
  EXPECT_FALSE(publicar_().correcto);
  EXPECT_FALSE(fs::exists(base_ / "nova"));
}

// A destination the system cannot look at, such as a link to itself, is
// neither offered to be created nor said to exist: the system's reason is.
TEST_F(Camino, ADestinationThatCannotBeLookedAtSaysWhy) {
  // The link points at itself, so looking up the path fails with ELOOP.
  fs::create_symlink(base_ / "bucle", base_ / "bucle");
  libro_.exporta.donde = camino("bucle");
  vista_.resposta = false;
  const ResumoPublicacion resumo = publicar_();
  EXPECT_FALSE(resumo.correcto);
  // A single nonCreaDestino notice carries the system's ELOOP reason, and the English fault text
  // ends with that reason in brackets.
  EXPECT_EQ(vista_.tipos, std::vector<AvisoPublicar>{AvisoPublicar::nonCreaDestino});
  EXPECT_EQ(vista_.avisos, std::vector<std::string>{camino("bucle")});
  ASSERT_EQ(vista_.motivos.size(), 1u);
  EXPECT_EQ(vista_.motivos[0], std::errc::too_many_symbolic_link_levels);
  ASSERT_EQ(resumo.fallos.size(), 1u);
  EXPECT_EQ(resumo.fallos[0].texto(idiomasistema("en")),
            "Cannot create the folder :: " + camino("bucle") +
                " :: (The path runs through a loop of symbolic links, or through too many links).");
}

TEST_F(Camino, ResourceAlreadyInTheResourceFolderIsPackedNotCopied) {
  // Publishing into the book folder, where the image already lies in "recursos", must pack that
  // file into the archive without copying it onto itself.
  libro_.exporta.donde = camino("libro");
  libro_.exporta.empa = true;
  libro_.exporta.txtempa = "p.zip";
  escribir("libro/recursos/mi_foto.jpg", "A2");
  libro_.paxinas[1][col::imaxe] = camino("libro/recursos/mi_foto.jpg");
  ASSERT_TRUE(publicar_().correcto);
  EXPECT_EQ(*lerarquivo(base_ / "libro" / "recursos" / "mi_foto.jpg"), "A2");
}

TEST_F(Camino, PublishingIntoTheBookFolderNeverOverwritesItsResources) {
  libro_.exporta.donde = camino("libro");
  escribir("libro/recursos/mi_foto.jpg", "PROPIA");
  // "mi_foto.jpg" already in the book's resource folder keeps its name. The fixture's "mi
  // foto.jpg" then takes "_2" and the outside attachment "_3", and none overwrites another.
  libro_.paxinas[2][6] = camino("libro/recursos/mi_foto.jpg");
  libro_.config.adxuntos = {camino("outro/mi_foto.jpg")};
  ASSERT_TRUE(publicar_().correcto);
  const fs::path recursos = base_ / "libro" / "recursos";
  EXPECT_EQ(*lerarquivo(recursos / "mi_foto.jpg"), "PROPIA");
  // "mi foto.jpg" is copied under a name of its own, so its references work.
  EXPECT_EQ(*lerarquivo(recursos / "mi_foto_2.jpg"), "A");
  EXPECT_EQ(*lerarquivo(recursos / "mi_foto_3.jpg"), "C");
}

}  // namespace
}  // namespace tovaru
