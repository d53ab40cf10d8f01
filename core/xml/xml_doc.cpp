/*
 * Checks and stores the declaration's fields, and runs one whole parse through lerxml into the
 * document's tree and declaration, leaving both empty when it fails.
 */
#include "xml/xml_doc.h"

#include "xml/xml_lector.h"
#include "xml/xml_mensaxes.h"

namespace tovaru {
namespace {

bool esletra(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// "utf-8" passes; "8bit" fails at its first byte.
bool escodificacion(const std::string& texto) {
  if (texto.empty() || !esletra(texto.front())) return false;
  for (char c : texto)
    if (!esletra(c) && !(c >= '0' && c <= '9') && c != '-' && c != '.' && c != '_') return false;
  return true;
}

}  // namespace

void TXMLDeclaration::SetVersion(const std::string& text) {
  // An unchanged value returns before the check, so repeating the current value, even the empty
  // one, never throws.
  if (text == version_) return;
  if (text != "1.0") throw EXMLException(std::string(mensaxesxml::sdeclverunknown));
  version_ = text;
}

void TXMLDeclaration::SetEncoding(const std::string& text) {
  if (text == encoding_) return;
  if (!escodificacion(text)) throw EXMLException(std::string(mensaxesxml::sdeclencwrong));
  encoding_ = text;
  // A declaration that holds an encoding also always holds a version.
  version_ = "1.0";
}

void TXMLDeclaration::SetStandalone(const std::string& text) {
  if (text == standalone_) return;
  if (text != "yes" && text != "no") throw EXMLException(std::string(mensaxesxml::sdeclsdwrong));
  standalone_ = text;
  version_ = "1.0";
}

void TXMLDeclaration::Clear() {
  version_.clear();
  encoding_.clear();
  standalone_.clear();
}

void TXMLDoc::SetXML(const std::string& text) {
  if (text.empty()) return;
  // Clearing first gives lerxml an empty tree to fill.
  Clear();
  try {
    lerxml(text, declaration_, nodes_);
  } catch (...) {
    // The partial tree is dropped before the same exception is raised again.
    Clear();
    throw;
  }
}

void TXMLDoc::Clear() {
  nodes_.Clear();
  declaration_.Clear();
}

}  // namespace tovaru
