// The names under which publishing writes files: every published name goes
// through cambia_car, so a book can be put on any web server or platform.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace tovaru {

// The program's own files in a publication, beside the author's: the HTML5
// player's folder beside the page, the Flash player beside the Flash page,
// and the SCORM script and manifest in a package.
inline constexpr std::string_view kCartafolReprodutor = "scqob";
inline constexpr std::string_view kReprodutorFlash = "qob.swf";
inline constexpr std::string_view kScriptScorm = "scormqob.js";
inline constexpr std::string_view kManifestoScorm = "imsmanifest.xml";

// The text with blanks and accented letters turned into plain ASCII
// sequences ("mi foto ó.jpg" gives "mi_foto__o.jpg"); every other byte stays.
std::string cambia_car(std::string_view texto);

// The bare published name of a media file: empty for an empty text, else
// cambia_car of its file-name part, read as Latin-1 where it is no UTF-8,
// with ":", "|" and "," as "_".
std::string preparaexportar(std::string_view camino);

// ASCII letters A to Z in lower case, every other byte unchanged.
std::string minusculas(std::string_view texto);

// The resource-folder name as one plain folder inside the destination: the
// book file may hold anything there, and "../x" or "a/b" must never lead
// publishing outside the destination. Separators become "_", and a name made
// only of dots becomes empty (the destination itself).
std::string nomecartafolseguro(std::string_view nome);

// The resource folder the export tab's name gives, as publishing makes it:
// cambia_car of the name without its trailing separators, with ":", "|" and
// "," as "_", as one plain folder (nomecartafolseguro); empty for the
// destination itself.
std::string nomecartafolrecursos(std::string_view nalmacen);

// The name with "_" and the number n before its extension: "foto.jpg" and
// 2 give "foto_2.jpg".
std::string nomenumerado(std::string_view nome, int n);

// The published name of each listed resource. Two different files whose
// names would become the same (the same name in two folders, "mi foto" and
// "mi_foto") must not overwrite each other, so a later one gets a numbered
// name ("foto_2.jpg"); every reference then asks here for the name.
class NomesPublicados {
 public:
  // Gives the file at camino its published name and returns it.
  std::string engadir(const std::string& camino);

  // Keeps the name for a file the publication writes itself: a resource of
  // that name takes a numbered one.
  void reservar(const std::string& nome) { usados_.emplace(minusculas(nome), std::string()); }

  // The published name of camino: the one given by engadir, else
  // preparaexportar(camino).
  std::string nome(std::string_view camino) const;

  // The publication has written the file at camino under its name (copied
  // it, or found it there); escrito tells whether it has.
  void marcarescrito(std::string_view camino);
  bool escrito(std::string_view camino) const;

  void baleirar() { nomes_.clear(), usados_.clear(), escritos_.clear(); }

 private:
  std::map<std::string, std::string> nomes_;   // key: path with "/" separators
  std::map<std::string, std::string> usados_;  // published name without case -> key, or ""
                                               // for a reserved name
  std::set<std::string> escritos_;             // keys of the files written
};

}  // namespace tovaru
