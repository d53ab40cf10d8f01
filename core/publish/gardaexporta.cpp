#include "publish/gardaexporta.h"

#include "bookfile/escritura.h"
#include "bookfile/gardar.h"

namespace tovaru {

std::string gardaexporta(Libro& libro, const Cartafoles& cartafoles, const NomesPublicados& nomes,
                         const std::string& ficheiro) {
  Escritura escritura;
  escritura.forma = FormaLibro::publicar;
  escritura.referencia = [&nomes](std::string_view ruta) {
    return ruta.empty() ? std::string() : nomes.nome(ruta);
  };
  escritura.recursos = cartafoles.dirrecursos;
  if (!escribirsubstituindo(ficheiro, textolibro(libro, escritura)))
    return "cannot write " + ficheiro;
  return "";
}

}  // namespace tovaru
