// The JSON object of one page of the HTML5 page: its common keys, then the
// keys of its type.
#pragma once

#include <array>
#include <string>

#include "book/libro.h"
#include "publish/enderezos.h"

namespace tovaru {

// A page as the HTML5 export reads it: a working copy of its columns and
// texts with the player's replacements, and its media as page addresses.
// None of them holds a "|" of its own (contidojs), so that the "||" the
// export puts between the parts of a value is all the player splits at.
class PaxinaExportada {
 public:
  PaxinaExportada(const paxina& modelo, const std::array<std::string, kTextos + 1>& textos,
                  const Enderezos& enderezos);

  const std::string& c(int columna) const { return copia_[columna]; }
  const paxina& columnas() const { return copia_; }
  const std::string& texto(int n) const { return textos_[n]; }
  // The column as a media address, with the player's replacements.
  std::string pj(int columna) const;
  bool set(int columna) const { return !copia_[columna].empty(); }
  bool e(int columna, const char* valor) const { return copia_[columna] == valor; }

 private:
  const paxina& modelo_;
  const Enderezos& enderezos_;
  paxina copia_;
  std::array<std::string, kTextos + 1> textos_;
};

// creadat of page number id of type tipo (1..51).
std::string datospaxina(int id, int tipo, const PaxinaExportada& p);

}  // namespace tovaru
