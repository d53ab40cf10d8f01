// The SCORM 1.2 additions to the archive: the script the HTML5 page loads to
// talk to the learning platform, the metadata file when one is named, and
// the manifest listing every file of the package.
#pragma once

#include <optional>
#include <string>

#include "book/libro.h"
#include "publish/arquivo_zip.h"
#include "publish/vista_publicar.h"

namespace tovaru {

// The manifest text from the template, for the files already in the archive.
// tituloflash is the title of the Flash HTML page, or empty when none was made.
std::string manifesto(const std::string& plantilla, const ArquivoZip& zip, const Libro& libro,
                      const std::string& tituloflash);

// crearscorm: adds "scormqob.js", the metadata file and "imsmanifest.xml".
// Templates under the data folder's tpl/scorm take precedence over the
// program's own. Returns what failed, nothing on success.
std::optional<FalloPublicacion> crearscorm(ArquivoZip& zip, const Libro& libro,
                                           const Cartafoles& cartafoles,
                                           const std::string& tituloflash);

}  // namespace tovaru
