// The XML reader's document: it parses a whole text in one pass into a tree
// of TXMLNode or, on the first error, empties itself and raises EXMLException.
// It knows no DTD, no namespaces and no character sets: it works on the bytes
// as they are (the book reader converts the text to UTF-8 before).
#pragma once

#include <cstddef>
#include <string>

#include "xml/xml_nodo.h"

namespace tovaru {

// The XML declaration; all three fields are empty when the text has none.
class TXMLDeclaration {
 public:
  const std::string& Version() const { return version_; }
  const std::string& Encoding() const { return encoding_; }
  const std::string& Standalone() const { return standalone_; }
  // Checked setters, each raising EXMLException with its own message: the
  // version must be "1.0"; the encoding a letter then letters, digits, "-",
  // "." or "_"; standalone "yes" or "no". The last two also set version 1.0.
  void SetVersion(const std::string& text);
  void SetEncoding(const std::string& text);
  void SetStandalone(const std::string& text);
  void Clear();

 private:
  std::string version_;
  std::string encoding_;
  std::string standalone_;
};

class TXMLDoc {
 public:
  // Elements nested deeper than this raise instead of exhausting the stack.
  static constexpr int kMaxNesting = 1000;
  // The most nodes and attributes one parse makes, each some 200 bytes: a
  // text of more raises EXMLExceso instead of exhausting the memory. What
  // CDATA sections and texts hold makes no node, whatever it is.
  static constexpr std::size_t kMaxNodos = 500'000;

  TXMLDoc() = default;
  TXMLDoc(const TXMLDoc&) = delete;
  TXMLDoc& operator=(const TXMLDoc&) = delete;

  // Parses text into a fresh tree. Setting the empty text changes nothing: the
  // tree of an earlier parse stays. On error the document is left empty and
  // EXMLException carries the message.
  void SetXML(const std::string& text);
  // Frees the whole tree and empties the declaration.
  void Clear();

  const TXMLDeclaration& Declaration() const { return declaration_; }
  // Top level in text order: processing instructions, comments and the one
  // root element.
  const TXMLNodes& Nodes() const { return nodes_; }

 private:
  TXMLDeclaration declaration_;
  TXMLNodes nodes_;
};

}  // namespace tovaru
