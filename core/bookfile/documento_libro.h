// Getting the parsed document of a book file: the text as the reader has
// always seen it (lines joined with CR LF, leading blanks dropped), the
// encoded envelope undone, and a second reading as ISO-8859-1 for files that
// do not declare UTF-8.
#pragma once

#include <stdexcept>
#include <string>
#include <system_error>

#include "book/libro.h"
#include "languages/mensaxes.h"
#include "xml/xml_doc.h"

namespace tovaru {

// Anything that makes a book file unreadable: the file, its envelope, its XML
// or an element the reader cannot do without.
struct ErroLibro : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The file itself could not be taken (missing, not a file, unreadable, too
// large, out of the system's reach): motivo says why, with the system's
// reason sistema when it gave one; what() is all of it in Galician, the
// language of the reader's own texts.
struct ErroArquivo : ErroLibro {
  ErroArquivo(Mensaxe motivo, const std::string& arquivo, std::error_code sistema = {});
  Mensaxe motivo;
  std::error_code sistema;
};

// The largest book file the reader takes, in bytes; an encoded file is
// measured by the text it holds. A book of 99 pages of long texts is a few
// megabytes; the reader holds a few copies of the text besides its tree, so
// a file of more (or a device that never ends) is refused before it can
// exhaust the memory. The nodes of the tree are bounded by the XML reader
// (TXMLDoc::kMaxNodos). The save writes no book the reader would refuse.
inline constexpr std::size_t kMaxLibro = 32u << 20;

// The text the reader parses: the file's lines (ended by CR LF, LF or CR)
// each followed by CR LF, without the bytes below 0x21 at its start.
std::string textodelibro(std::string contido);

// True when the declared encoding names UTF-8, in any letter case.
bool declarautf8(const TXMLDoc& doc);

// Every byte 0x80..0xFF as the two-byte UTF-8 form of the same code point.
std::string latin1autf8(const std::string& texto);

// Reads and parses the book file arquivo into doc, which must be fresh.
// Throws ErroLibro or EXMLException.
void lerdocumentolibro(const std::string& arquivo, TXMLDoc& doc);

// Parses texto, a book file's text as textodelibro gives it, into doc, which
// must be fresh. Throws EXMLException (EXMLExceso past the node bound).
void analizartextolibro(const std::string& texto, TXMLDoc& doc);

// The root of a book: the first top-level element, when it is named qob;
// throws ErroLibro otherwise.
const TXMLNode& raizlibro(const TXMLDoc& doc);

// What the reader leaves in lectura when arquivo cannot be read because of
// erro: in erroarquivo what went wrong with the file itself, or else the
// syntax message; in motivoerro and motivosistema the reason the file could
// not be taken.
void anotarerro(Lectura& lectura, const std::string& arquivo, const std::exception& erro);

}  // namespace tovaru
