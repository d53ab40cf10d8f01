// The one-pass parse behind TXMLDoc::SetXML.
#pragma once

#include <string_view>

#include "xml/xml_doc.h"

namespace tovaru {

// Parses texto into the empty declaration and top-level list given; raises
// EXMLException on the first error, leaving whatever was read so far for the
// caller to clear.
void lerxml(std::string_view texto, TXMLDeclaration& declaracion, TXMLNodes& nodos);

}  // namespace tovaru
