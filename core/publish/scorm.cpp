#include "publish/scorm.h"

#include <filesystem>

#include "bookfile/entidades.h"
#include "publish/nomes.h"
#include "publish/plantilla.h"
#include "publish/recursos_embebidos.h"
#include "text/arquivos.h"
#include "text/linas_texto.h"
#include "text/texto.h"

namespace tovaru {

namespace fs = std::filesystem;

std::string manifesto(const std::string& plantilla, const ArquivoZip& zip, const Libro& libro,
                      const std::string& tituloflash) {
  const Exporta& e = libro.exporta;
  std::string ficheiros;
  for (const ArquivoZip::Entrada& entrada : zip.entradas())
    ficheiros += "<file href=\"" + escaparentidades(entrada.nome) + "\" />\r";
  std::string texto = conCRLF(plantilla);
  texto = Cambia(texto, "[[ficheiros]]", ficheiros);
  texto =
      Cambia(texto, "[[nomeqob]]",
             escaparentidades(libro.config.txttitulo.empty() ? e.nlibro : libro.config.txttitulo));
  texto = Cambia(texto, "[[nomeweb]]", escaparentidades(e.txthtml));
  texto = Cambia(texto, "[[titulo]]", escaparentidades(tituloflash));
  texto = Cambia(texto, "[[metadata]]",
                 e.edlomes.empty() ? ""
                                   : "<adlcp:location>" + escaparentidades(nomesimple(e.edlomes)) +
                                         "</adlcp:location>");
  return conCRLF(texto);
}

std::string crearscorm(ArquivoZip& zip, const Libro& libro, const Cartafoles& cartafoles,
                       const std::string& tituloflash) {
  const fs::path scorm = fs::path(cartafoles.dirprograma) / "tpl" / "scorm";
  std::error_code erro;
  const fs::path script = scorm / "scormqob.js";
  if (fs::is_regular_file(script, erro))
    zip.engadirarquivo(script.string(), "scormqob.js");
  else
    zip.engadirdatos(std::string(qobscorm()), "scormqob.js");
  const std::string& edlomes = libro.exporta.edlomes;
  if (!edlomes.empty() && !zip.engadirarquivo(edlomes, std::string(nomesimple(edlomes))))
    return "LOM: " + edlomes;
  std::string plantilla(qobxml());
  if (fs::is_regular_file(scorm / "imsmanifest.xml", erro)) {
    const std::optional<std::string> lido = lerarquivo(scorm / "imsmanifest.xml");
    if (!lido) return "imsmanifest.xml: " + (scorm / "imsmanifest.xml").string();
    plantilla = *lido;
  }
  zip.engadirdatos(manifesto(plantilla, zip, libro, tituloflash), "imsmanifest.xml");
  return "";
}

}  // namespace tovaru
