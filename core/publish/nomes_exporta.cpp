/*
 * Holds the naming rules of the export tab. nomesdados lists the author's names with the forms
 * written to disk, and nomerexeitado checks each one for folder parts, control bytes, length and a
 * leading dot. The handlers fill in or complete the names as controls are left, ticked or shown.
 * tabExportarShow fills in the destination and proposes the book name, numbered away from the open
 * book's own file, and then derives the HTML page name from it.
 */
#include "publish/nomes_exporta.h"

#include <climits>
#include <filesystem>

#include "publish/nomes.h"
#include "publish/paxina_flash.h"
#include "text/texto.h"

namespace tovaru {
namespace {

bool ten_extension(const std::string& nome) {
  // A name has an extension when sonome strips something from it.
  return sonome(nome) != nome;
}

void completar_nlibro(Exporta& exporta) {
  if (!exporta.nlibro.empty() && !ten_extension(exporta.nlibro)) exporta.nlibro += ".qob";
}

// The name a file typed as nome is written under.
std::string publicado(const std::string& nome) {
  // Written names are cambia_car's form in lower case, so "Mi Libro.qob" compares as
  // "mi_libro.qob".
  return minusculas(cambia_car(nome));
}

}  // namespace

std::vector<NomeDado> nomesdados(const Exporta& exporta) {
  std::vector<NomeDado> nomes;
  if (!exporta.nlibro.empty()) nomes.push_back({exporta.nlibro, {publicado(exporta.nlibro)}});
  if (!exporta.txthtml.empty()) {
    NomeDado paxina{exporta.txthtml, {publicado(exporta.txthtml)}};
    if (exporta.sihtml && exporta.chkflash)
      paxina.escritos.push_back(nome_paxina_flash(paxina.escritos[0]));
    nomes.push_back(std::move(paxina));
  }
  if (exporta.empa && !exporta.txtempa.empty())
    nomes.push_back({exporta.txtempa, {publicado(exporta.txtempa)}});
  // An empty folder name stands for the destination itself, which is not listed.
  if (const std::string recursos = nomecartafolrecursos(exporta.nalmacen); !recursos.empty())
    nomes.push_back({exporta.nalmacen, {recursos}, true});
  return nomes;
}

std::optional<AvisoPublicar> nomerexeitado(const NomeDado& nome) {
  const std::string& dado = nome.dado;
  // The folder-part checks skip the resource folder, whose separators become "_".
  if (!nome.cartafol &&
      (dado.find_first_of("/\\") != std::string::npos || dado == "." || dado == ".."))
    return AvisoPublicar::nomeConCartafol;
  for (const char c : dado)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return AvisoPublicar::nomeConControl;
  for (const std::string& escrito : nome.escritos) {
    // Length counts the bytes of each written form, not of the typed name.
    if (escrito.size() > NAME_MAX) return AvisoPublicar::nomeLongo;
    if (escrito.starts_with('.')) return AvisoPublicar::nomeOculto;
  }
  return std::nullopt;
}

bool eolibroaberto(const std::string& donde, const std::string& escrito,
                   const Cartafoles& cartafoles) {
  if (cartafoles.arquivolibro.empty()) return false;
  std::error_code erro;
  // With the error overload, a path that cannot be compared makes equivalent return false instead
  // of throwing, so the name counts as free.
  return std::filesystem::equivalent(std::filesystem::path(donde) / escrito,
                                     cartafoles.arquivolibro, erro);
}

Mensaxe mensaxenome(AvisoPublicar aviso) {
  // Any notice not matched before, nomeConCartafol included, gives the folder-part message.
  return aviso == AvisoPublicar::nomeConControl ? Mensaxe::nomeConControl
         : aviso == AvisoPublicar::nomeLongo    ? Mensaxe::nomeLongo
         : aviso == AvisoPublicar::nomeOculto   ? Mensaxe::nomeOculto
                                                : Mensaxe::nomeConCartafol;
}

void nlibroExit(Libro& libro) {
  if (libro.exporta.nlibro.empty()) return;
  // The book's name is filled in before the extension is added, so it takes the name as typed.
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
  // Any extension is replaced by ".zip".
  if (!exporta.txtempa.empty()) exporta.txtempa = sonome(exporta.txtempa) + ".zip";
}

void empaClick(Exporta& exporta) {
  exporta.txtempa =
      exporta.empa && !exporta.nlibro.empty() ? sonome(exporta.nlibro) + ".zip" : std::string();
}

void tabExportarShow(Libro& libro, const std::string& nomerecursos, const Cartafoles& cartafoles) {
  Exporta& exporta = libro.exporta;
  if (exporta.donde.empty())
    exporta.donde = !cartafoles.dirlibro.empty() ? cartafoles.dirlibro
                                                 : std::filesystem::current_path().string();
  const bool proposto = exporta.nlibro.empty();
  // Only a proposed name is renumbered; a name the author typed is kept even when it names the
  // open book.
  if (proposto) exporta.nlibro = libro.txtlibro;
  completar_nlibro(exporta);
  // A book opened from a published file would be proposed over itself.
  if (proposto && !exporta.nlibro.empty()) {
    const std::string nome = exporta.nlibro;
    // Each try checks the written form of a name numbered from the same base: "curso.qob", then
    // "curso_2.qob", then "curso_3.qob", until none is the open book's file.
    for (int n = 2; eolibroaberto(exporta.donde, publicado(exporta.nlibro), cartafoles); ++n)
      exporta.nlibro = nomenumerado(nome, n);
  }
  // The name proposal runs only on the author's typing; a book name filled
  // in here still gives an HTML page, but never replaces one already chosen.
  if (exporta.txthtml.empty()) exporta.txthtml = nlibroChange(exporta.nlibro);
  // An empty nomerecursos keeps the folder name the book already has.
  if (!nomerecursos.empty()) exporta.nalmacen = nomerecursos;
}

}  // namespace tovaru
