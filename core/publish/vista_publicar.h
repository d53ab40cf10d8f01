// What publishing asks and tells the author. The export tab implements it
// with dialogs, the title bar and the progress bar; without a window every
// folder question is answered yes, what the published book cannot hold is
// published without, files from outside the book are left out and nothing
// is shown.
#pragma once

#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "bookfile/perdas.h"
#include "languages/mensaxes.h"
#include "languages/motivos.h"

namespace tovaru {

enum class PreguntaPublicar {
  crearDestino,   // screardestino: create the missing destination folder?
  crearRecursos,  // screarrecursos: create the missing resource folder?
};

enum class AvisoPublicar {
  nomeLibro,        // snomelibro: the book file has no name
  nonCreaDestino,   // snoncreadestino, the folder in detalle and why
  nonCreaRecursos,  // snoncrearecursos, the folder in detalle and why
  erroLibro,        // serrolibro, the book file in detalle and why
  plantilla,        // a fixed text of the template export, in detalle
  erroHtml,         // kErroCrearHtml, the HTML page in detalle and why
  // The program's own, before anything is written:
  destinoArquivo,   // the destination or resource folder in detalle is a file
  nomeConCartafol,  // the file name typed in detalle has a folder part
  nomeConControl,   // a file or resource folder name typed in detalle holds a
                    // control character (a line break, a tab...)
  nomeLongo,        // ... is too long for the file system once published
  nomeOculto,       // ... would make a hidden file once published
  libroAberto,      // the file in detalle, to be written, is the book's own file
};

// The fixed text of the template export when its page cannot be written.
inline constexpr std::string_view kErroCrearHtml = "Error crear HTML";

// What went wrong at one step, as one of the program's messages, its data
// (paths, names) and the system's reason when there is one: the window
// words it all in the author's language.
struct FalloPublicacion {
  Mensaxe mensaxe;
  std::vector<std::string> datos;
  bool avisado = false;  // a notice of its own has told the author already
  std::error_code motivo = {};       // the message's datum after datos, when set
  Acceso acceso = Acceso::escribir;  // what the system refused: a read or a write

  // The failure worded in language indiceidioma (the order of the language
  // table), its reason too: in brackets, so without its full stop.
  std::string texto(int indiceidioma) const {
    std::vector<std::string> todos = datos;
    if (motivo) todos.push_back(motivodato(indiceidioma, motivo, acceso));
    const std::vector<std::string_view> vistas(todos.begin(), todos.end());
    return tovaru::mensaxe(indiceidioma, mensaxe, vistas);
  }
};

// What the end-of-publishing notice tells.
struct ResumoPublicacion {
  bool correcto = false;                 // every step succeeded
  std::vector<FalloPublicacion> fallos;  // what went wrong, one a step
  // Published files that lie outside the book's folder, or are hidden or
  // in a hidden folder there, each as the real file (not a link to it): a
  // book received from someone else may name any local file, so they are
  // published only when the author says so.
  std::vector<std::string> alleos;
  // Media the book names that were not found, and files from outside that
  // the author left out: the page shows them broken.
  std::vector<std::string> faltan;
  // Attachments the publication did not write (not found, left out, or not
  // copied), as the book names them: the published book and its page do
  // not list them.
  std::vector<std::string> adxuntosfora;
  bool flashsenxogador = false;  // the Flash page was written without qob.swf
  bool exportado = false;        // the published page may be viewed
  bool cancelado = false;        // the author cancelled a folder question: nothing to tell
};

class VistaPublicar {
 public:
  virtual ~VistaPublicar() = default;
  virtual bool preguntar(PreguntaPublicar) { return true; }
  // Before anything is written: publish all the same, when the published
  // book cannot hold what the teacher gave these pages?
  virtual bool perdas(const std::vector<Perda>& /*perdas*/) { return true; }
  // Before anything is copied: publish these files from outside the book
  // (real paths, as ResumoPublicacion::alleos holds them)?
  virtual bool incluiralleos(const std::vector<std::string>& /*arquivos*/) { return false; }
  // motivo: the system's reason, for the notices that have one.
  virtual void avisar(AvisoPublicar, const std::string& /*detalle*/,
                      std::error_code /*motivo*/ = {}) {}
  // The progress bar: shown with its position 0..100, or hidden (-1).
  virtual void progreso(int /*posicion*/) {}
  // The end of every publication, a refused one too: `titular` shows
  // sfinalizada when resumo.correcto, else serrolibro, or neither when the
  // author cancelled.
  virtual void rematado(const ResumoPublicacion& /*resumo*/) {}
};

}  // namespace tovaru
