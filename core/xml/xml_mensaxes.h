// The messages the XML reader raises, word for word: the book reader keeps
// them as the reason a book could not be read.
#pragma once

#include <string>
#include <string_view>

namespace tovaru::mensaxesxml {

// Raised when the word after "<?xml" and a blank is not version; encoding and then standalone are
// looked for only in that order.
inline constexpr std::string_view sdeclwrong =
    "The xml declaration must have 'version' and 'encoding' and/or 'standalone' in this order.";
inline constexpr std::string_view sdeclverunknown = "Unsupported XML version, must be '1.0'.";
inline constexpr std::string_view sdeclencwrong = "Wrong XML encoding declaration.";
inline constexpr std::string_view sdeclsdwrong =
    "Wrong XML standalone declaration, must be 'yes' or 'no'.";
// Raised for a processing instruction whose target is exactly "xml" anywhere past the start of the
// text; "xml" in any other letter case gets spitargetxml instead.
inline constexpr std::string_view sdeclpos =
    "The xml declaration must be on the first line and first character.";
inline constexpr std::string_view spitargetmissing = "Processing Instruction target name missing.";
inline constexpr std::string_view spitargetxml = "Processing Instruction target name is 'xml'.";
inline constexpr std::string_view spitargetwrong =
    "Processing Instruction target name is not valid.";
inline constexpr std::string_view scommentwrong = "Illegal sequence '--' in comment.";
inline constexpr std::string_view scdatawrong = "Illegal sequence ']]>' in CDATA.";
inline constexpr std::string_view srefmissingend = "Missing reference end ';'.";
inline constexpr std::string_view srefwrong = "Reference name is not valid.";
inline constexpr std::string_view sattrequal = "Missing equal sign for an attribute.";
inline constexpr std::string_view sattrquote = "Missing quote for an attribute's value.";
inline constexpr std::string_view sattrempty = "Attribute's name is empty.";
// Raised when no root element is found, and also when anything other than blanks, a processing
// instruction or a comment stands before or after the root.
inline constexpr std::string_view smainempty = "The main xml document is empty.";
inline constexpr std::string_view swrongname = "Imposible abrir o libro.";
inline constexpr std::string_view sdtd = "DTD not handle in this version.";
// The counts in this text and in snodos are written into the strings; they do not follow
// TXMLDoc::kMaxNesting or TXMLDoc::kMaxNodos.
inline constexpr std::string_view snesting = "Elements are nested more than 1000 levels deep.";
// The reader raises this one as EXMLExceso, so that a caller can tell a document that is too large
// from one with bad syntax.
inline constexpr std::string_view snodos =
    "The document makes more than 500000 nodes and attributes.";

// "Attribute NAME already used."
inline std::string sattrdouble(std::string_view nome) {
  return "Attribute " + std::string(nome) + " already used.";
}

// "End of tag 'OPENING' missing (CLOSING)."
inline std::string smissingendtag(std::string_view apertura, std::string_view peche) {
  // For example, smissingendtag("<a>", "</a>") gives "End of tag '<a>' missing (</a>)."; the
  // reader passes the opening it read and the closing it looked for.
  return "End of tag '" + std::string(apertura) + "' missing (" + std::string(peche) + ").";
}

}  // namespace tovaru::mensaxesxml
