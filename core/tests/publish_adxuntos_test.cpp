// Attachments in a publication: the published book and its page list only
// the attachments the publication wrote, and the author is told which were
// left out; a name given to a copy that the file system cannot take stops
// the publication before anything is written.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>

#include "arquivos_proba.h"
#include "camino_proba.h"
#include "executar_probe.h"

namespace tovaru {
namespace {

// A hidden file beside the book and one in a hidden folder named as the
// published book file (both left out by the author), a file that is nowhere
// and one whose copy fails: none is listed, each is told, and the one that
// was written is listed by its published name.
TEST_F(Camino, OnlyTheAttachmentsWrittenAreListedAndTheOthersTold) {
  fs::create_directories(base_ / "libro" / ".priv");
  escribir("libro/guia.pdf", "G");
  escribir("libro/.oculto.pdf", "H");
  escribir("libro/.priv/o_meu_libro.qob", "P");
  escribir("libro/fallo.pdf", "F");
  // A folder stands where its copy would go.
  fs::create_directories(base_ / "dest" / "recursos" / "fallo.pdf");
  vista_.alleos = false;
  const std::vector<std::string> fora{camino("libro/.oculto.pdf"),
                                      camino("libro/.priv/o_meu_libro.qob"),
                                      camino("outro/non.pdf"), camino("libro/fallo.pdf")};
  libro_.config.adxuntos = {camino("libro/guia.pdf")};
  libro_.config.adxuntos.insert(libro_.config.adxuntos.end(), fora.begin(), fora.end());
  const ResumoPublicacion resumo = publicar_();
  EXPECT_EQ(resumo.adxuntosfora, fora);
  // The pages' media left out are still missing from the pages.
  EXPECT_EQ(resumo.faltan, std::vector<std::string>{camino("outro/mi_foto.jpg")});
  const std::string qob = ler(base_ / "dest" / "o_meu_libro.qob");
  const std::string html = ler(base_ / "dest" / "o_meu_libro.html");
  EXPECT_NE(qob.find("<adxuntos>guia.pdf</adxuntos>"), std::string::npos) << qob;
  EXPECT_NE(html.find(R"("adxuntos":"guia.pdf")"), std::string::npos) << html;
  EXPECT_EQ(ler(base_ / "dest" / "recursos" / "guia.pdf"), "G");
}

// The probe leaves out what the author would not publish, and names each
// attachment left out on a line of its own.
TEST_F(Camino, ProbeNamesEachAttachmentLeftOut) {
  escribir("libro/guia.pdf", "G");
  escribir("libro/.oculto.pdf", "H");
  escribir("libro/libro.qobe",
           "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<qob version=\"5.6\">\r\n<config>\r\n"
           "<adxuntos>" +
               camino("libro/guia.pdf") + "," + camino("libro/.oculto.pdf") +
               "</adxuntos>\r\n</config>\r\n<libro>\r\n<paxina id=\"1\" ><tipo>3</tipo></paxina>"
               "\r\n</libro>\r\n</qob>\r\n");
  const SaidaProbe saida = executarprobe({"publish", camino("libro/libro.qobe"), camino("dest")});
  EXPECT_EQ(saida.codigo, 0) << saida.texto;
  EXPECT_NE(saida.texto.find("left out: " + camino("libro/.oculto.pdf") + "\n"), std::string::npos)
      << saida.texto;
  const std::string qob = ler(base_ / "dest" / "libro.qob");
  EXPECT_NE(qob.find("<adxuntos>guia.pdf</adxuntos>"), std::string::npos) << qob;
  EXPECT_EQ(qob.find("oculto"), std::string::npos) << qob;
}

// An attachment as long as a file name may be, beside a published file of
// its name or another attachment of its name, would take a numbered name
// too long for any file: refused before anything is written, naming the
// file and the name.
TEST_F(Camino, ANumberedNameTooLongIsRefusedBeforeAnythingIsWritten) {
  const std::string longo = std::string(NAME_MAX - 4, 'c') + ".qob";
  const std::string numerado = std::string(NAME_MAX - 4, 'c') + "_2.qob";
  fs::create_directories(base_ / "outro" / "sub");
  escribir("outro/" + longo, "A");
  escribir("outro/sub/" + longo, "B");
  const struct {
    std::string nlibro;
    std::vector<std::string> adxuntos;
    std::string numerado;
  } casos[] = {
      {longo, {camino("outro/" + longo)}, camino("outro/" + longo)},
      {"libro.qob",
       {camino("outro/" + longo), camino("outro/sub/" + longo)},
       camino("outro/sub/" + longo)},
  };
  for (const auto& caso : casos) {
    Exporta& e = libro_.exporta;
    e.nalmacen.clear();
    e.nlibro = caso.nlibro;
    e.txthtml = "libro.html";
    libro_.config.adxuntos = caso.adxuntos;
    const ResumoPublicacion resumo = publicar_();
    EXPECT_FALSE(resumo.correcto);
    ASSERT_EQ(resumo.fallos.size(), 1u) << primeirofallo(resumo);
    EXPECT_EQ(resumo.fallos[0].mensaxe, Mensaxe::nomePublicadoLongo) << primeirofallo(resumo);
    EXPECT_EQ(resumo.fallos[0].datos, (std::vector<std::string>{caso.numerado, numerado}));
    EXPECT_TRUE(fs::is_empty(base_ / "dest")) << caso.nlibro;
  }
}

// Cancel on either folder question ends the publication without a word:
// no failure, nothing written.
TEST_F(Camino, CancelEndsThePublicationSilently) {
  vista_.resposta = false;
  for (const bool recursos : {false, true}) {
    Exporta& e = libro_.exporta;
    e.donde = camino(recursos ? "dest" : "nova");
    e.nalmacen = "recursos";
    const ResumoPublicacion resumo = publicar_();
    EXPECT_TRUE(resumo.cancelado);
    EXPECT_FALSE(resumo.correcto);
    EXPECT_TRUE(resumo.fallos.empty()) << primeirofallo(resumo);
    EXPECT_TRUE(vista_.avisos.empty());
    EXPECT_FALSE(fs::exists(base_ / "nova"));
    EXPECT_TRUE(fs::is_empty(base_ / "dest"));
  }
}

}  // namespace
}  // namespace tovaru
