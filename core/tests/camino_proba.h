// The publish road's test set-up: a small book in a temporary folder, with
// media in the book's folder and outside it, a template in a data folder, and
// a view that records what the road asks and tells.
#pragma once

#include <gtest/gtest.h>

#include <zip.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "book/novo_libro.h"
#include "languages/idiomas.h"
#include "publish/publicar.h"
#include "arquivos_proba.h"

namespace tovaru {

namespace fs = std::filesystem;

// View that records what the publish road reports: every warning with its kind and error code,
// every progress position and the last list of losses. It answers the road's questions from the
// resposta, alleos and publicarsenelas flags, and all three start at true, so publishing goes on
// unless a test turns one off.
struct VistaRexistro : VistaPublicar {
  std::vector<std::string> avisos;
  std::vector<int> progreso_;
  bool resposta = true;
  bool preguntar(PreguntaPublicar) override { return resposta; }
  // Files from outside the book are published, as the fixture's are,
  // unless a test leaves them out.
  bool alleos = true;
  bool incluiralleos(const std::vector<std::string>&) override { return alleos; }
  // Filled together with avisos and motivos, so index i in the three vectors describes the same
  // avisar call.
  std::vector<AvisoPublicar> tipos;
  std::vector<std::error_code> motivos;
  void avisar(AvisoPublicar aviso, const std::string& detalle, std::error_code motivo) override {
    avisos.push_back(detalle);
    tipos.push_back(aviso);
    motivos.push_back(motivo);
  }
  void progreso(int posicion) override { progreso_.push_back(posicion); }
  std::vector<Perda> perdas_;
  bool publicarsenelas = true;
  // Keeps only the latest list of losses; returning true lets publishing go on despite them.
  bool perdas(const std::vector<Perda>& perdas) override {
    perdas_ = perdas;
    return publicarsenelas;
  }
};

// Entry names in archive order, or an empty list when the archive cannot be opened.
inline std::vector<std::string> entradaszip(const fs::path& arquivo) {
  std::vector<std::string> nomes;
  int erro = 0;
  zip_t* zip = zip_open(arquivo.c_str(), ZIP_RDONLY, &erro);
  if (!zip) return nomes;
  for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i)
    nomes.push_back(zip_get_name(zip, i, 0));
  zip_close(zip);
  return nomes;
}

// Whole unpacked content of one named entry, sized from the entry's stat before reading.
inline std::string lerzip(const fs::path& arquivo, const std::string& nome) {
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

// The first failure in English, for the message of a failed assertion.
inline std::string primeirofallo(const ResumoPublicacion& resumo) {
  // Empty when nothing failed, so the result can go into an assertion message whether or not
  // anything failed.
  return resumo.fallos.empty() ? "" : resumo.fallos[0].texto(idiomasistema("en"));
}

class Camino : public ::testing::Test {
 protected:
  void SetUp() override {
    base_ = cartafolproba("tovaru_camino_");
    for (const char* cartafol : {"data/tpl/scqob", "libro/recursos", "outro", "dest"})
      fs::create_directories(base_ / cartafol);
    // Minimal template with [[...]] fields and a {{paxinas}} ... {{endpaxinas}} block around the
    // per-page fields, so a test can search the published page for each piece.
    escribir("data/tpl/html.tlm",
             "<title>[[titulo]]</title>[[scorm]]<script>QOB.libro([[confqob]]);\n"
             "{{paxinas}}QOB.paxina([[numpanel]], "
             "[[datpanel]]);/*[[htmlpanel]]*/{{endpaxinas}}</script>\n");
    escribir("data/tpl/scqob/qob.js", "var QOB={};");
    // The book's picture has a blank in its name, and an outside file with a near-same name plus
    // an attachment with no extension give tests names to tell apart.
    escribir("libro/recursos/mi foto.jpg", "A");
    escribir("libro/recursos/son.mp3", "B");
    escribir("outro/mi_foto.jpg", "C");
    escribir("outro/segredo", "D");
    cartafoles_.dirprograma = (base_ / "data").string();
    // The book and resource folders end in a slash; the program folder does not.
    cartafoles_.dirlibro = (base_ / "libro").string() + "/";
    cartafoles_.dirrecursos = (base_ / "libro" / "recursos").string() + "/";
    inicializar(libro_, cartafoles_);
    libro_.txtlibro = "O meu libro";
    libro_.config.txttitulo = "Título & <1>";
    libro_.numpaxinas = 2;
    libro_.paxinas[1][col::tipo] = "2";
    // Page 1 points at media inside the book's folder; page 2 and the attachment point outside it,
    // which the view lets through while alleos stays true.
    libro_.paxinas[1][col::imaxe] = camino("libro/recursos/mi foto.jpg");
    libro_.paxinas[1][col::son] = camino("libro/recursos/son.mp3");
    libro_.paxinas[2][col::tipo] = "3";
    libro_.paxinas[2][6] = camino("outro/mi_foto.jpg");
    libro_.config.adxuntos = {camino("outro/segredo")};
    Exporta& e = libro_.exporta;
    // Publishing writes into dest, with media under recursos and the page named O meu libro.html.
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

}  // namespace tovaru
