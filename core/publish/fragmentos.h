// The HTML the HTML5 page shows for the image-and-text, menu and template
// pages, and the media elements inside it. The class names are the contract
// with the player's style sheet.
#pragma once

#include <array>
#include <string>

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

// The body of a template page: text, media or both in the shape pforma.
std::string crearplantilla(const std::string& ptexto, const std::string& pmedia,
                           const std::string& palt, const std::string& pforma,
                           const Enderezos& pdrecu);

// The fragment of a page of type tipo; "" for types without one. copia is
// the export's working copy of the page, modelo the page as stored (for the
// media paths) and textos its texts as stored.
std::string fragmentopaxina(int tipo, const paxina& copia, const paxina& modelo,
                            const std::array<std::string, kTextos + 1>& textos,
                            const Enderezos& enderezos);

}  // namespace tovaru
