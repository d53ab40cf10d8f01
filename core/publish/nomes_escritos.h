// Every name a publication writes at the top of its destination and of its
// archive, the program's own beside the author's, and where two of them
// would be one file.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "book/libro.h"
#include "publish/nomes_exporta.h"

namespace tovaru {

// The author's names (nomesdados) and the program's own that go beside
// them, as the template export, the Flash step and the SCORM step write
// them: the player's folder "scqob" beside the HTML page, the Flash player
// "qob.swf" beside the Flash page, and in a SCORM package its script, its
// manifest and the metadata file under its own name.
std::vector<NomeDado> nomesescritos(const Exporta& exporta);

// Two names given for one file: the earlier and the later as given, and the
// later's written name.
struct NomesIguais {
  std::string un, outro, escrito;
};

// The first two names that would be written as one file, compared without
// regard to the letter case of A to Z, as the resources beside them are
// (NomesPublicados): a package is unpacked, and a folder put on a server, on
// file systems that take "Libro.qob" and "libro.qob" for one file.
std::optional<NomesIguais> nomesiguais(const std::vector<NomeDado>& nomes);

}  // namespace tovaru
