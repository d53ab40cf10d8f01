// Every file a publication writes keeps its own name: the names given for
// the book file, the pages, the archive and the resource folder, and the
// program's own beside them, never meet as one file; attachments beside them
// take numbered names; no file the author names is made hidden.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "publish/nomes_exporta.h"
#include "arquivos_proba.h"
#include "camino_proba.h"
#include "executar_probe.h"

namespace tovaru {
namespace {

// Every output asked for: the Flash page with its player, a SCORM package
// with a metadata file, into a destination that does not exist yet.
class NomesEscritos : public Camino {
 protected:
  void SetUp() override {
    Camino::SetUp();
    fs::create_directories(base_ / "outro" / "meta");
    escribir("outro/meta/lom.xml", "<lom/>");
    escribir("data/qob.swf", "SWF");
    Exporta& e = libro_.exporta;
    e.donde = camino("nova");
    e.sihtml = e.chkflash = e.empa = e.chscorm = true;
    e.nlibro = "libro.qob";
    e.txthtml = "libro.html";
    e.txtempa = "libro.zip";
    e.nalmacen = "recursos";
    e.edlomes = camino("outro/meta/lom.xml");
  }
};

// Each pair of names that can meet once the extensions are added, compared
// without regard to letter case as a package is unpacked anywhere: refused
// before anything is written, naming both and the file they would be. Pairs
// left out cannot meet: a book file always has an extension, the archive's
// is always ".zip" and the Flash page's name ends in "f.html".
TEST_F(NomesEscritos, EveryPairOfNamesWrittenAsOneFileIsRefusedNamingBoth) {
  using Campo = std::string Exporta::*;
  struct Caso {
    std::vector<std::pair<Campo, std::string>> nomes;
    std::string un, outro, escrito;
    bool sihtml = true;
  };
  const std::string lom = camino("outro/");
  const std::vector<Caso> casos{
      // The book file and the HTML page, as cambia_car and lower case make them.
      {{{&Exporta::nlibro, "libro _o.qob"}, {&Exporta::txthtml, "Libro ó.QOB"}},
       "libro _o.qob", "Libro ó.QOB", "libro__o.qob"},
      {{{&Exporta::nlibro, "LibroF.html"}}, "LibroF.html", "libro.html", "librof.html"},
      {{{&Exporta::nlibro, "libro.zip"}}, "libro.zip", "libro.zip", "libro.zip"},
      {{{&Exporta::nalmacen, "Libro.qob"}}, "libro.qob", "Libro.qob", "Libro.qob"},
      {{{&Exporta::nlibro, "qob.swf"}}, "qob.swf", "qob.swf", "qob.swf"},
      {{{&Exporta::nlibro, "scormqob.js"}}, "scormqob.js", "scormqob.js", "scormqob.js"},
      {{{&Exporta::nlibro, "IMSManifest.xml"}}, "IMSManifest.xml", "imsmanifest.xml",
       "imsmanifest.xml"},
      {{{&Exporta::edlomes, lom + "libro.qob"}}, "libro.qob", lom + "libro.qob", "libro.qob"},
      {{{&Exporta::txthtml, "libro.zip"}}, "libro.zip", "libro.zip", "libro.zip"},
      {{{&Exporta::nalmacen, "libro.html"}}, "libro.html", "libro.html", "libro.html"},
      {{{&Exporta::txthtml, "scqob"}}, "scqob", "scqob", "scqob", false},
      {{{&Exporta::txthtml, "qob.swf"}}, "qob.swf", "qob.swf", "qob.swf"},
      {{{&Exporta::txthtml, "scormqob.js"}}, "scormqob.js", "scormqob.js", "scormqob.js"},
      {{{&Exporta::txthtml, "imsmanifest.xml"}}, "imsmanifest.xml", "imsmanifest.xml",
       "imsmanifest.xml"},
      {{{&Exporta::edlomes, lom + "libro.html"}}, "libro.html", lom + "libro.html",
       "libro.html"},
      {{{&Exporta::nalmacen, "librof.html"}}, "libro.html", "librof.html", "librof.html"},
      {{{&Exporta::edlomes, lom + "librof.html"}}, "libro.html", lom + "librof.html",
       "librof.html"},
      {{{&Exporta::nalmacen, "libro.zip"}}, "libro.zip", "libro.zip", "libro.zip"},
      {{{&Exporta::edlomes, lom + "libro.zip"}}, "libro.zip", lom + "libro.zip", "libro.zip"},
      {{{&Exporta::nalmacen, "ScQob/"}}, "ScQob/", "scqob", "scqob"},
      {{{&Exporta::nalmacen, "qob.swf"}}, "qob.swf", "qob.swf", "qob.swf"},
      {{{&Exporta::nalmacen, "scormqob.js"}}, "scormqob.js", "scormqob.js", "scormqob.js"},
      {{{&Exporta::nalmacen, "imsmanifest.xml"}}, "imsmanifest.xml", "imsmanifest.xml",
       "imsmanifest.xml"},
      {{{&Exporta::nalmacen, "lom.xml"}}, "lom.xml", camino("outro/meta/lom.xml"), "lom.xml"},
      {{{&Exporta::edlomes, lom + "scqob"}}, "scqob", lom + "scqob", "scqob"},
      {{{&Exporta::edlomes, lom + "qob.swf"}}, "qob.swf", lom + "qob.swf", "qob.swf"},
      {{{&Exporta::edlomes, lom + "scormqob.js"}}, "scormqob.js", lom + "scormqob.js",
       "scormqob.js"},
      {{{&Exporta::edlomes, lom + "imsmanifest.xml"}}, "imsmanifest.xml",
       lom + "imsmanifest.xml", "imsmanifest.xml"},
  };
  for (const Caso& caso : casos) {
    SetUp();
    Exporta& e = libro_.exporta;
    e.sihtml = caso.sihtml;
    for (const auto& [campo, nome] : caso.nomes) e.*campo = nome;
    const ResumoPublicacion resumo = publicar_();
    EXPECT_FALSE(resumo.correcto) << caso.escrito;
    ASSERT_EQ(resumo.fallos.size(), 1u) << caso.escrito;
    EXPECT_EQ(resumo.fallos[0].mensaxe, Mensaxe::nomesIguais) << primeirofallo(resumo);
    EXPECT_EQ(resumo.fallos[0].datos, (std::vector<std::string>{caso.un, caso.outro, caso.escrito}));
    EXPECT_FALSE(fs::exists(base_ / "nova")) << caso.escrito;
  }
  SetUp();
  const ResumoPublicacion resumo = publicar_();
  EXPECT_EQ(primeirofallo(resumo), "");
  EXPECT_EQ(ler(base_ / "nova" / "qob.swf"), "SWF");
}

// The checks of "." and ".." see a name before its extension is added; a
// name the publication would write beginning with a dot is refused before
// anything is written, as the field then shows it.
TEST_F(NomesEscritos, NamesThatWouldMakeAHiddenFileAreRefused) {
  const struct {
    std::string Exporta::*campo;
    std::string nome, visto;
  } casos[] = {
      {&Exporta::txthtml, ".", "..html"},       {&Exporta::txthtml, ".html", ".html.html"},
      {&Exporta::txthtml, ".a.html", ".a.html"}, {&Exporta::txtempa, ".", "..zip"},
      {&Exporta::txtempa, "..", "..zip"},       {&Exporta::nlibro, ".", "..qob"},
      {&Exporta::nlibro, ".qob", ".qob.qob"},
  };
  for (const auto& caso : casos) {
    SetUp();
    libro_.exporta.*caso.campo = caso.nome;
    vista_.avisos.clear();
    vista_.tipos.clear();
    const ResumoPublicacion resumo = publicar_();
    EXPECT_FALSE(resumo.correcto) << caso.nome;
    EXPECT_EQ(vista_.avisos, std::vector<std::string>{caso.visto});
    EXPECT_EQ(vista_.tipos, std::vector<AvisoPublicar>{AvisoPublicar::nomeOculto}) << caso.nome;
    ASSERT_EQ(resumo.fallos.size(), 1u) << caso.nome;
    EXPECT_EQ(resumo.fallos[0].texto(idiomasistema("en")),
              "The name :: " + caso.visto +
                  " :: would make a hidden file, as it begins with a dot: type another name.");
    EXPECT_FALSE(fs::exists(base_ / "nova")) << caso.nome;
  }
}

// Resources go into the destination itself: an attachment named as any file
// the publication writes there or packs beside them is published under a
// free numbered name, and every file, the archive's entries too, holds what
// it should.
TEST_F(NomesEscritos, AttachmentsBesideThePublishedFilesTakeFreeNumberedNames) {
  libro_.exporta.nalmacen.clear();
  const std::vector<std::pair<std::string, std::string>> adxuntos{
      {"libro.qob", "libro_2.qob"},         {"LIBRO.html", "LIBRO_2.html"},
      {"librof.html", "librof_2.html"},     {"libro.zip", "libro_2.zip"},
      {"scqob", "scqob_2"},                 {"qob.swf", "qob_2.swf"},
      {"scormqob.js", "scormqob_2.js"},     {"imsmanifest.xml", "imsmanifest_2.xml"},
      {"lom.xml", "lom_2.xml"},
  };
  libro_.config.adxuntos.clear();
  for (const auto& [nome, numerado] : adxuntos) {
    escribir("outro/" + nome, "ADX " + nome);
    libro_.config.adxuntos.push_back(camino("outro/" + nome));
  }
  const ResumoPublicacion resumo = publicar_();
  ASSERT_TRUE(resumo.correcto) << primeirofallo(resumo);
  const fs::path nova = base_ / "nova", zip = nova / "libro.zip";
  const std::string libro = ler(nova / "libro.qob");
  EXPECT_TRUE(libro.starts_with("<?xml")) << libro;
  EXPECT_NE(ler(nova / "libro.html").find("<title>"), std::string::npos);
  EXPECT_NE(ler(nova / "librof.html").find("qob.swf"), std::string::npos);
  EXPECT_EQ(ler(nova / "qob.swf"), "SWF");
  EXPECT_TRUE(fs::is_regular_file(nova / "scqob" / "qob.js"));
  const std::vector<std::string> entradas = entradaszip(zip);
  EXPECT_EQ(std::set<std::string>(entradas.begin(), entradas.end()).size(), entradas.size());
  EXPECT_NE(lerzip(zip, "imsmanifest.xml").find("<manifest"), std::string::npos);
  EXPECT_EQ(lerzip(zip, "lom.xml"), "<lom/>");
  for (const auto& [nome, numerado] : adxuntos) {
    EXPECT_EQ(ler(nova / numerado), "ADX " + nome) << numerado;
    EXPECT_EQ(lerzip(zip, numerado), "ADX " + nome) << numerado;
    EXPECT_NE(libro.find(numerado), std::string::npos) << numerado;
  }
}

// The book opened from the destination proposes a numbered book file name;
// attachments of that name and of the book's own take further numbers.
TEST_F(NomesEscritos, TheProposedNumberedNameStaysTheBookFiles) {
  fs::create_directory(base_ / "dest");
  escribir("dest/curso.qob", "PROPIO");
  escribir("outro/curso.qob", "ADX 1");
  escribir("outro/curso_2.qob", "ADX 2");
  cartafoles_.arquivolibro = camino("dest/curso.qob");
  libro_.txtlibro = "curso";
  libro_.config.adxuntos = {camino("outro/curso.qob"), camino("outro/curso_2.qob")};
  Exporta& e = libro_.exporta;
  e.donde.clear();
  e.nlibro.clear();
  e.txthtml.clear();
  e.nalmacen.clear();
  cartafoles_.dirlibro = camino("dest") + "/";
  tabExportarShow(libro_, "", cartafoles_);
  ASSERT_EQ(e.nlibro, "curso_2.qob");
  const ResumoPublicacion resumo = publicar_();
  ASSERT_TRUE(resumo.correcto) << primeirofallo(resumo);
  EXPECT_EQ(ler(base_ / "dest" / "curso.qob"), "PROPIO");
  const std::string libro = ler(base_ / "dest" / "curso_2.qob");
  EXPECT_TRUE(libro.starts_with("<?xml")) << libro;
  EXPECT_EQ(ler(base_ / "dest" / "curso_3.qob"), "ADX 1");
  EXPECT_EQ(ler(base_ / "dest" / "curso_2_2.qob"), "ADX 2");
  for (const char* nome : {"curso_3.qob", "curso_2_2.qob"})
    EXPECT_NE(libro.find(nome), std::string::npos) << nome;
}

// A file the book uses lying in the destination under a name the
// publication writes would be lost: refused before anything is written,
// naming both. A file whose name differs in letter case is another file to
// the system: it keeps its place and is published under a numbered name.
TEST_F(NomesEscritos, AFileTheBookUsesWhereAPublishedFileGoesIsRefused) {
  const struct {
    std::string arquivo, escrito;
  } casos[] = {
      {"libro/libro.html", "libro.html"},
      {"libro/librof.html", "librof.html"},
      {"libro/libro.qob", "libro.qob"},
      {"libro/libro.zip", "libro.zip"},
  };
  for (const auto& caso : casos) {
    SetUp();
    escribir(caso.arquivo, "MEU");
    libro_.exporta.donde = camino("libro");
    libro_.exporta.nalmacen.clear();
    libro_.config.adxuntos = {camino(caso.arquivo)};
    const ResumoPublicacion resumo = publicar_();
    EXPECT_FALSE(resumo.correcto) << caso.arquivo;
    ASSERT_EQ(resumo.fallos.size(), 1u) << primeirofallo(resumo);
    EXPECT_EQ(resumo.fallos[0].texto(idiomasistema("en")),
              "Publishing :: " + caso.escrito + " :: would replace :: " + camino(caso.arquivo) +
                  " ::, a file the open book uses: choose another name or another destination "
                  "folder.");
    EXPECT_EQ(ler(base_ / caso.arquivo), "MEU");
    for (const char* nome :
         {"libro.qob", "libro.html", "librof.html", "libro.zip", "scqob", "son.mp3"})
      if (caso.escrito != nome) {
        EXPECT_FALSE(fs::exists(base_ / "libro" / nome)) << nome;
      }
    fs::remove(base_ / caso.arquivo);
  }

  SetUp();
  escribir("libro/LIBRO.html", "MEU");
  libro_.exporta.donde = camino("libro");
  libro_.exporta.nalmacen.clear();
  libro_.config.adxuntos = {camino("libro/LIBRO.html")};
  const ResumoPublicacion resumo = publicar_();
  ASSERT_TRUE(resumo.correcto) << primeirofallo(resumo);
  EXPECT_EQ(ler(base_ / "libro" / "LIBRO.html"), "MEU");
  EXPECT_EQ(ler(base_ / "libro" / "LIBRO_2.html"), "MEU");
}

// The probe refuses as the window does: a line naming both names, or the
// hidden name, and a non-zero exit, with nothing written.
TEST_F(NomesEscritos, ProbeRefusesNamesThatWouldBeOneFileOrHidden) {
  escribir("libro/libro.qobe",
           "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<qob version=\"5.6\">\r\n<config>\r\n"
           "</config>\r\n<libro>\r\n<paxina id=\"1\" ><tipo>3</tipo></paxina>\r\n</libro>\r\n"
           "</qob>\r\n");
  fs::create_directory(base_ / "dest");
  const struct {
    std::vector<std::string> opcions;
    std::vector<std::string> linas;
  } casos[] = {
      {{"--html", "libro.qob"},
       {"error: The names :: libro.qob :: and :: libro.qob :: would be published as the same "
        "file :: libro.qob ::: change one of them.\n"}},
      {{"--html", "libro.zip", "--zip", "libro.zip"},
       {"error: The names :: libro.zip :: and :: libro.zip :: would be published as the same "
        "file :: libro.zip ::: change one of them.\n"}},
      {{"--html", "."},
       {"notice: hidden ..html\n",
        "error: The name :: ..html :: would make a hidden file, as it begins with a dot: type "
        "another name.\n"}},
      {{"--zip", "."}, {"notice: hidden ..zip\n"}},
  };
  for (const auto& caso : casos) {
    std::vector<std::string> argumentos{"publish", camino("libro/libro.qobe"), camino("dest")};
    argumentos.insert(argumentos.end(), caso.opcions.begin(), caso.opcions.end());
    const SaidaProbe saida = executarprobe(argumentos);
    EXPECT_EQ(saida.codigo, 1) << saida.texto;
    for (const std::string& lina : caso.linas)
      EXPECT_NE(saida.texto.find(lina), std::string::npos) << saida.texto;
    EXPECT_EQ(saida.texto.find("published:"), std::string::npos) << saida.texto;
    EXPECT_TRUE(fs::is_empty(base_ / "dest")) << saida.texto;
  }
}

}  // namespace
}  // namespace tovaru
