#include "publish/nomes_exporta.h"

#include <climits>
#include <filesystem>

#include "text/texto.h"

namespace tovaru {
namespace {

bool ten_extension(const std::string& nome) {
  return sonome(nome) != nome;
}

void completar_nlibro(Exporta& exporta) {
  if (!exporta.nlibro.empty() && !ten_extension(exporta.nlibro)) exporta.nlibro += ".qob";
}

}  // namespace

std::optional<AvisoPublicar> nomerexeitado(std::string_view nome,
                                           std::initializer_list<std::string_view> escritos) {
  if (nome.find_first_of("/\\") != std::string_view::npos || nome == "." || nome == "..")
    return AvisoPublicar::nomeConCartafol;
  for (const char c : nome)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return AvisoPublicar::nomeConControl;
  for (const std::string_view escrito : escritos)
    if (escrito.size() > NAME_MAX) return AvisoPublicar::nomeLongo;
  return std::nullopt;
}

Mensaxe mensaxenome(AvisoPublicar aviso) {
  return aviso == AvisoPublicar::nomeConControl ? Mensaxe::nomeConControl
         : aviso == AvisoPublicar::nomeLongo    ? Mensaxe::nomeLongo
                                                : Mensaxe::nomeConCartafol;
}

void nlibroExit(Libro& libro) {
  if (libro.exporta.nlibro.empty()) return;
  if (libro.txtlibro.empty()) libro.txtlibro = libro.exporta.nlibro;
  completar_nlibro(libro.exporta);
}

std::string nlibroChange(const std::string& nlibro) {
  return nlibro.empty() ? std::string() : sonome(nlibro) + ".html";
}

void txthtmlExit(Exporta& exporta) {
  if (!exporta.txthtml.empty() && !ten_extension(exporta.txthtml)) exporta.txthtml += ".html";
}

void txtempaExit(Exporta& exporta) {
  if (!exporta.txtempa.empty()) exporta.txtempa = sonome(exporta.txtempa) + ".zip";
}

void empaClick(Exporta& exporta) {
  exporta.txtempa =
      exporta.empa && !exporta.nlibro.empty() ? sonome(exporta.nlibro) + ".zip" : std::string();
}

void tabExportarShow(Libro& libro, const std::string& nomerecursos, const std::string& dirlibro) {
  Exporta& exporta = libro.exporta;
  if (exporta.nlibro.empty()) exporta.nlibro = libro.txtlibro;
  completar_nlibro(exporta);
  // The name proposal runs only on the author's typing; a book name filled
  // in here still gives an HTML page, but never replaces one already chosen.
  if (exporta.txthtml.empty()) exporta.txthtml = nlibroChange(exporta.nlibro);
  if (!nomerecursos.empty()) exporta.nalmacen = nomerecursos;
  if (exporta.donde.empty())
    exporta.donde = !dirlibro.empty() ? dirlibro : std::filesystem::current_path().string();
}

}  // namespace tovaru
