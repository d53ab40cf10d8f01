// The HTML page that embeds the Flash player `qob.swf`, written by the
// publish road beside the HTML5 page when the export tab asks for it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "book/libro.h"
#include "publish/vista_publicar.h"

namespace tovaru {

// The built-in lines of the page, by index; unused indexes are empty.
const std::array<std::string, 29>& modelohtml();

// The page from the built-in lines; scorm is the SCORM option as it was
// when the publication started.
std::vector<std::string> paxina_flash_modelo(const Libro& libro, bool scorm);

// The page from a template text with its placeholders [[titulo]],
// [[subtitulo]], [[libro]], [[autor]], [[iden]], [[corfondo]], [[cortexto]].
std::vector<std::string> paxina_flash_plantilla(const std::string& plantilla, const Libro& libro);

// The Flash page is named after the HTML5 page: "libro.html" gives "librof.html".
std::string nome_paxina_flash(const std::string& txthtml);

// The folder of the template file when it names one that exists, else empty.
std::string cartafol_plantilla(const std::string& txplant);

struct ResultadoFlash {
  std::string cartafol_plantilla;         // template folder for the HTML5 export, or empty
  std::string paxina;                     // file name of the written page; empty when none
  bool reprodutor = false;                // qob.swf was copied from the program's data folder
  std::optional<FalloPublicacion> fallo;  // why writing failed; the publication then stops
};

// The Flash step of the publish road: builds the page and, when `chkflash`
// is ticked, writes it into `donde` with the player when the program's data
// folder holds one.
ResultadoFlash escribirpaxinaflash(const Libro& libro, const Cartafoles& cartafoles, bool scorm);

}  // namespace tovaru
