// Files the program carries inside its binary (generated at build time from
// resources/scorm).
#pragma once

#include <string_view>

namespace tovaru {

// The SCORM script "scormqob.js" the archive carries when the data folder
// has no tpl/scorm/scormqob.js.
std::string_view qobscorm();

// The manifest template used when the data folder has no
// tpl/scorm/imsmanifest.xml.
std::string_view qobxml();

}  // namespace tovaru
