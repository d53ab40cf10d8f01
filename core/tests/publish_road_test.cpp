// The publish road on a small book in a temporary folder: what lands in the
// destination and in the archive, and the faults the road must not repeat.
#include <gtest/gtest.h>

#include <zip.h>

#include <filesystem>
#include <fstream>

#include "book/novo_libro.h"
#include "publish/publicar.h"
#include "text/linas_texto.h"
#include "arquivos_proba.h"

namespace tovaru {
namespace {

namespace fs = std::filesystem;

struct VistaRexistro : VistaPublicar {
  std::vector<std::string> avisos;
  std::vector<int> progreso_;
  bool resposta = true;
  bool preguntar(PreguntaPublicar) override { return resposta; }
  void avisar(AvisoPublicar, const std::string& detalle) override { avisos.push_back(detalle); }
  void progreso(int posicion) override { progreso_.push_back(posicion); }
};

std::vector<std::string> entradaszip(const fs::path& arquivo) {
  std::vector<std::string> nomes;
  int erro = 0;
  zip_t* zip = zip_open(arquivo.c_str(), ZIP_RDONLY, &erro);
  if (!zip) return nomes;
  for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i)
    nomes.push_back(zip_get_name(zip, i, 0));
  zip_close(zip);
  return nomes;
}

std::string lerzip(const fs::path& arquivo, const std::string& nome) {
  int erro = 0;
  zip_t* zip = zip_open(arquivo.c_str(), ZIP_RDONLY, &erro);
  zip_stat_t estado;
  zip_stat(zip, nome.c_str(), 0, &estado);
  std::string datos(estado.size, '\0');
  zip_file_t* f = zip_fopen(zip, nome.c_str(), 0);
  zip_fread(f, datos.data(), datos.size());
  zip_fclose(f);
  zip_close(zip);
  return datos;
}

class Camino : public ::testing::Test {
 protected:
  void SetUp() override {
    base_ = cartafolproba("tovaru_camino_");
    for (const char* cartafol : {"data/tpl/scqob", "libro/recursos", "outro", "dest"})
      fs::create_directories(base_ / cartafol);
    escribir("data/tpl/html.tlm",
             "<title>[[titulo]]</title>[[scorm]]<script>QOB.libro([[confqob]]);\n"
             "{{paxinas}}QOB.paxina([[numpanel]], "
             "[[datpanel]]);/*[[htmlpanel]]*/{{endpaxinas}}</script>\n");
    escribir("data/tpl/scqob/qob.js", "var QOB={};");
    escribir("libro/recursos/mi foto.jpg", "A");
    escribir("libro/recursos/son.mp3", "B");
    escribir("outro/mi_foto.jpg", "C");
    escribir("outro/segredo", "D");
    cartafoles_.dirprograma = (base_ / "data").string();
    cartafoles_.dirlibro = (base_ / "libro").string() + "/";
    cartafoles_.dirrecursos = (base_ / "libro" / "recursos").string() + "/";
    inicializar(libro_, cartafoles_);
    libro_.txtlibro = "O meu libro";
    libro_.config.txttitulo = "Título & <1>";
    libro_.numpaxinas = 2;
    libro_.paxinas[1][col::tipo] = "2";
    libro_.paxinas[1][col::imaxe] = camino("libro/recursos/mi foto.jpg");
    libro_.paxinas[1][col::son] = camino("libro/recursos/son.mp3");
    libro_.paxinas[2][col::tipo] = "3";
    libro_.paxinas[2][6] = camino("outro/mi_foto.jpg");
    libro_.config.adxuntos = {camino("outro/segredo")};
    Exporta& e = libro_.exporta;
    e.donde = (base_ / "dest").string();
    e.nalmacen = "recursos";
    e.nlibro = "O meu libro";
    e.txthtml = "O meu libro.html";
  }
  void TearDown() override { fs::remove_all(base_); }

  void escribir(const std::string& relativo, const std::string& texto) {
    std::ofstream(base_ / relativo, std::ios::binary) << texto;
  }
  std::string camino(const std::string& relativo) const { return (base_ / relativo).string(); }
  ResumoPublicacion publicar_() { return publicar(libro_, cartafoles_, vista_); }

  fs::path base_;
  Cartafoles cartafoles_;
  Libro libro_;
  VistaRexistro vista_;
};

TEST_F(Camino, ArchiveEntriesInTheirOrderAndTheManifest) {
  libro_.exporta.empa = true;
  libro_.exporta.txtempa = "Paquete";
  libro_.exporta.chscorm = true;
  const ResumoPublicacion resumo = publicar_();
  ASSERT_TRUE(resumo.correcto) << (resumo.fallos.empty() ? "" : resumo.fallos[0]);
  EXPECT_EQ(libro_.exporta.nlibro, "o_meu_libro.qob");
  EXPECT_EQ(libro_.exporta.txthtml, "o_meu_libro.html");
  const fs::path zip = base_ / "dest" / "paquete.zip";
  EXPECT_EQ(entradaszip(zip),
            (std::vector<std::string>{"recursos/mi_foto.jpg", "recursos/son.mp3",
                                      "recursos/mi_foto_2.jpg", "recursos/segredo",
                                      "o_meu_libro.html", "scqob/qob.js", "o_meu_libro.qob",
                                      "scormqob.js", "imsmanifest.xml"}));
  const std::string manifesto = lerzip(zip, "imsmanifest.xml");
  EXPECT_NE(manifesto.find("<title>Título &amp; &lt;1&gt;</title>\r\n"), std::string::npos);
  EXPECT_NE(manifesto.find("href=\"o_meu_libro.html\">"), std::string::npos);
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
  EXPECT_EQ(manifesto.find("[["), std::string::npos);
  EXPECT_EQ(lerzip(zip, "recursos/mi_foto_2.jpg"), "C");
}

TEST_F(Camino, SameNameFromTwoFoldersGetsAUniqueNameEverywhere) {
  ASSERT_TRUE(publicar_().correcto);
  const fs::path recursos = base_ / "dest" / "recursos";
  EXPECT_EQ(*lerarquivo(recursos / "mi_foto.jpg"), "A");
  EXPECT_EQ(*lerarquivo(recursos / "mi_foto_2.jpg"), "C");
  const std::string html = *lerarquivo(base_ / "dest" / "o_meu_libro.html");
  EXPECT_NE(html.find("\"imaxe\":\"recursos/mi_foto.jpg\""), std::string::npos) << html;
  EXPECT_NE(html.find("\"imfondo\":\"recursos/mi_foto_2.jpg\""), std::string::npos) << html;
  EXPECT_NE(html.find("src=\"recursos/mi_foto.jpg\""), std::string::npos) << html;
}

// A label page whose labels are pictures dropped from the author's disk.
TEST_F(Camino, PictureLabelsArePublishedAndNoAuthorsFolderLeavesWithThem) {
  escribir("outro/gato.png", "G");
  libro_.numpaxinas = 3;
  paxina& p = libro_.paxinas[3];
  p[col::tipo] = "20";
  p[col::modo] = "7";
  p[1] = camino("outro/gato.png");
  p[2] = camino("libro/recursos/mi foto.jpg");
  ASSERT_TRUE(publicar_().correcto);
  EXPECT_EQ(lerarquivo(base_ / "dest" / "recursos" / "gato.png"), std::optional<std::string>("G"));
  const std::string libro = *lerarquivo(base_ / "dest" / "o_meu_libro.qob");
  const std::string html = *lerarquivo(base_ / "dest" / "o_meu_libro.html");
  EXPECT_NE(libro.find(R"(<etiqueta posx="" posy="">gato.png</etiqueta>)"), std::string::npos)
      << libro;
  EXPECT_NE(libro.find(R"(<etiqueta posx="" posy="">mi_foto.jpg</etiqueta>)"), std::string::npos)
      << libro;
  EXPECT_NE(html.find("recursos/gato.png"), std::string::npos) << html;
  for (const std::string* publicado : {&libro, &html})
    EXPECT_EQ(publicado->find(base_.string()), std::string::npos) << *publicado;
}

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

TEST_F(Camino, FilesOutsideTheBookAreListed) {
  const ResumoPublicacion resumo = publicar_();
  EXPECT_EQ(resumo.alleos,
            (std::vector<std::string>{camino("outro/mi_foto.jpg"), camino("outro/segredo")}));
}

TEST_F(Camino, ResourceFolderNameCannotLeaveTheDestination) {
  libro_.exporta.nalmacen = "../../fora";
  libro_.exporta.empa = true;
  libro_.exporta.txtempa = "p.zip";
  ASSERT_TRUE(publicar_().correcto);
  EXPECT_FALSE(fs::exists(base_.parent_path() / "fora"));
  EXPECT_TRUE(fs::exists(base_ / "dest" / ".._.._fora" / "son.mp3"));
  for (const std::string& nome : entradaszip(base_ / "dest" / "p.zip"))
    EXPECT_EQ(nome.find(".."), nome.find(".._.._fora/")) << nome;
}

TEST_F(Camino, EmptyHtmlNameSkipsTheHtml5Export) {
  libro_.exporta.txthtml.clear();
  libro_.exporta.sihtml = false;
  ASSERT_TRUE(publicar_().correcto);
  EXPECT_FALSE(fs::exists(base_ / "dest" / "scqob"));
  EXPECT_TRUE(fs::exists(base_ / "dest" / "o_meu_libro.qob"));
}

TEST_F(Camino, MissingTemplateIsAFailure) {
  fs::remove(base_ / "data" / "tpl" / "html.tlm");
  const ResumoPublicacion resumo = publicar_();
  EXPECT_FALSE(resumo.correcto);
  EXPECT_FALSE(fs::exists(base_ / "dest" / "o_meu_libro.html"));
}

TEST_F(Camino, UnwritableArchiveIsAFailure) {
  libro_.exporta.empa = true;
  libro_.exporta.txtempa = "p.zip";
  fs::create_directory(base_ / "dest" / "p.zip");
  EXPECT_FALSE(publicar_().correcto);
}

TEST_F(Camino, ResourceTheArchiveRefusesIsAFailure) {
  libro_.exporta.empa = true;
  libro_.exporta.txtempa = "p.zip";
  escribir("libro/recursos/c:d.png", "E");  // no archive entry may hold a drive sign
  libro_.paxinas[2][6] = camino("libro/recursos/c:d.png");
  const ResumoPublicacion resumo = publicar_();
  EXPECT_FALSE(resumo.correcto);
  EXPECT_EQ(resumo.fallos, std::vector<std::string>{"not in the archive: recursos/c:d.png"});
}

TEST_F(Camino, BookWithoutPages) {
  libro_.numpaxinas = 0;
  EXPECT_TRUE(publicar_().correcto);
  EXPECT_EQ(vista_.progreso_, (std::vector<int>{0, -1}));
}

TEST_F(Camino, RefusedFolderEndsThePublication) {
  vista_.resposta = false;
  libro_.exporta.donde = camino("nova");
  EXPECT_FALSE(publicar_().correcto);
  EXPECT_FALSE(fs::exists(base_ / "nova"));
}

TEST_F(Camino, ResourceAlreadyInTheResourceFolderIsPackedNotCopied) {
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
