// The interface language: the start-up choice, the author's choice kept in
// tovaru.cfg, the optional caption file lingua.lng, and applying a language
// to the caption table.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "languages/taboa_idiomas.h"
#include "languages/textos_idioma.h"

namespace tovaru {

// Language index (0..11) for the two-letter code of the user's locale;
// Spanish for any code no language claims.
int idiomasistema(std::string_view codigolocale);

// Folder of the per-user settings: $XDG_CONFIG_HOME/tovaru, else
// ~/.config/tovaru.
std::filesystem::path cartafolconfiguracion();

// Where the author's language choice is kept: tovaru.cfg in that folder.
std::filesystem::path arquivoconfiguracion();

class Idiomas {
 public:
  // `idioma` is where the player-language number lives (the book model's
  // `idioma`); `configuracion` is the path of tovaru.cfg and `dirprograma`
  // the data folder that may hold lingua.lng.
  Idiomas(int& idioma, std::filesystem::path configuracion, std::filesystem::path dirprograma);

  // Called at the end of every application, once the caption table holds the
  // new texts: the window rebuilds its palette and puts its captions.
  std::function<void()> cambiartextos;

  // Start-up: tovaru.cfg if it can be read, else lingua.lng if it can be
  // read, else the language of the locale.
  void iniciaidioma(std::string_view codigolocale);
  // Applies the language whose code the file holds; Spanish for anything else.
  void cargarconfig(const std::filesystem::path& arquivo);
  // Entries 0..218 from lines 2..220 of the file; no language is selected.
  void cargarlingua(const std::filesystem::path& arquivo);
  // The author's choice: remembers its code in tovaru.cfg and applies it.
  void gardaridioma(int indiceidioma);
  // Applies language `indiceidioma`; any other number only re-applies what
  // the caption table holds.
  void ponidioma(int indiceidioma);

  const TextosIdioma& textosidioma() const { return textosidioma_; }
  const std::string& texto(int n) const { return textosidioma_.at(n); }
  // The language shown as selected in the language list and the menu.
  int indiceidioma() const { return indiceidioma_; }
  int idioma() const { return idioma_; }

  const std::filesystem::path& configuracion() const { return configuracion_; }
  std::filesystem::path lingua() const { return dirprograma_ / "lingua.lng"; }

 private:
  int& idioma_;
  std::filesystem::path configuracion_;
  std::filesystem::path dirprograma_;
  TextosIdioma textosidioma_;
  int indiceidioma_ = 0;
};

}  // namespace tovaru
