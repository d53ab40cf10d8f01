// The JSON texts the HTML5 page carries. Values are kept as typed and escaped
// once, when the object is written, so that whatever the author typed (a
// quote, a backslash, a line break) the page's script still parses.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tovaru {

// A JSON value: a string written between double quotes, or a text written
// bare (an array or object already in JSON form).
struct ValorJson {
  std::string texto;
  bool cru = false;
};

// texto as the inside of a JSON string: valid UTF-8 (U+FFFD for a byte that
// is none), double quote, backslash and control characters escaped, and "</script" broken so that the JSON can stand
// inside a script element of the page.
std::string escapajson(std::string_view texto);

// A JSON string with its quotes, or the bare text of a raw value.
std::string textojson(const ValorJson& valor);

// The player splits a value into its parts at every "||", and reads every
// "&#39;" of a part back as "'", every "&#124;" as "|", and every
// "&amp;#39;", "&amp;amp;#124;"... with one "amp;" less. The text with each
// "|" as "&#124;" and each such run it holds itself given one "amp;" more,
// so that the player splits a value only at the "||" the export wrote
// between such texts, and reads back each part as typed.
std::string comoescrito(std::string_view texto);

// The replacements the player relies on in every page column and text: "\"
// becomes "/", "'" becomes "&#39;", "|" becomes "&#124;" (comoescrito) and
// TAB four blanks.
std::string contidojs(std::string_view texto);

// contidojs with the double quote also escaped by a backslash, for texts
// that go into the page's HTML rather than into JSON.
std::string cambiaprop(std::string_view texto);

// Line feeds removed, carriage returns to "<br>".
std::string brhtm(std::string_view texto);

// brhtm, then TAB to four blanks (the quote is escaped with the JSON).
std::string ctrhtm(std::string_view texto);

// An array of the non-empty values, each a JSON string; the empty value when
// none is set.
ValorJson arrtojs(const std::vector<std::string>& valores);

// An array of rows, each a JSON string; "]" as a plain string when there is
// no row, which the player reads as an empty list.
ValorJson filasjs(const std::vector<std::string>& filas);

// The property lists of one page (addprop) and their object (creadat).
class Propiedades {
 public:
  // Adds the pair at the end, or at the front when front; an empty value is
  // not added.
  void addprop(const std::string& clave, const ValorJson& valor, bool front = false);
  void addprop(const std::string& clave, const std::string& valor, bool front = false) {
    addprop(clave, ValorJson{valor, false}, front);
  }

  // {"properties": { "k":"v",...}}
  std::string creadat() const;

 private:
  std::vector<std::pair<std::string, ValorJson>> pares_;
};

}  // namespace tovaru
