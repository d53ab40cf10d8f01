// The name rules of the export tab: what leaving or ticking its controls
// does to the names of the publication. The publish road runs the same
// rules before it publishes.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "book/libro.h"
#include "publish/vista_publicar.h"

namespace tovaru {

// What refuses a name typed for a published file (book, HTML page,
// archive), as the notice that tells the author; nothing for a name to
// write. The name must be a file name only: no folder part ("/" or "\")
// and not "." or "..", so that the file is written into the destination,
// never beside or above it. It must hold no control character (a line
// break, a tab, a NUL that would cut the name short). And each name
// publishing makes of it (escritos: the name as published, the Flash page
// named after the HTML page) must fit the file system's NAME_MAX.
std::optional<AvisoPublicar> nomerexeitado(std::string_view nome,
                                           std::initializer_list<std::string_view> escritos);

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

// What showing the tab fills in: the book file name from the book's name,
// an empty HTML page name from it, the resource folder name of the last
// opened book, and the destination.
void tabExportarShow(Libro& libro, const std::string& nomerecursos, const std::string& dirlibro);

}  // namespace tovaru
