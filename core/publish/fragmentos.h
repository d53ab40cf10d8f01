// The HTML the HTML5 page shows for the image-and-text, menu and template
// pages, and the media elements inside it. The class names are the contract
// with the player's style sheet.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "book/libro.h"
#include "publish/enderezos.h"

namespace tovaru {

// pref + texto + post, or "" for an empty texto.
std::string addmas(const std::string& texto, const std::string& pref, const std::string& post);

// A bare media element with the class cla (image, video or Flash, by the
// extension); "" for any other kind.
std::string creacontidocl(const std::string& nome, const std::string& alttext,
                          const std::string& nx, const std::string& ny, const Enderezos& ddrec,
                          const std::string& cla);

// A media element inside a division positioned at nx, ny.
std::string creacontidohtml(const std::string& nome, const std::string& alttext,
                            const std::string& nx, const std::string& ny, const Enderezos& ddrec,
                            const std::string& cla);

// The HTML of a page as the player receives it. The export's markup holds
// only the box of each teacher's text, marked data-texto="n"; the texts go
// apart, the n-th in textos, and the player reads each on its own and puts
// it at the start of its box. So whatever a text leaves open (a comment, a
// text area, a form) ends with that text, and the tabs, captions and
// pictures that follow it stay.
struct HtmlPaxina {
  std::string marcado;
  std::vector<std::string> textos;

  // The attribute that marks the box of texto, which goes apart; "" for an
  // empty text, whose box stays empty.
  std::string caixa(const std::string& texto);
};

// The page's HTML as the JSON the page block carries:
// {"html":"...","textos":["...",...]}, or "" for a page without HTML.
std::string htmljson(const HtmlPaxina& html);

// The body of a template page: the text's box, media or both in the shape
// pforma; the text goes apart into html.
std::string crearplantilla(HtmlPaxina& html, const std::string& ptexto, const std::string& pmedia,
                           const std::string& palt, const std::string& pforma,
                           const Enderezos& pdrecu);

// The HTML of a page of type tipo; empty for types without one. copia is
// the export's working copy of the page, modelo the page as stored (for the
// media paths) and textos its texts as stored.
HtmlPaxina fragmentopaxina(int tipo, const paxina& copia, const paxina& modelo,
                           const std::array<std::string, kTextos + 1>& textos,
                           const Enderezos& enderezos);

}  // namespace tovaru
