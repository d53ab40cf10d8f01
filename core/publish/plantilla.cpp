/*
 * Fills HTML templates and copies their support files. substituirmarcadores is the single
 * replacement pass used for both pages: it scans the template once, so inserted texts are never
 * searched again. exportarplantilla reads the template, cuts out the per-page block, repeats it
 * once per page and fills the rest. It then writes the page with CR LF line ends, copies the
 * support folder beside it and, when packing, adds both to the archive. Each failing step shows
 * one notice and ends the export.
 */
#include "publish/plantilla.h"

#include <algorithm>
#include <filesystem>
#include <cctype>

#include "publish/nomes.h"
#include "text/linas_texto.h"
#include "text/substitucion.h"
#include "text/texto.h"
#include "text/utf8.h"

namespace tovaru {

namespace fs = std::filesystem;

namespace {

// The walk ends at the first error, including one from checking a file's type, and keeps the files
// found so far. Sorting makes copy and archive order follow path order rather than directory
// order.
std::vector<fs::path> arquivosdebaixo(const std::string& cartafol) {
  std::vector<fs::path> arquivos;
  std::error_code erro;
  for (fs::recursive_directory_iterator i(cartafol, erro), fin; !erro && i != fin;
       i.increment(erro))
    if (i->is_regular_file(erro) && !estemporal(i->path().filename().string()))
      arquivos.push_back(i->path());
  std::sort(arquivos.begin(), arquivos.end());
  return arquivos;
}

// The folder cartafol as a real folder: a link standing there is replaced,
// so that nothing is written where it points.
bool cartafolpropio(const fs::path& cartafol) {
  std::error_code erro;
  // Only the link itself is removed, never what it points to.
  if (fs::is_symlink(cartafol, erro)) fs::remove(cartafol, erro);
  // symlink_status keeps a link that could not be removed from passing as its target. A file
  // standing there makes create_directory fail, so the result is false.
  if (!fs::is_directory(fs::symlink_status(cartafol, erro))) fs::create_directory(cartafol, erro);
  // An error left in erro by the steps above makes the result false.
  return !erro && fs::is_directory(fs::symlink_status(cartafol, erro));
}

}  // namespace

std::string extraerTexto(std::string_view texto, std::string_view delim1, std::string_view delim2) {
  const size_t a = texto.find(delim1);
  const size_t b = texto.find(delim2);
  // delim2 is searched from the start, not after delim1, so a delim2 before delim1 gives "". For
  // example, "{{a}} x {{b}}" with "{{a}}" and "{{b}}" gives a=0, b=8, and the text " x " trimmed
  // to "x".
  if (a == std::string_view::npos || b == std::string_view::npos || a + delim1.size() > b)
    return "";
  return std::string(recortar(texto.substr(a + delim1.size(), b - a - delim1.size())));
}

std::string substituirmarcadores(std::string_view plantilla, const std::vector<Marcador>& marcadores,
                                 bool exacto) {
  std::string saida;
  saida.reserve(plantilla.size());
  // The unsigned char cast keeps tolower defined for bytes above 127, which are negative as char.
  const auto igual = [exacto](char a, char b) {
    return exacto ? a == b
                  : std::tolower(static_cast<unsigned char>(a)) ==
                        std::tolower(static_cast<unsigned char>(b));
  };
  for (size_t i = 0; i < plantilla.size();) {
    const Marcador* atopado = nullptr;
    // Only a '[' or '{' can start a placeholder, so other characters skip the list.
    if (plantilla[i] == '[' || plantilla[i] == '{') {
      // The first name in list order that matches wins, so a name that is a prefix of another must
      // be listed after it.
      for (const Marcador& m : marcadores) {
        // Near the end substr returns fewer characters, and the size check rejects that partial
        // match.
        const std::string_view aqui = plantilla.substr(i, m.nome.size());
        if (aqui.size() == m.nome.size() && std::equal(aqui.begin(), aqui.end(), m.nome.begin(), igual)) {
          atopado = &m;
          break;
        }
      }
    }
    if (atopado) {
      saida.append(atopado->texto);
      i += atopado->nome.size();
    } else {
      // With no match, one character is copied and the scan moves on by one.
      saida += plantilla[i++];
    }
  }
  return saida;
}

std::string escapahtml(std::string_view texto) {
  std::string saida;
  // textoxml runs first, and its output is what receives the references.
  for (char c : textoxml(texto)) {
    switch (c) {
      case '&': saida += "&amp;"; break;
      case '<': saida += "&lt;"; break;
      case '>': saida += "&gt;"; break;
      case '"': saida += "&quot;"; break;
      case '\'': saida += "&#39;"; break;
      default: saida += c;
    }
  }
  return saida;
}

std::string conCRLF(std::string_view texto) {
  std::string saida;
  for (const std::string& lina : partirlinas(texto)) saida += lina + "\r\n";
  return saida;
}

std::vector<std::string> copiarcartafol(const std::string& desde, const std::string& ata) {
  std::vector<std::string> fallidos;
  // Temporaries left in ata are cleared before copying.
  limpartemporais(ata);
  for (const fs::path& arquivo : arquivosdebaixo(desde))
    if (copiarsubstituindo(arquivo, fs::path(ata) / arquivo.filename()))
      fallidos.push_back(arquivo.string());
  return fallidos;
}

void copiacartafolenzip(ArquivoZip& zip, const std::string& cartafol, const std::string& prefixo) {
  for (const fs::path& arquivo : arquivosdebaixo(cartafol))
    zip.engadirarquivo(arquivo.string(), prefixo + "/" + arquivo.filename().string());
}

bool exportarplantilla(const DestinoPlantilla& d, const TextosHtml5& t, const Libro& libro,
                       const Cartafoles& cartafoles, VistaPublicar& vista, std::error_code& motivo) {
  const fs::path destino(d.destino);
  const fs::path tpl = fs::path(cartafoles.dirprograma) / "tpl";
  const std::string& txplant = libro.exporta.txplant;
  std::error_code erro;
  // The author's template is used only when it is an existing regular file; otherwise the
  // program's own template under tpl is used.
  const fs::path arquivo = !txplant.empty() && fs::is_regular_file(txplant, erro)
                               ? fs::path(txplant)
                               : tpl / d.nomeplantilla;
  const std::optional<std::string> lido = lerarquivo(arquivo);
  if (!lido) {
    // An empty page would look like a published book that shows nothing.
    vista.avisar(AvisoPublicar::plantilla,
                 "Error carga plantilla HTML (" + cartafoles.dirprograma + ")");
    return false;
  }
  // Line ends become CR LF before the block is searched, so the block and the rest share one form.
  std::string texto = conCRLF(*lido);

  // The block is cut out where it stands, before the book's texts go in,
  // so that a placeholder inside it cannot stop it from being found.
  std::string bloque;
  const size_t inicio = texto.find("{{paxinas}}");
  const size_t fin = texto.find("{{endpaxinas}}");
  if (inicio != std::string::npos && fin != std::string::npos) {
    // The block comes back trimmed. Its trimmed text is found again from the start marker and
    // erased, leaving both markers in place with any blanks around the block.
    bloque = extraerTexto(texto, "{{paxinas}}", "{{endpaxinas}}");
    if (!bloque.empty()) {
      const size_t posicion = texto.find(bloque, inicio);
      texto.erase(posicion, bloque.size());
    }
  }
  std::string paxinas;
  // One copy is made per entry of datos: page s gets panel number s and page number s+1, so the
  // first page is panel 0, page 1. A page with no entry in htmls gets empty HTML, and letter case
  // is ignored in the block.
  for (size_t s = 0; s < t.datos.size(); ++s) {
    const std::string numpanel = std::to_string(s), numpaxina = std::to_string(s + 1);
    paxinas += substituirmarcadores(bloque, {{"[[numpanel]]", numpanel},
                                             {"[[numpaxina]]", numpaxina},
                                             {"[[datpanel]]", t.datos[s]},
                                             {"[[htmlpanel]]", s < t.htmls.size() ? t.htmls[s] : ""}}) +
               "\n";
  }
  const std::string scorm =
      d.scorm ? "<script type=\"text/javascript\" src=\"scormqob.js\"></script>" : "";
  const std::string tags = escapahtml(t.tags), titulo = escapahtml(t.titulo),
                    subtitulo = escapahtml(t.subtitulo);
  // The start marker is erased and the pages go where the end marker stood. confqob and menu go in
  // unescaped, as JSON and HTML already built.
  texto = substituirmarcadores(texto, {{"[[tags]]", tags},
                                       {"[[titulo]]", titulo},
                                       {"[[subtitulo]]", subtitulo},
                                       {"[[scorm]]", scorm},
                                       {"[[confqob]]", t.confqob},
                                       {"[[menu]]", t.menu},
                                       {"{{paxinas}}", ""},
                                       {"{{endpaxinas}}", paxinas}});

  // conCRLF runs again because inserted texts may carry LF line ends; motivo keeps the system's
  // reason for the caller.
  if (!substituirarquivo(destino / d.paxina, textoxml(conCRLF(texto)), motivo)) {
    vista.avisar(AvisoPublicar::erroHtml, (destino / d.paxina).string(), motivo);
    return false;
  }
  const fs::path scqob = destino / kCartafolReprodutor;
  const fs::path fonte =
      (d.cartafolplantilla.empty() ? tpl : fs::path(d.cartafolplantilla)) / kCartafolReprodutor;
  // A folder that cannot be made a real folder, or any file left uncopied, ends the export.
  if (!cartafolpropio(scqob) || !copiarcartafol(fonte.string(), scqob.string()).empty()) {
    vista.avisar(AvisoPublicar::plantilla, "Error copiar scqob en" + d.destino);
    return false;
  }
  if (d.zip) {
    // Only a failure to add the page ends the export here.
    if (!d.zip->engadirarquivo((destino / d.paxina).string(), d.paxina)) {
      vista.avisar(AvisoPublicar::plantilla, "Error crear ZIP en" + d.destino);
      return false;
    }
    copiacartafolenzip(*d.zip, (tpl / kCartafolReprodutor).string(), std::string(kCartafolReprodutor));
  }
  return true;
}

}  // namespace tovaru
