// Where the HTML5 page finds a media file: beside it in the published
// resource folder, or where it lies on disk when the book is previewed.
#pragma once

#include <string>
#include <string_view>

#include "publish/nomes.h"

namespace tovaru {

struct Enderezos {
  bool exportando = true;                  // 1 publishing, 0 preview
  std::string recursos;                    // published resource folder name
  const NomesPublicados* nomes = nullptr;  // published names, when publishing

  // preparaexportarjs: empty for an empty name; publishing: a web address
  // unchanged, else the published name after "recursos/";
  // preview: a "file://" address of the file where it lies. As the player
  // reads it back as written (comoescrito).
  std::string operator()(std::string_view nome) const;

  // The address of a medium a page column names, as the page's JSON
  // carries it: with the replacements every page column gets ("'" as
  // "&#39;" ...), like the column's other texts.
  std::string columna(std::string_view nome) const;

  // The bare file name a settings member names a file by (attachments, bar
  // image, skins): the published name when publishing, so that it is the
  // name of the copy; in a preview the file's address where it lies. As the
  // player reads it back.
  std::string nomesolto(std::string_view nome) const;

  // Whether the page lists an attachment: one the publication wrote, or in
  // a preview (or without the publication's names) a file where it lies.
  bool listado(std::string_view nome) const;

 private:
  // The address itself, before the player's replacements.
  std::string cru(std::string_view nome) const;
};

}  // namespace tovaru
