/*
 * Checks the exact message each malformed input or rejected setter raises as EXMLException. It
 * also checks the limits on nesting depth and on the total of nodes and attributes. erroDe parses
 * a text in a fresh TXMLDoc and returns the message, or "(no error)". It also checks that a failed
 * parse leaves no nodes and no declaration version. The setter tests build nodes, attribute lists
 * and declarations directly, and show they reject values the parser never produces.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "xml/xml_doc.h"

namespace tovaru {
namespace {

// A fresh document for each call keeps one text's result from depending on an earlier parse.
std::string erroDe(const std::string& texto) {
  TXMLDoc doc;
  try {
    doc.SetXML(texto);
  } catch (const EXMLException& e) {
    EXPECT_EQ(doc.Nodes().Count(), 0) << texto;
    EXPECT_EQ(doc.Declaration().Version(), "") << texto;
    return e.what();
  }
  return "(no error)";
}

TEST(XmlMensaxes, EveryFaultRaisesItsOwnMessage) {
  struct Caso {
    std::string texto, mensaxe;
  };
  const std::string sdeclwrong =
      "The xml declaration must have 'version' and 'encoding' and/or 'standalone' in this order.";
  const std::string srefwrong = "Reference name is not valid.";
  const std::string sattrquote = "Missing quote for an attribute's value.";
  const std::string smainempty = "The main xml document is empty.";
  const std::string swrongname = "Imposible abrir o libro.";
  // Cases run through declaration, processing instructions and comments, references, attributes,
  // document shape, unclosed tags, names and DTD. Some messages cover more than their wording
  // suggests. A second root or text after the root reports an empty document. A reference whose
  // digits are not followed by ";" reports a missing end. A well-ended reference to zero, a
  // surrogate, a value past 0x10FFFF or an upper-case "X" reports an invalid name. A name with
  // non-ASCII bytes reports an unclosed "<".
  for (const auto& [texto, mensaxe] : {
           Caso{"<?xml  version='1.0'?><a/>", sdeclwrong},
           Caso{"<?xml encoding='utf-8'?><a/>", sdeclwrong},
           Caso{"<?xml version='1.1'?><a/>", "Unsupported XML version, must be '1.0'."},
           Caso{"<?xml version='1.0' encoding='8bit'?><a/>", "Wrong XML encoding declaration."},
           Caso{"<?xml version='1.0' encoding='utf 8'?><a/>", "Wrong XML encoding declaration."},
           Caso{"<?xml version='1.0' standalone='si'?><a/>",
                "Wrong XML standalone declaration, must be 'yes' or 'no'."},
           Caso{"<a/><?xml version='1.0'?>",
                "The xml declaration must be on the first line and first character."},
           Caso{"<?xml?><a/>",
                "The xml declaration must be on the first line and first character."},
           Caso{"<? p?><a/>", "Processing Instruction target name missing."},
           Caso{"<a><?XmL p?></a>", "Processing Instruction target name is 'xml'."},
           Caso{"<a><!-- a -- b --></a>", "Illegal sequence '--' in comment."},
           Caso{"<!--a---><a/>", "Illegal sequence '--' in comment."},
           Caso{"<a>&#65 b</a>", "Missing reference end ';'."},
           Caso{"<a>&#x4g;</a>", "Missing reference end ';'."},
           Caso{"<a>&#;</a>", srefwrong},
           Caso{"<a>&#x;</a>", srefwrong},
           Caso{"<a>&#X41;</a>", srefwrong},
           Caso{"<a>&;</a>", srefwrong},
           Caso{"<a>a & b;</a>", srefwrong},
           Caso{"<a>&1a;</a>", srefwrong},
           Caso{"<a>&#0;</a>", srefwrong},
           Caso{"<a>&#x110000;</a>", srefwrong},
           Caso{"<a>&#xD800;</a>", srefwrong},
           Caso{"<a>&#99999999999999999999999;</a>", srefwrong},
           Caso{"<a b></a>", "Missing equal sign for an attribute."},
           Caso{"<?xml version'1.0'?><a/>", "Missing equal sign for an attribute."},
           Caso{"<a b=1/>", sattrquote},
           Caso{"<a b='1/>", sattrquote},
           Caso{"<a b=\"1'/>", sattrquote},
           Caso{"<?xml version='1.0\"?><a/>", sattrquote},
           Caso{"<?xml version=1.0?><a/>", sattrquote},
           Caso{"<a b='1' c='2' b='3'/>", "Attribute b already used."},
           Caso{"<a/><b/>", smainempty},
           Caso{"<a/>x", smainempty},
           Caso{"   ", smainempty},
           Caso{"no xml", smainempty},
           Caso{"<!-- only a comment -->", smainempty},
           Caso{"<a>", "End of tag '<a>' missing (</a>)."},
           Caso{"<a", "End of tag '<' missing (>)."},
           Caso{"<a b='1' ?>", "End of tag '<' missing (>)."},
           Caso{"<a\xC3\xA9></a\xC3\xA9>", "End of tag '<' missing (>)."},
           Caso{"<a><![CDATA[x</a>", "End of tag '<![CDATA[' missing (]]>)."},
           Caso{"<a><!-- x</a>", "End of tag '<!--' missing (-->)."},
           Caso{"<a><?p x</a>", "End of tag '<?' missing (?>)."},
           Caso{"<?xml version='1.0' x?><a/>", "End of tag '<?xml' missing (?>)."},
           Caso{"<a></b></a>", swrongname},
           Caso{"<1/>", swrongname},
           Caso{"< a/>", swrongname},
           Caso{"<!DOCTYPE a><a/>", "DTD not handle in this version."},
           // An end tag that only begins with the open element's name closes nothing.
           Caso{"<a></ab>", "End of tag '<a>' missing (</a>)."},
           Caso{"<a><b></b c></a>", "End of tag '<b>' missing (</b>)."},
           Caso{"<a></a", "End of tag '<a>' missing (</a>)."},
       })
    EXPECT_EQ(erroDe(texto), mensaxe) << texto;
}

TEST(XmlMensaxes, NestingDeeperThanTheLimitRaisesInsteadOfOverflowing) {
  // Builds niveis nested a elements and then closes them all. Exactly kMaxNesting levels parse,
  // and one more raises.
  auto aninado = [](int niveis) {
    std::string texto;
    for (int i = 0; i < niveis; ++i) texto += "<a>";
    for (int i = 0; i < niveis; ++i) texto += "</a>";
    return texto;
  };
  EXPECT_EQ(erroDe(aninado(TXMLDoc::kMaxNesting)), "(no error)");
  EXPECT_EQ(erroDe(aninado(TXMLDoc::kMaxNesting + 1)),
            "Elements are nested more than 1000 levels deep.");
  // A million opening tags with no end tags must still stop at the depth limit. The message shows
  // that limit is 1000.
  std::string millon;
  for (int i = 0; i < 1000000; ++i) millon += "<a>";
  EXPECT_EQ(erroDe(millon), "Elements are nested more than 1000 levels deep.");
}

// The tree's memory is bounded by the nodes and attributes made, whatever
// their kind; tags inside a CDATA section or escaped in a text make none.
TEST(XmlMensaxes, MoreNodesThanTheLimitRaiseTheirOwnException) {
  // Repeats one fragment n times to build the large inputs below.
  const auto veces = [](std::string_view parte, std::size_t n) {
    std::string texto;
    for (std::size_t i = 0; i < n; ++i) texto += parte;
    return texto;
  };
  // Makes n distinct empty attributes a0, a1, and so on, so none is caught as a duplicate before
  // the limit.
  const auto atributos = [](std::size_t n) {
    std::string texto;
    for (std::size_t i = 0; i < n; ++i) texto += " a" + std::to_string(i) + "=''";
    return texto;
  };
  // The message puts kMaxNodos at 500000. The element plus n-1 children makes n, and the element
  // plus n-1 attributes also makes n, so one kind is not counted apart from the other. "<a v='1'>"
  // counts 2, and n/2-1 text-comment pairs add n-2, reaching n. One more "x" passes it. The CDATA
  // case makes one CDATA node and one text node, however many tags they hold.
  constexpr std::size_t n = TXMLDoc::kMaxNodos;
  const std::string alem = "The document makes more than 500000 nodes and attributes.";
  const struct {
    const char* nome;
    std::string texto, erro;
  } casos[] = {
      {"elements at the limit", "<a>" + veces("<b/>", n - 1) + "</a>", "(no error)"},
      {"elements past it", "<a>" + veces("<b/>", n) + "</a>", alem},
      {"attributes at the limit", "<a" + atributos(n - 1) + "/>", "(no error)"},
      {"attributes past it", "<a" + atributos(n) + "/>", alem},
      {"texts and comments at the limit", "<a v='1'>" + veces("x<!---->", n / 2 - 1) + "</a>",
       "(no error)"},
      {"texts and comments past it", "<a v='1'>" + veces("x<!---->", n / 2 - 1) + "x</a>", alem},
      {"tags in CDATA and in a text",
       "<a><![CDATA[" + veces("<b>", 2 * n) + "]]>" + veces("&lt;b&gt;", 2 * n) + "</a>",
       "(no error)"},
  };
  for (const auto& caso : casos) EXPECT_EQ(erroDe(caso.texto), caso.erro) << caso.nome;
  // A node overflow must also be raised as EXMLExceso specifically. Catching it returns and
  // passes; reaching the end records a failure.
  try {
    TXMLDoc doc;
    doc.SetXML(casos[1].texto);
  } catch (const EXMLExceso&) {
    return;
  }
  ADD_FAILURE() << "too many nodes raise EXMLExceso";
}

TEST(XmlMensaxes, CheckedSettersRejectWhatTheParserNeverMakes) {
  TXMLNode pi(TXMLNodeType::ProcessingInstruction);
  // A target must be a valid name and must not be "xml" in any letter case. A name that only
  // begins with "xml", such as "xml-estilo", is accepted.
  for (const char* nome : {"1p", "p q", "xml", "XmL"}) {
    try {
      pi.SetName(nome);
      ADD_FAILURE() << nome;
    } catch (const EXMLException& e) {
      EXPECT_STREQ(e.what(), "Processing Instruction target name is not valid.");
    }
  }
  pi.SetName("xml-estilo");
  EXPECT_EQ(pi.Name(), "xml-estilo");

  TXMLNode cdata(TXMLNodeType::CData);
  // A CDATA text may not hold "]]>", and a comment may not hold "--" or end with "-".
  EXPECT_THROW(cdata.SetName("a]]>b"), EXMLException);
  TXMLNode comentario(TXMLNodeType::Comment);
  EXPECT_THROW(comentario.SetName("a-"), EXMLException);

  TXMLAttributes atributos;
  try {
    atributos.Add({"", "x"});
    ADD_FAILURE();
  } catch (const EXMLException& e) {
    EXPECT_STREQ(e.what(), "Attribute's name is empty.");
  }

  TXMLDeclaration declaracion;
  EXPECT_THROW(declaracion.SetVersion("2.0"), EXMLException);
  declaracion.SetStandalone("no");
  // The failed SetVersion changed nothing. Setting standalone alone gives the declaration version
  // "1.0".
  EXPECT_EQ(declaracion.Version(), "1.0");
}

TEST(XmlMensaxes, SettersRaiseTheirOwnMessages) {
  struct Caso {
    const char* que;
    std::function<void()> facer;
    std::string mensaxe;
  };
  TXMLNode cdata(TXMLNodeType::CData);
  TXMLNode comentario(TXMLNodeType::Comment);
  TXMLDeclaration declaracion;
  // The setters raise the same messages the parser uses for the same faults. A comment ending in a
  // single "-" gets the "--" message.
  const Caso casos[] = {
      {"cdata", [&] { cdata.SetName("a]]>b"); }, "Illegal sequence ']]>' in CDATA."},
      {"comment --", [&] { comentario.SetName("a--b"); }, "Illegal sequence '--' in comment."},
      {"comment -", [&] { comentario.SetName("a-"); }, "Illegal sequence '--' in comment."},
      {"version", [&] { declaracion.SetVersion("1.1"); },
       "Unsupported XML version, must be '1.0'."},
      {"encoding", [&] { declaracion.SetEncoding("_utf8"); }, "Wrong XML encoding declaration."},
      {"standalone", [&] { declaracion.SetStandalone("YES"); },
       "Wrong XML standalone declaration, must be 'yes' or 'no'."},
  };
  for (const Caso& caso : casos) {
    try {
      caso.facer();
      ADD_FAILURE() << caso.que;
    } catch (const EXMLException& e) {
      EXPECT_EQ(e.what(), caso.mensaxe) << caso.que;
    }
  }
  // An unchanged value is no change, so it is not checked again.
  declaracion.SetEncoding("");
  // After only failing setters and an unchanged empty encoding, the version is still empty. A new
  // valid encoding sets it to "1.0". "ISO-8859_1.x" passes while "_utf8" does not, so the first
  // character is held to a stricter rule than the rest.
  EXPECT_EQ(declaracion.Version(), "");
  declaracion.SetEncoding("ISO-8859_1.x");
  EXPECT_EQ(declaracion.Version(), "1.0");
}

}  // namespace
}  // namespace tovaru
