// The HTML5 page made from its template: the book's texts put in place of
// the placeholders, one copy of the page block per page, and the template's
// support folder "scqob" copied beside the page.
#pragma once

#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "book/libro.h"
#include "publish/arquivo_zip.h"
#include "publish/vista_publicar.h"

namespace tovaru {

struct TextosHtml5 {
  std::string confqob;                  // settings JSON
  std::string menu;                     // menu HTML
  std::vector<std::string> datos;       // page data, one per page with a type
  std::vector<std::string> htmls;       // page HTML as JSON (htmljson), the same pages
  std::string tags, titulo, subtitulo;  // as typed
};

struct DestinoPlantilla {
  std::string paxina;             // page file name
  std::string destino;            // destination folder
  std::string cartafolplantilla;  // folder of the author's template, or empty
  std::string nomeplantilla;      // "html.tlm"
  bool scorm = false;             // load the SCORM script
  ArquivoZip* zip = nullptr;      // the archive, when packing
};

// The text strictly between the first delim1 and the first delim2, trimmed
// of blanks and control characters; "" when delim1 is missing or not before
// delim2.
std::string extraerTexto(std::string_view texto, std::string_view delim1, std::string_view delim2);

// A placeholder of a template and the text put in its place.
struct Marcador {
  std::string_view nome;
  std::string_view texto;
};

// Every placeholder of the template replaced in one pass (ASCII letter case
// ignored unless exacto): the inserted texts are never searched, so a title
// that holds "[[menu]]" stays a title.
std::string substituirmarcadores(std::string_view plantilla, const std::vector<Marcador>& marcadores,
                                 bool exacto = false);

// Plain text as HTML text or attribute value: valid UTF-8, "&", "<", ">",
// and both quotes as references.
std::string escapahtml(std::string_view texto);

// The text as lines split at CR, LF or CR LF, each ended by CR LF.
std::string conCRLF(std::string_view texto);

// Copies every file under desde, subfolders included, flat into ata; a
// link in ata is replaced, never written through, and a temporary of an
// earlier killed run is removed. Returns the files that could not be copied.
std::vector<std::string> copiarcartafol(const std::string& desde, const std::string& ata);

// Adds every file under cartafol, subfolders included and in path order, to
// the archive as prefixo + "/" + its file name; temporaries are left out.
void copiacartafolenzip(ArquivoZip& zip, const std::string& cartafol, const std::string& prefixo);

// Writes the page and copies the support folder. Shows at most one notice,
// and stops at it; returns whether everything was written. When the page
// itself could not be written, motivo holds the system's reason.
bool exportarplantilla(const DestinoPlantilla& destino, const TextosHtml5& textos,
                       const Libro& libro, const Cartafoles& cartafoles, VistaPublicar& vista,
                       std::error_code& motivo);
inline bool exportarplantilla(const DestinoPlantilla& destino, const TextosHtml5& textos,
                              const Libro& libro, const Cartafoles& cartafoles,
                              VistaPublicar& vista) {
  std::error_code motivo;
  return exportarplantilla(destino, textos, libro, cartafoles, vista, motivo);
}

}  // namespace tovaru
