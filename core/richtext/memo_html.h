// The HTML source editor shows a page text as plain lines: each "<br>" is a
// line break there, and each line break it holds becomes "<br>" again
// (cambiarcaracteres). The line ends that the HTML writer puts between its
// tags mean nothing to a browser, nor to the HTML reader, which drops them:
// shown as lines they would come back as breaks, and every visit to the
// source editor would add blank lines to the page.
#pragma once

#include <string>
#include <string_view>

namespace tovaru {

// What the source editor shows of a page text: "<br>" (with a line end
// written right after it) as a line feed, the text's other line ends (CR LF,
// LF or CR) left out.
std::string memodehtml(std::string_view html);

}  // namespace tovaru
