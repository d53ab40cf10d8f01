// The publish road: from the Publish button of the export tab to the written
// archive. Names are normalised, the destination and resource folders
// checked and created, every resource collected, copied and packed, the
// Flash page, the book file and the HTML5 version written, the SCORM files
// added, and the archive written last.
#pragma once

#include "book/libro.h"
#include "publish/vista_publicar.h"

namespace tovaru {

// SpeedButton83Click: runs the road with the options of libro.exporta, as
// the export tab holds them. The edits the road normalises keep their new
// values, as they do on the tab.
ResumoPublicacion publicar(Libro& libro, Cartafoles& cartafoles, VistaPublicar& vista);

}  // namespace tovaru
