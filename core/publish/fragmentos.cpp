/*
 * Builds the HTML of the page types that carry their own layout (2, 15 and 38) and the media tags
 * inside it. `tipomedio` chooses the tag from the file extension. `numero` and `cor` keep only
 * well-formed numbers and colours in style attributes, and names and alt texts pass through
 * `escapahtml`. Page texts are not placed in the markup: `HtmlPaxina::caixa` stores each one and
 * the markup carries its index in `data-texto`. `htmljson` then packs the markup and that text
 * list into JSON. Other types get empty markup.
 */
#include "publish/fragmentos.h"

#include <cctype>

#include "publish/json.h"
#include "publish/plantilla.h"
#include "publish/nomes.h"
#include "text/arquivos.h"
#include "text/numeros.h"

namespace tovaru {

namespace {

enum class Medio { ningun, imaxe, video, flash };

// Takes the extension after the last dot of the simple name, in lower case: "Foto.JPEG" is a
// picture. A name without a dot, or with an extension not listed, gives `ningun`, for which both
// media builders return "".
Medio tipomedio(const std::string& nome) {
  const std::string_view nomeficheiro = nomesimple(nome);
  const size_t punto = nomeficheiro.rfind('.');
  if (punto == std::string::npos) return Medio::ningun;
  const std::string ext = minusculas(nomeficheiro.substr(punto + 1));
  // ".jpeg" is the same picture format as ".jpg"; the galleries take both.
  if (ext == "gif" || ext == "jpg" || ext == "jpeg" || ext == "png") return Medio::imaxe;
  if (ext == "webm" || ext == "mp4" || ext == "flv" || ext == "ogg" || ext == "ogv")
    return Medio::video;
  if (ext == "swf") return Medio::flash;
  return Medio::ningun;
}

// A position or size as the style takes it: a whole or decimal number, or
// nothing, so that no column can break out of the style attribute.
std::string numero(std::string_view texto) {
  // One leading minus, digits, and optionally a dot followed by digits; anything left over rejects
  // the whole value. "-12.5" is kept, while "12.", ".5", "-" and "12px" give "".
  size_t i = texto.starts_with('-') ? 1 : 0;
  const size_t inicio = i;
  while (i < texto.size() && std::isdigit(static_cast<unsigned char>(texto[i]))) ++i;
  if (i == inicio) return "";
  if (i < texto.size() && texto[i] == '.') {
    const size_t decimais = ++i;
    while (i < texto.size() && std::isdigit(static_cast<unsigned char>(texto[i]))) ++i;
    if (i == decimais) return "";
  }
  return i == texto.size() ? std::string(texto) : "";
}

// A colour as the style takes it after "#": three or six hexadecimal
// digits, or nothing.
std::string cor(std::string_view texto) {
  // "fa0" and "FFaa00" are kept; "#fa0" is rejected because it has four characters.
  if (texto.size() != 3 && texto.size() != 6) return "";
  for (char c : texto)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return "";
  return std::string(texto);
}

// The style attribute with the offsets that are set, always closed.
std::string posicion(const std::string& nx, const std::string& ny) {
  // Each offset is dropped on its own when it is not a number: nx "10", ny "x" gives
  // style="left:10px ;". When both are dropped, no attribute is written.
  const std::string estilo = addmas(numero(nx), "left:", "px ;") + addmas(numero(ny), "top:", "px ;");
  return addmas(estilo, "style=\"", "\"");
}

std::string titulo(const std::string& alttext) {
  // An empty alt text writes no title attribute.
  return addmas(escapahtml(alttext), "title=\"", "\"");
}

std::string flash(const std::string& inicio, const std::string& enderezo, const std::string& nx,
                  const std::string& ny, const std::string& cla) {
  // inicio is the only difference between the two callers: the page-level one starts with a space.
  return inicio + cla + "-sw\" " + posicion(nx, ny) + "> " + " <object data=\"" + enderezo +
         "\" type=\"application/x-shockwave-flash\" width=\"100%\" height=\"100%\">" +
         "<embed src=\"" + enderezo +
         "\" type=\"application/x-shockwave-flash\" width=\"100%\" height=\"100%\"/>" +
         "</object></div>";
}

const char* kVideo = "<video width=\"100%\" height=\"100%\" controls  src=\"";

// The address of a medium as the attribute value it stands in: the name's
// "&", quotes and "<" escaped, so that the browser reads back the name
// itself ("sol&para.png" is not read as "sol¶.png", and a quote ends nothing).
// The player makes it the address of the file, "#", "?" and "%" included.
std::string enderezoatributo(const std::string& nome, const Enderezos& ddrec) {
  // The address is escaped after `Enderezos` has made it.
  return escapahtml(ddrec(nome));
}

}  // namespace

std::string addmas(const std::string& texto, const std::string& pref, const std::string& post) {
  // An empty value drops its prefix and suffix together, which lets optional attributes and style
  // parts vanish cleanly.
  return texto.empty() ? "" : pref + texto + post;
}

std::string creacontidocl(const std::string& nome, const std::string& alttext,
                          const std::string& nx, const std::string& ny, const Enderezos& ddrec,
                          const std::string& cla) {
  const std::string enderezo = enderezoatributo(nome, ddrec);
  // Tag for a medium placed inside a container: pictures and video carry no position, and only the
  // Flash block uses nx and ny.
  switch (tipomedio(nome)) {
    case Medio::imaxe:
      return "<img src=\"" + enderezo + "\" class=\"" + cla + "-im\" " + titulo(alttext) + ">";
    case Medio::video:
      return kVideo + enderezo + "\" class=\"" + cla + "-im\" >" + escapahtml(alttext) + "</video>";
    case Medio::flash:
      return flash("<div class=\"", enderezo, nx, ny, cla);
    case Medio::ningun:
      break;
  }
  return "";
}

std::string creacontidohtml(const std::string& nome, const std::string& alttext,
                            const std::string& nx, const std::string& ny, const Enderezos& ddrec,
                            const std::string& cla) {
  const std::string enderezo = enderezoatributo(nome, ddrec);
  // Wraps each medium in a div positioned by nx and ny.
  switch (tipomedio(nome)) {
    case Medio::imaxe:
      return " <div class=\"" + cla + "-im\" " + posicion(nx, ny) + "><img src=\"" + enderezo +
             "\" " + titulo(alttext) + "></div>";
    case Medio::video:
      return " <div class=\"" + cla + "-vi\" " + posicion(nx, ny) + ">" + kVideo + enderezo +
             "\">" + escapahtml(alttext) + "</video></div>";
    case Medio::flash:
      return flash(" <div class=\"", enderezo, nx, ny, cla);
    case Medio::ningun:
      break;
  }
  return "";
}

std::string HtmlPaxina::caixa(const std::string& texto) {
  // An empty text stores nothing and adds no attribute. The index is the text's 0-based position
  // in `textos`, so the third stored text gets `data-texto="2"`.
  if (texto.empty()) return "";
  textos.push_back(texto);
  return " data-texto=\"" + std::to_string(textos.size() - 1) + "\"";
}

std::string htmljson(const HtmlPaxina& html) {
  // A page without markup gives a plain JSON empty string rather than an object.
  if (html.marcado.empty()) return textojson({"", false});
  std::string textos;
  for (const std::string& texto : html.textos)
    textos += (textos.empty() ? "" : ",") + textojson({texto, false});
  return "{\"html\":" + textojson({html.marcado, false}) + ",\"textos\":[" + textos + "]}";
}

std::string crearplantilla(HtmlPaxina& html, const std::string& ptexto, const std::string& pmedia,
                           const std::string& palt, const std::string& pforma,
                           const Enderezos& pdrecu) {
  // No medium gives a text box alone, and no text gives the medium alone; only with both does the
  // shape matter.
  if (pmedia.empty()) return "<div class=\"clplan-z5t\"" + html.caixa(ptexto) + " ></div>";
  const std::string media = creacontidocl(pmedia, palt, "", "", pdrecu, "clplan");
  if (ptexto.empty()) return "<div class=\"clplan-z5m\" >" + media + "</div>";
  // The editor always stores a shape 0..3; anything else is taken as shape 0.
  const std::string n = std::to_string(enteiroEntre(pforma, 0, 3).value_or(0) + 1);
  // Only shape "3" puts the text box before the medium.
  const bool textoprimeiro = pforma == "3";
  const std::string texto = "<div class=\"clplan-z" + n + "t\"" + html.caixa(ptexto) +
                            (textoprimeiro ? " >" : ">") + "</div>";
  const std::string medio = "<div class=\"clplan-z" + n + "m\">" + media + "</div>";
  return textoprimeiro ? texto + medio : medio + texto;
}

HtmlPaxina fragmentopaxina(int tipo, const paxina& copia, const paxina& modelo,
                           const std::array<std::string, kTextos + 1>& textos,
                           const Enderezos& enderezos) {
  // The replaced copy decides which parts are set and feeds the style values. Names and alt texts
  // come from the model, so `Enderezos` and `escapahtml` see the author's raw values.
  const auto& c = copia;
  HtmlPaxina html;
  switch (tipo) {
    case 2: {
      std::string corpo;
      if (!c[14].empty())
        corpo += creacontidohtml(modelo[14], modelo[33], c[28], c[29], enderezos, "cltexto");
      if (!textos[1].empty()) {
        // Each style part is dropped when its column fails `numero` or `cor`; the background only
        // applies when column 30 is "1".
        corpo += "<div class=\"cltexto-tx\" style=\"position:absolute;" +
                 addmas(numero(c[8]), "left:", "px ;") + addmas(numero(c[9]), "top:", "px ;") +
                 addmas(numero(c[10]), "height:", "px ;") +
                 (c[30] == "1" ? addmas(cor(c[18]), "background-color:#", " ;") : "") +
                 addmas(cor(c[19]), "color:#", " ;") + "\"" + html.caixa(textos[1]) + "></div>";
      }
      html.marcado = " <div class=\"cltexto-b\">" + corpo + "</div>";
      break;
    }
    case 15: {
      html.marcado = "<div  class=\"clmenu-base\"><ul class=\"clmenu-tab\">";
      for (int j = 1; j <= 6; ++j) {
        // A tab is only made when its caption column 6+j is set. Its content is text j plus the
        // medium in column 21+j, when that column is set.
        if (c[6 + j].empty()) continue;
        html.marcado += "<li>  <a href=\"javascript:;\" class=\"clmenu-bottab\">" +
                        escapahtml(modelo[6 + j]) + "</a>" + "<div class=\"clmenu-contenttab\"" +
                        html.caixa(brhtm(textos[j])) + ">";
        if (!c[21 + j].empty())
          html.marcado += creacontidohtml(modelo[21 + j], "", "", "", enderezos, "clmenu");
        html.marcado += "</div></li>";
      }
      html.marcado += "</ul></div>";
      break;
    }
    case 38:
      // The page's first text and its column-14 medium go into the shared template, using column
      // 33 as the alt text and column 8 as the shape.
      html.marcado = " <div class=\"clplan-b\">" +
                     crearplantilla(html, textos[1], modelo[14], modelo[33], c[8], enderezos) +
                     "</div>";
      break;
    default:
      break;
  }
  return html;
}

}  // namespace tovaru
