// Page texts between the memo form the author types and the HTML form the
// viewers show. The link code "[[target][text]]" and the image code
// "{{source}}" become an anchor and an img element in one exact form, and only
// that form goes back to codes.
#pragma once

#include <string>
#include <string_view>

namespace tovaru {

// Every "<br>" (exactly so) becomes a line feed.
std::string cambiaramemo(std::string_view texto);

// Wraps texto in <font size="12"> unless it already holds "size" anywhere,
// then turns every line feed into "<br>".
std::string cambiarcaracteres(std::string_view texto);

// The link and image codes turned into HTML.
std::string cambiarcodigos(std::string_view texto);

// The HTML written by cambiarcodigos turned back into the codes.
std::string ponercodigos(std::string_view texto);

// The codes of a link and a picture whose address comes from elsewhere: a
// double quote, bracket or brace in it, which would end the code or the
// attribute it becomes, is written as its percent escape. A link is its
// opening, its text and kPecharLiga.
std::string abrirliga(std::string_view enderezo);
inline constexpr std::string_view kPecharLiga = "]]";
std::string codigoimaxe(std::string_view fonte);

}  // namespace tovaru
