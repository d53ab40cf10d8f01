/*
 * Scans an HTML text once, turning each "<br>" into a line feed and dropping every other CR or LF,
 * including one line end right after a "<br>".
 */
#include "richtext/memo_html.h"

namespace tovaru {

std::string memodehtml(std::string_view html) {
  constexpr std::string_view kQuebra = "<br>";
  std::string memo;
  for (std::size_t i = 0; i < html.size();) {
    if (html.substr(i, kQuebra.size()) == kQuebra) {
      memo += '\n';
      i += kQuebra.size();
      // Trace: "a<br>\r\nb" gives "a\nb", with no blank line.
      if (html.substr(i, 2) == "\r\n")
        i += 2;
      else if (i < html.size() && (html[i] == '\n' || html[i] == '\r'))
        ++i;
    } else {
      if (html[i] != '\r' && html[i] != '\n') memo += html[i];
      ++i;
    }
  }
  return memo;
}

}  // namespace tovaru
