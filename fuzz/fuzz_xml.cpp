// The XML reader on any text: it either builds a tree or raises its one
// exception.
#include <cstddef>
#include <cstdint>
#include <string>

#include "xml/xml_doc.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
  tovaru::TXMLDoc doc;
  try {
    doc.SetXML(std::string(reinterpret_cast<const char*>(datos), tamano));
  } catch (const tovaru::EXMLException&) {
  }
  return 0;
}
