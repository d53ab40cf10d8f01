// The reader's rule table: one rule per element name of the book settings
// and of a page, valid for every page type unless the rule names its types.
// A small interpreter (interprete_lectura.h) applies them; the few effects
// that are more than "this value goes there" are named functions.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "bookfile/estado_lectura.h"

namespace tovaru {

enum class Ambito : std::uint8_t { config, paxina };

// How the element's own value is stored.
enum class Forma : std::uint8_t {
  texto,         // as written
  medio,         // a media path, resolved
  medioseenome,  // resolved when it names a media file, as written otherwise
  cor,           // a colour; an element whose text is no colour is ignored
  marca,         // a check box: "0" unticks, any other text ticks
};

// How an attribute's value is stored.
enum class FormaAtributo : std::uint8_t {
  texto,         // as written, also when empty
  senonbaleiro,  // as written, only when not blank
  medio,         // resolved, only when not empty
  medioseenome,  // resolved when it names a media file, else as written; empty ignored
  cen,           // as written; empty gives "100"
  nomearquivo,   // its file-name part, only when not empty
  marca1,        // "1" ticks the check box
};

// Which slot of a repeated entry the element fills.
enum class Contador : std::uint8_t {
  ningun,  // not repeated
  k,       // the page's counter of repeated elements, increased first
  b,       // the page's button counter, increased first
  propio,  // the number the element carries as its text; the counter when none
};

// Column base + slot of the page row.
struct Columna {
  int base;
};
using CampoTexto = std::string Config::*;
using CampoMarca = bool Config::*;
using Destino = std::variant<std::monostate, Columna, CampoTexto, CampoMarca>;

struct RegraAtributo {
  std::string_view nome;
  Destino destino;
  FormaAtributo forma = FormaAtributo::texto;
};

using Efecto = void (*)(EstadoLectura&, const TXMLNode&);

struct Regra {
  Ambito ambito;
  std::string_view elemento;
  std::vector<int> tipos{};  // the page types it serves; empty: every type
  Contador contador = Contador::ningun;
  Destino valor{};  // where the element's own value goes
  Forma forma = Forma::texto;
  std::vector<RegraAtributo> atributos{};
  Efecto antes = nullptr;    // before the attributes: presets and checks
  Efecto despois = nullptr;  // after the value: texts and other effects
};

// The rule for an element named nome in that scope on a page of type tipo
// (0 for the settings); nullptr when the reader ignores the element.
const Regra* buscarregra(Ambito ambito, std::string_view nome, int tipo);

}  // namespace tovaru
