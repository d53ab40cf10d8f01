// What publishing asks and tells the author. The export tab implements it
// with dialogs, the title bar and the progress bar; without a window every
// question is answered yes and nothing is shown.
#pragma once

#include <string>
#include <vector>

namespace tovaru {

enum class PreguntaPublicar {
  crearDestino,   // screardestino: create the missing destination folder?
  crearRecursos,  // screarrecursos: create the missing resource folder?
};

enum class AvisoPublicar {
  nomeLibro,        // snomelibro: the book file has no name
  nonCreaDestino,   // snoncreadestino, a warning
  nonCreaRecursos,  // snoncrearecursos, a warning
  erroLibro,        // serrolibro + " " + detalle (the book file)
  plantilla,        // a fixed text of the template export, in detalle
  erroFlash,        // the Flash page or player could not be written; detalle says why
};

// What the end-of-publishing notice tells.
struct ResumoPublicacion {
  bool correcto = false;            // every step succeeded
  std::vector<std::string> fallos;  // what went wrong, one text a step
  // Published files that lie outside the book's folder, or are hidden or
  // in a hidden folder there, each as the real file (not a link to it): a
  // book received from someone else may name any local file.
  std::vector<std::string> alleos;
  // Media the book names that were not found: the page shows them broken.
  std::vector<std::string> faltan;
  bool flashsenxogador = false;  // the Flash page was written without qob.swf
  bool exportado = false;        // the published page may be viewed
};

class VistaPublicar {
 public:
  virtual ~VistaPublicar() = default;
  virtual bool preguntar(PreguntaPublicar) { return true; }
  virtual void avisar(AvisoPublicar, const std::string& /*detalle*/) {}
  // The progress bar: shown with its position 0..100, or hidden (-1).
  virtual void progreso(int /*posicion*/) {}
  // The end of a publication that got past its folder checks: `titular`
  // shows sfinalizada when resumo.correcto, else serrolibro.
  virtual void rematado(const ResumoPublicacion& /*resumo*/) {}
};

}  // namespace tovaru
