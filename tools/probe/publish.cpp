// tovaru-probe publish BOOK DEST [--html NAME] [--zip NAME] [--scorm] [--flash]
// [--encoded] [--resources NAME] [--outside]: opens the book, sets the export
// tab's options as the tab would after opening it, and publishes into DEST.
// Files from outside the book's folder are left out unless --outside says
// to publish them. What the published book cannot hold is published
// without, with a "lost: " line each, as the window names it. Prints the
// notices and the end-of-publishing summary (a "left out: " line for each
// attachment the published book does not list);
// exit 0 when every step succeeded, 1 with the failures (in English)
// otherwise.
#include <iostream>
#include <map>
#include <stdexcept>

#include "bookfile/abrir_libro.h"
#include "languages/idiomas.h"
#include "probe_command.h"
#include "publish/nomes_exporta.h"
#include "publish/publicar.h"

namespace {

using tovaru::AvisoPublicar;

class VistaProbe : public tovaru::VistaPublicar {
 public:
  bool alleos = false;
  // The probe answers yes: DEST and its resource folder are created.
  bool preguntar(tovaru::PreguntaPublicar) override { return true; }
  bool incluiralleos(const std::vector<std::string>&) override { return alleos; }
  bool perdas(const std::vector<tovaru::Perda>& perdas) override {
    for (const std::string& lina : tovaru::linasperdas(tovaru::idiomasistema("en"), perdas))
      std::cout << "lost: " << probe::escape(lina) << "\n";
    return true;
  }
  void avisar(AvisoPublicar aviso, const std::string& detalle, std::error_code) override {
    static const std::map<AvisoPublicar, const char*> nomes{
        {AvisoPublicar::nomeLibro, "snomelibro"},
        {AvisoPublicar::nonCreaDestino, "snoncreadestino"},
        {AvisoPublicar::nonCreaRecursos, "snoncrearecursos"},
        {AvisoPublicar::erroLibro, "serrolibro"},
        {AvisoPublicar::plantilla, "template"},
        {AvisoPublicar::erroHtml, "template"},
        {AvisoPublicar::destinoArquivo, "notafolder"},
        {AvisoPublicar::nomeConCartafol, "folderpart"},
        {AvisoPublicar::nomeConControl, "controlchar"},
        {AvisoPublicar::nomeLongo, "toolong"},
        {AvisoPublicar::nomeOculto, "hidden"},
        {AvisoPublicar::libroAberto, "openbook"}};
    // The page that cannot be written keeps its fixed notice; its path and
    // why are on its error line.
    const std::string texto =
        aviso == AvisoPublicar::erroHtml ? std::string(tovaru::kErroCrearHtml) : detalle;
    std::cout << "notice: " << nomes.at(aviso) << " " << probe::escape(texto) << "\n";
  }
};

int publish(const std::vector<std::string>& args) {
  if (args.size() < 2) throw std::runtime_error("usage: tovaru-probe publish BOOK DEST [options]");
  tovaru::Libro libro;
  tovaru::Cartafoles cartafoles;
  cartafoles.dirprograma = TOVARU_SOURCE_DATA_DIR;
  if (!tovaru::cargar(libro, cartafoles, args[0])) {
    std::cout << "error: " << probe::escape(libro.lectura.erroarquivo) << "\n";
    return 1;
  }
  tovaru::Exporta& e = libro.exporta;
  VistaProbe vista;
  e.donde = args[1];
  tovaru::tabExportarShow(libro, libro.lectura.nomerecursos, cartafoles);
  e.txthtml = tovaru::nlibroChange(e.nlibro);
  for (size_t i = 2; i < args.size(); ++i) {
    const std::string& opcion = args[i];
    const auto valor = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw std::runtime_error(opcion + " needs a value");
      return args[++i];
    };
    if (opcion == "--html") {
      e.txthtml = valor();
    } else if (opcion == "--zip") {
      e.empa = true;
      e.txtempa = valor();
    } else if (opcion == "--scorm") {
      e.chscorm = true;
    } else if (opcion == "--flash") {
      e.chkflash = true;
    } else if (opcion == "--encoded") {
      e.chkencoded = true;
    } else if (opcion == "--resources") {
      e.nalmacen = valor();
    } else if (opcion == "--outside") {
      vista.alleos = true;
    } else {
      throw std::runtime_error("unknown option: " + opcion);
    }
  }
  const tovaru::ResumoPublicacion resumo = tovaru::publicar(libro, cartafoles, vista);
  for (const std::string& alleo : resumo.alleos) std::cout << "outside: " << probe::escape(alleo) << "\n";
  for (const std::string& falta : resumo.faltan) std::cout << "missing: " << probe::escape(falta) << "\n";
  for (const std::string& fora : resumo.adxuntosfora)
    std::cout << "left out: " << probe::escape(fora) << "\n";
  if (resumo.flashsenxogador) std::cout << "player: qob.swf not included\n";
  const int ingles = tovaru::idiomasistema("en");
  for (const tovaru::FalloPublicacion& fallo : resumo.fallos)
    std::cout << "error: " << probe::escape(fallo.texto(ingles)) << "\n";
  if (!resumo.correcto) return 1;
  std::cout << "published: " << probe::escape(e.donde) << "\n";
  return 0;
}

const probe::ProbeCommand registro("publish",
                                   "publish BOOK DEST [--html NAME] [--zip NAME] [--scorm] "
                                   "[--flash] [--encoded] [--resources NAME] [--outside]",
                                   publish);

}  // namespace
