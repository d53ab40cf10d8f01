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

}  // namespace tovaru
