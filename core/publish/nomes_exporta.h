// The name rules of the export tab: what leaving or ticking its controls
// does to the names of the publication. The publish road runs the same
// rules before it publishes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "book/libro.h"
#include "publish/vista_publicar.h"

namespace tovaru {

// A name the author gave for something publishing makes in the
// destination: as typed (the notices show it), and each name publishing
// writes of it, as written (a file's in lower case, the Flash page named
// after the HTML page).
struct NomeDado {
  std::string dado;
  std::vector<std::string> escritos;
  bool cartafol = false;  // the resource folder: its separators become "_"
  bool sozip = false;     // written into the archive only, never the destination
};

// Every name of the export options that publishing uses: the book file, the
// HTML page, the archive when one is made and the resource folder unless it
// is the destination itself. The names are taken as the publish road takes
// them, after its exit handlers.
std::vector<NomeDado> nomesdados(const Exporta& exporta);

// What refuses a name, as the notice that tells the author; nothing for a
// name to write. A file's name must be a file name only: no folder part
// ("/" or "\") and not "." or "..", so that the file is written into the
// destination, never beside or above it. No name may hold a control
// character (a line break, a tab, a NUL that would cut the name short), and
// each name written of it must fit the file system's NAME_MAX. No name
// written, a file's once its extension is added or the resource folder's,
// may begin with a dot: a hidden file or folder is left out of sight by file
// managers and refused by many servers, and the pages would miss what it
// holds.
std::optional<AvisoPublicar> nomerexeitado(const NomeDado& nome);

// The file publishing would write in the folder donde under the name
// escrito is the book's own file (cartafoles.arquivolibro), once links are
// followed: publishing must never replace it.
bool eolibroaberto(const std::string& donde, const std::string& escrito,
                   const Cartafoles& cartafoles);

// The message of the notice nomerexeitado gives, the name standing for "{1}".
Mensaxe mensaxenome(AvisoPublicar aviso);

// Leaving `nlibro`: an empty book name takes it; a name without extension
// gets ".qob".
void nlibroExit(Libro& libro);

// The HTML5 page name the author's edit of `nlibro` proposes: its name
// without extension and ".html"; empty for an empty name.
std::string nlibroChange(const std::string& nlibro);

// Leaving `txthtml`: a name without extension gets ".html".
void txthtmlExit(Exporta& exporta);

// Leaving `txtempa`: the extension becomes ".zip".
void txtempaExit(Exporta& exporta);

// Ticking or unticking `empa`: the archive name is proposed from the book
// file name, or emptied.
void empaClick(Exporta& exporta);

// What showing the tab fills in: the destination (the book's folder), the
// book file name from the book's name, an empty HTML page name from it, and
// the resource folder name of the last opened book. A book file name it
// proposes never names the book's own file in the destination: it takes a
// number ("curso_2.qob").
void tabExportarShow(Libro& libro, const std::string& nomerecursos, const Cartafoles& cartafoles);

}  // namespace tovaru
