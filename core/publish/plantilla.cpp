#include "publish/plantilla.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "publish/nomes.h"
#include "text/linas_texto.h"
#include "text/texto.h"

namespace tovaru {

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> arquivosdebaixo(const std::string& cartafol) {
  std::vector<fs::path> arquivos;
  std::error_code erro;
  for (fs::recursive_directory_iterator i(cartafol, erro), fin; !erro && i != fin;
       i.increment(erro))
    if (i->is_regular_file(erro)) arquivos.push_back(i->path());
  std::sort(arquivos.begin(), arquivos.end());
  return arquivos;
}

bool escribir(const fs::path& arquivo, const std::string& texto) {
  std::ofstream saida(arquivo, std::ios::binary | std::ios::trunc);
  saida << texto;
  saida.close();
  return static_cast<bool>(saida);
}

}  // namespace

std::string extraerTexto(std::string_view texto, std::string_view delim1, std::string_view delim2) {
  const size_t a = texto.find(delim1);
  const size_t b = texto.find(delim2);
  if (a == std::string_view::npos || b == std::string_view::npos || a + delim1.size() > b)
    return "";
  return std::string(recortar(texto.substr(a + delim1.size(), b - a - delim1.size())));
}

std::string cambiasencaso(std::string_view texto, std::string_view esto, std::string_view por) {
  if (esto.empty()) return std::string(texto);
  const std::string baixo = minusculas(texto);
  const std::string buscar = minusculas(esto);
  std::string saida;
  size_t i = 0;
  for (size_t p; (p = baixo.find(buscar, i)) != std::string::npos; i = p + esto.size()) {
    saida.append(texto.substr(i, p - i));
    saida.append(por);
  }
  saida.append(texto.substr(i));
  return saida;
}

std::string conCRLF(std::string_view texto) {
  std::string saida;
  for (const std::string& lina : partirlinas(texto)) saida += lina + "\r\n";
  return saida;
}

std::vector<std::string> copiarcartafol(const std::string& desde, const std::string& ata) {
  std::vector<std::string> fallidos;
  for (const fs::path& arquivo : arquivosdebaixo(desde)) {
    std::error_code erro;
    fs::copy_file(arquivo, fs::path(ata) / arquivo.filename(), fs::copy_options::overwrite_existing,
                  erro);
    if (erro) fallidos.push_back(arquivo.string());
  }
  return fallidos;
}

void copiacartafolenzip(ArquivoZip& zip, const std::string& cartafol, const std::string& prefixo) {
  for (const fs::path& arquivo : arquivosdebaixo(cartafol))
    zip.engadirarquivo(arquivo.string(), prefixo + "/" + arquivo.filename().string());
}

bool exportarplantilla(const DestinoPlantilla& d, const TextosHtml5& t, const Libro& libro,
                       const Cartafoles& cartafoles, VistaPublicar& vista) {
  const fs::path destino(d.destino);
  const fs::path tpl = fs::path(cartafoles.dirprograma) / "tpl";
  const std::string& txplant = libro.exporta.txplant;
  std::error_code erro;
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
  std::string texto = conCRLF(*lido);

  // The block is cut out where it stands, before the book's texts go in,
  // so that a placeholder inside it cannot stop it from being found.
  std::string bloque;
  const size_t inicio = texto.find("{{paxinas}}");
  const size_t fin = texto.find("{{endpaxinas}}");
  if (inicio != std::string::npos && fin != std::string::npos) {
    bloque = extraerTexto(texto, "{{paxinas}}", "{{endpaxinas}}");
    if (!bloque.empty()) {
      const size_t posicion = texto.find(bloque, inicio);
      texto.erase(posicion, bloque.size());
    }
  }
  texto = cambiasencaso(texto, "[[tags]]", t.tags);
  texto = cambiasencaso(texto, "[[titulo]]", t.titulo);
  texto = cambiasencaso(texto, "[[subtitulo]]", t.subtitulo);
  texto = cambiasencaso(
      texto, "[[scorm]]",
      d.scorm ? "<script type=\"text/javascript\" src=\"scormqob.js\"></script>" : "");
  texto = cambiasencaso(texto, "[[confqob]]", t.confqob);
  texto = cambiasencaso(texto, "[[menu]]", t.menu);

  std::string paxinas;
  for (size_t s = 0; s < t.datos.size(); ++s) {
    std::string u = cambiasencaso(bloque, "[[numpanel]]", std::to_string(s));
    u = cambiasencaso(u, "[[numpaxina]]", std::to_string(s + 1));
    u = cambiasencaso(u, "[[datpanel]]", t.datos[s]);
    u = cambiasencaso(u, "[[htmlpanel]]", s < t.htmls.size() ? t.htmls[s] : "");
    paxinas += u + "\n";
  }
  texto = cambiasencaso(texto, "{{paxinas}}", "");
  texto = cambiasencaso(texto, "{{endpaxinas}}", paxinas);

  if (!escribir(destino / d.paxina, conCRLF(texto))) {
    vista.avisar(AvisoPublicar::plantilla, "Error crear HTML");
    return false;
  }
  const fs::path scqob = destino / "scqob";
  const fs::path fonte =
      (d.cartafolplantilla.empty() ? tpl : fs::path(d.cartafolplantilla)) / "scqob";
  if (!fs::is_directory(scqob, erro)) fs::create_directory(scqob, erro);
  if (erro || !copiarcartafol(fonte.string(), scqob.string()).empty()) {
    vista.avisar(AvisoPublicar::plantilla, "Error copiar scqob en" + d.destino);
    return false;
  }
  if (d.zip) {
    if (!d.zip->engadirarquivo((destino / d.paxina).string(), d.paxina)) {
      vista.avisar(AvisoPublicar::plantilla, "Error crear ZIP en" + d.destino);
      return false;
    }
    copiacartafolenzip(*d.zip, (tpl / "scqob").string(), "scqob");
  }
  return true;
}

}  // namespace tovaru
