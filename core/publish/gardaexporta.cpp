/*
 * Writes the published book file: an Escritura in publishing mode takes each media path's name
 * from NomesPublicados and asks it whether that file was written, and substituirarquivo puts the
 * text in place.
 */
#include "publish/gardaexporta.h"

#include "bookfile/escritura.h"
#include "text/substitucion.h"

namespace tovaru {

bool gardaexporta(Libro& libro, const Cartafoles& cartafoles, const NomesPublicados& nomes,
                  const std::string& ficheiro, std::error_code& motivo) {
  Escritura escritura;
  escritura.forma = FormaLibro::publicar;
  // An empty path stays empty rather than asking for a name.
  escritura.referencia = [&nomes](std::string_view ruta) {
    return ruta.empty() ? std::string() : nomes.nome(ruta);
  };
  escritura.recursos = cartafoles.dirrecursos;
  escritura.escrito = [&nomes](std::string_view ruta) { return nomes.escrito(ruta); };
  // A link at the published name is replaced, never written through.
  return substituirarquivo(ficheiro, textolibro(libro, escritura), motivo);
}

}  // namespace tovaru
