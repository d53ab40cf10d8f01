// The HTML5 version of the book: the settings JSON, the menu, the JSON and
// HTML of every page, put into the page template (exportarhtml5).
#pragma once

#include <string>
#include <system_error>

#include "book/libro.h"
#include "bookfile/perdas.h"
#include "publish/arquivo_zip.h"
#include "publish/enderezos.h"
#include "publish/plantilla.h"
#include "publish/vista_publicar.h"

namespace tovaru {

// The texts of the page: settings, menu and one data and HTML entry for
// every page that has a type, each page's HTML as JSON (htmljson). A page
// gives what the published book file holds of it: publicado, when the
// caller has found what that file changes (perdaslibro), else found here.
TextosHtml5 textoshtml5(Libro& libro, const Enderezos& enderezos,
                        const PerdasLibro* publicado = nullptr);

struct OpcionsHtml5 {
  std::string destino;            // destination folder
  std::string cartafolplantilla;  // folder of the author's template, or empty
  std::string paxina;             // page file name
  Enderezos enderezos;            // publishing or preview, resource folder
  bool scorm = false;             // the page loads the SCORM script
  ArquivoZip* zip = nullptr;      // the archive, when packing
  // What the published book file changes of the pages, when the caller has
  // found it already (see textoshtml5).
  const PerdasLibro* publicado = nullptr;
};

// Writes the page and its support folder; returns whether it all succeeded.
// When the page itself could not be written, motivo holds the system's
// reason.
bool exportarhtml5(Libro& libro, const Cartafoles& cartafoles, const OpcionsHtml5& opcions,
                   VistaPublicar& vista, std::error_code& motivo);
inline bool exportarhtml5(Libro& libro, const Cartafoles& cartafoles, const OpcionsHtml5& opcions,
                          VistaPublicar& vista) {
  std::error_code motivo;
  return exportarhtml5(libro, cartafoles, opcions, vista, motivo);
}

}  // namespace tovaru
