/*
 * Builds the SCORM part of the archive: crearscorm adds the script, then the named metadata file,
 * then the manifest, which manifesto fills from a template with one file entry for each archive
 * entry present at that moment. The manifest is therefore generated after every other file is
 * already packed, so it lists the script and metadata too but never itself.
 */
#include "publish/scorm.h"

#include <filesystem>

#include "bookfile/entidades.h"
#include "publish/nomes.h"
#include "publish/plantilla.h"
#include "publish/recursos_embebidos.h"
#include "text/arquivos.h"
#include "text/linas_texto.h"
#include "text/texto.h"
#include "text/utf8.h"

namespace tovaru {

namespace fs = std::filesystem;

namespace {

// A file name as an attribute value: tab and line breaks as character
// references, since a parser turns them into blanks otherwise.
std::string valorhref(std::string_view nome) {
  // Entities are escaped first, so the character references added below for tab, LF and CR are not
  // escaped a second time.
  std::string saida;
  for (char c : escaparentidades(nome)) {
    if (c == '\t') saida += "&#9;";
    else if (c == '\n') saida += "&#10;";
    else if (c == '\r') saida += "&#13;";
    else saida += c;
  }
  return saida;
}

}  // namespace

std::string manifesto(const std::string& plantilla, const ArquivoZip& zip, const Libro& libro,
                      const std::string& tituloflash) {
  const Exporta& e = libro.exporta;
  std::string ficheiros;
  for (const ArquivoZip::Entrada& entrada : zip.entradas())
    ficheiros += "<file href=\"" + valorhref(entrada.nome) + "\" />\r";
  // When the book has no title, its file name stands in as the package name.
  const std::string nomeqob =
      escaparentidades(libro.config.txttitulo.empty() ? e.nlibro : libro.config.txttitulo);
  const std::string nomeweb = valorhref(e.txthtml), titulo = escaparentidades(tituloflash);
  // With no metadata file named, the placeholder is replaced by nothing, so the template's
  // location element is dropped.
  const std::string metadata =
      e.edlomes.empty()
          ? ""
          : "<adlcp:location>" + valorhref(nomesimple(e.edlomes)) + "</adlcp:location>";
  // One pass: a name or title that holds a placeholder is not expanded.
  const std::string texto = substituirmarcadores(conCRLF(plantilla), {{"[[ficheiros]]", ficheiros},
                                                                      {"[[nomeqob]]", nomeqob},
                                                                      {"[[nomeweb]]", nomeweb},
                                                                      {"[[titulo]]", titulo},
                                                                      {"[[metadata]]", metadata}},
                                                true);
  return textoxml(conCRLF(texto));
}

std::optional<FalloPublicacion> crearscorm(ArquivoZip& zip, const Libro& libro,
                                           const Cartafoles& cartafoles,
                                           const std::string& tituloflash) {
  const fs::path scorm = fs::path(cartafoles.dirprograma) / "tpl" / "scorm";
  std::error_code erro;
  // The checks pass an error code, so a path that cannot be examined counts as absent and the
  // built-in copy is used instead of throwing.
  const fs::path script = scorm / kScriptScorm;
  if (fs::is_regular_file(script, erro))
    zip.engadirarquivo(script.string(), std::string(kScriptScorm));
  else
    zip.engadirdatos(std::string(qobscorm()), std::string(kScriptScorm));
  const std::string& edlomes = libro.exporta.edlomes;
  // A metadata file that cannot be packed stops the step before any manifest is written, naming
  // the file as given.
  if (!edlomes.empty() && !zip.engadirarquivo(edlomes, std::string(nomesimple(edlomes))))
    return FalloPublicacion{Mensaxe::nonEngadeZip, {edlomes}};
  std::string plantilla(qobxml());
  // A template that exists but cannot be read is a failure; only one that is absent falls back to
  // the built-in text.
  if (fs::is_regular_file(scorm / kManifestoScorm, erro)) {
    const std::optional<std::string> lido = lerarquivo(scorm / kManifestoScorm);
    if (!lido)
      return FalloPublicacion{Mensaxe::nonLeArquivo, {(scorm / kManifestoScorm).string()}};
    plantilla = *lido;
  }
  // Built only now, after the script and metadata are packed, so both appear in the file list.
  zip.engadirdatos(manifesto(plantilla, zip, libro, tituloflash), std::string(kManifestoScorm));
  return std::nullopt;
}

}  // namespace tovaru
