// What one reading of a book file works with: the model it fills, where its
// media are found, and the counters of the page being read.
#pragma once

#include <string>
#include <string_view>

#include "book/libro.h"
#include "xml/xml_nodo.h"

namespace tovaru {

struct EstadoLectura {
  Libro& libro;
  bool completa;                   // whole book; otherwise pages imported from another book
  std::string dirlibro;            // folder of the book, ending in a separator
  std::string dirlectura;          // folder of the file read: base of its relative paths
  std::string dirrecursoslectura;  // media prefix, put before a stored media value
  std::string cartafolreserva{};   // where a media file is looked for by its bare name

  int liga = 0;  // next menu link pair of the settings

  // The page being read: its row, the counter of its repeated elements and
  // the counter of its buttons.
  int fila = 0;
  int k = 0;
  int b = 0;
  int tipo() const;  // the page type in column 0 of the row, 0 when none
};

// The text of an element: the raw text of its first child when that is a text
// node (entity references still encoded); empty for any other first child and
// for an element without children.
std::string textode(const TXMLNode& elemento);

// The content of an element's first child: a CDATA section (and the sections
// that directly follow it, into which a text holding "]]>" is split) as
// written, a text node as its raw text. cdata tells which it was.
std::string contidode(const TXMLNode& elemento, bool& cdata);

// The full path of a stored media value: the media prefix put before it,
// resolved against the folder of the file read, else found by its bare name
// in the fallback folder. A web address stays as it is; a value without a
// file name (empty, or a bare folder such as the "\" that stands for an
// empty column) gives "".
std::string resolver(const EstadoLectura& estado, const std::string& valor);

// The fallback folder of a book whose resource folder is stated as cartafol
// ("$" and a folder in the file): taken from the book's folder dirlibro when
// relative or empty, never from the program's working folder.
std::string cartafolreserva(std::string cartafol, const std::string& dirlibro);

// True when valor ends in no file name.
bool semnomearquivo(const std::string& valor);

// True when a page's value names a medium, blanks at its ends aside: a web
// address, or a path that ends in a file name. A value naming none reads
// back empty wherever it stands for a medium.
bool nomeamedio(std::string_view valor);

// The part of a path after its last "\", "/" or ":".
std::string nomearquivo(const std::string& camino);

}  // namespace tovaru
