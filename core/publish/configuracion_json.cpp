/*
 * Builds the book's settings as one JSON object text, and its side menu as an HTML list. Membros
 * gathers members in the order they are added. configuracionjson writes most settings only when
 * set, passing paths through the Enderezos call. It also writes some defaults back into the book's
 * Config, so later calls see them. menuhtml escapes each link for a quoted script string and then
 * for HTML.
 */
#include "publish/configuracion_json.h"

#include "publish/json.h"
#include "publish/nomes.h"
#include "publish/plantilla.h"
#include "text/arquivos.h"
#include "text/texto.h"
#include "text/web.h"

namespace tovaru {

namespace {

// These codes are indexed by libro.idioma; an index outside 0..7 falls back to the first.
constexpr const char* kIdiomas[] = {"ESP", "GAL", "CAT", "EUS", "POR", "ENG", "AST", "VAL"};

class Membros {
 public:
  // The first member opens the brace and each later one is preceded by a comma.
  void engadir(const std::string& clave, const ValorJson& valor) {
    texto_ += (texto_.empty() ? "{" : ",") + textojson({clave, false}) + ":" + textojson(valor);
  }
  void engadir(const std::string& clave, const std::string& valor) {
    engadir(clave, ValorJson{valor, false});
  }
  std::string texto() const { return texto_ + "}"; }

 private:
  std::string texto_;
};

// The attachments the page lists (Enderezos::listado), by their published
// names.
std::string adxuntoslistados(const Config& config, const Enderezos& enderezos) {
  std::string texto;
  for (const std::string& adxunto : config.adxuntos) {
    // Attachments that listado refuses are left out, and the rest are joined by commas into one
    // string, not an array.
    if (!enderezos.listado(adxunto)) continue;
    texto += (texto.empty() ? "" : ",") + enderezos.nomesolto(adxunto);
  }
  return texto;
}

// texto inside a single-quoted script string.
std::string cadeajs(std::string_view texto) {
  std::string saida;
  for (char c : texto) {
    // A backslash or single quote gets a backslash before it. CR and LF are dropped rather than
    // escaped.
    if (c == '\\' || c == '\'') saida += '\\';
    if (c == '\r' || c == '\n') continue;
    saida += c;
  }
  return saida;
}

}  // namespace

std::string configuracionjson(Libro& libro, const Enderezos& pj) {
  Config& c = libro.config;
  const Exporta& e = libro.exporta;
  Membros m;
  m.engadir("version", "5.6");
  // The current page goes in only when not exporting.
  if (!pj.exportando) m.engadir("npax", std::to_string(libro.paxactual));
  if (!c.txtag.empty()) m.engadir("tag", contidojs(c.txtag));
  if (!e.nalmacen.empty()) m.engadir("recursos", comoescrito(e.nalmacen));
  const bool idiomavalido = libro.idioma >= 0 && libro.idioma < 8;
  m.engadir("idioma", kIdiomas[idiomavalido ? libro.idioma : 0]);
  m.engadir("licencia", contidojs(c.txtlicencia));
  if (const std::string adxuntos = adxuntoslistados(c, pj); !adxuntos.empty())
    m.engadir("adxuntos", adxuntos);
  if (!c.tipolibro.empty()) m.engadir("modo", c.tipolibro);
  if (!c.corfondo.empty()) m.engadir("corfondo", c.corfondo);
  // The band and bar colours count only while their checkboxes are on.
  if (c.chbanda && !c.corbanda.empty()) m.engadir("corbanda", c.corbanda);
  if (c.chbarra && !c.cornavega.empty()) m.engadir("cornavega", c.cornavega);
  if (!c.cormensaxes.empty()) m.engadir("cormensaxes", c.cormensaxes);
  if (!c.cortexto.empty()) m.engadir("cortexto", c.cortexto);
  if (!c.txttitulo.empty()) m.engadir("titulo", contidojs(c.txttitulo));
  if (!c.txtsub.empty()) m.engadir("subtitulo", contidojs(c.txtsub));
  if (!c.txtautor.empty()) m.engadir("autor", contidojs(c.txtautor));
  if (!c.txtiden.empty()) m.engadir("iden", contidojs(c.txtiden));
  if (!c.logo.empty()) {
    m.engadir("logo", pj(c.logo));
    if (!c.saltologo.empty()) m.engadir("lnklogo", comoescrito(c.saltologo));
  }
  if (!c.imaxefondo.empty()) {
    Membros fondo;
    fondo.engadir("nome", pj(c.imaxefondo));
    fondo.engadir("posy", numeroenteiro(c.fondoy));
    fondo.engadir("posx", numeroenteiro(c.fondox));
    // The nested object's finished text is passed with the flag true, as the menu array is below.
    fondo.engadir("trans", c.trpf);
    fondo.engadir("repeat", "0");
    m.engadir("imaxefondo", ValorJson{fondo.texto(), true});
  }
  if (!c.imbarra.empty()) m.engadir("imbarra", pj.nomesolto(c.imbarra));
  if (!c.aspectosup.empty()) m.engadir("aspectosup", pj.nomesolto(c.aspectosup));
  if (!c.aspectoinf.empty()) m.engadir("aspectoinf", pj.nomesolto(c.aspectoinf));
  // c.axuda is filled from txtaxuda when empty. A web address goes as written; otherwise pj gets
  // c.axuda when it holds a separator, else txtaxuda.
  if (const std::string& axuda = c.txtaxuda; !axuda.empty()) {
    if (c.axuda.empty()) c.axuda = axuda;
    if (esenderezoweb(axuda))
      m.engadir("axuda", comoescrito(axuda));
    else if (c.axuda.find_first_of("/\\") != std::string::npos)
      m.engadir("axuda", pj(c.axuda));
    else
      m.engadir("axuda", pj(axuda));
  }
  if (c.desordenpax) m.engadir("desordenar", "1");
  // The volume defaults to 1. For example, "s.mp3" at volume 0.5 with repeat gives pj's path then
  // "||0.5||1".
  if (!c.sonido.empty())
    m.engadir("sonido", pj(c.sonido) + "||" + (c.sonvol.empty() ? "1" : c.sonvol) +
                            (c.chkrepiteson ? "||1" : ""));
  // A checked message with no text gets a default, which is written back to the config.
  if (c.chkben && c.txtben.empty()) c.txtben = "CORRECTO";
  if (c.chkmal && c.txtmal.empty()) c.txtmal = "INCORRECTO";
  if (!c.txtben.empty()) m.engadir("ben", contidojs(c.txtben));
  if (!c.txtmal.empty()) m.engadir("mal", contidojs(c.txtmal));
  if (!c.sonben.empty()) m.engadir("sonben", pj(c.sonben));
  if (!c.sonmal.empty()) m.engadir("sonmal", pj(c.sonmal));
  if (!c.txcaracter.empty()) m.engadir("caracteres", contidojs(c.txcaracter));
  // Horizontal wins when both are set; with neither, modomenu is left out.
  if (c.chhorizontal)
    m.engadir("modomenu", "1");
  else if (c.chdereita)
    m.engadir("modomenu", "2");
  // The menu is written only when its first label is set. Later empty labels are skipped, and each
  // entry is one string "label||link".
  if (!c.txmenu[0].empty()) {
    std::string entradas;
    for (int i = 0; i < kLigasMenu; ++i) {
      if (c.txmenu[i].empty()) continue;
      entradas += (entradas.empty() ? "" : ",") +
                  textojson({contidojs(c.txmenu[i]) + "||" + contidojs(c.txliga[i]), false});
    }
    m.engadir("menu", ValorJson{"[" + entradas + "]", true});
  }
  if (!c.txtenlacefinal.empty()) m.engadir("final", comoescrito(c.txtenlacefinal));
  return m.texto();
}

std::string menuhtml(const Config& c) {
  // A horizontal menu, or an empty first label, gives an empty string.
  if (c.chhorizontal || c.txmenu[0].empty()) return "";
  std::string html = "\r<ul>\r";
  for (int i = 0; i < kLigasMenu; ++i) {
    if (c.txmenu[i].empty()) continue;
    html += "<li><a href=\"javascript:QOB.salto('" +
            escapahtml(cadeajs(comoescrito(c.txliga[i]))) + "')\">" +
            escapahtml(c.txmenu[i]) + "</a></li>\r";
  }
  return html + "</ul>\r";
}

}  // namespace tovaru
