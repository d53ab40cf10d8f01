/*
 * Checks TXMLDoc and its node and attribute lists. It covers the declaration, top-level nodes and
 * tree shape, how text is decoded, when text makes no node, the optional leading signature, what a
 * failed parse leaves, duplicate-attribute detection, and building trees by hand. SetXML parses a
 * whole text into Nodes() and Declaration(). The raiz helper returns a reference into its
 * document, so the caller must keep that document alive and must not parse again while using the
 * node.
 */
#include <gtest/gtest.h>

#include <string>

#include "xml/xml_doc.h"

namespace tovaru {
namespace {

// The root element of texto.
const TXMLNode& raiz(TXMLDoc& doc, const std::string& texto) {
  // Top-level nodes are scanned in order because processing instructions and comments may come
  // before the element. The throw stops a test from going on without a root.
  doc.SetXML(texto);
  for (int i = 0; i < doc.Nodes().Count(); ++i)
    if (doc.Nodes().Get(i).NodeType() == TXMLNodeType::Element) return doc.Nodes().Get(i);
  throw std::logic_error("no root");
}

TEST(XmlDoc, ReadsDeclarationTopLevelNodesAndTheTreeInTextOrder) {
  TXMLDoc doc;
  // The blank lines between top-level items make no node, so three nodes remain. Attributes need
  // no blank between them (v="5"a='x') and may use either quote.
  doc.SetXML(
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone='yes'?>\r\n"
      "<?estilo  href=\"a.css\" ?><!--nota-->\r\n"
      "<libro v=\"5\"a='x &amp; y'>\r\n"
      "  <paxina n=\"1\"><titulo>Ola</titulo><baleiro/></paxina>\r\n"
      "</libro >\r\n");
  EXPECT_EQ(doc.Declaration().Version(), "1.0");
  EXPECT_EQ(doc.Declaration().Encoding(), "UTF-8");
  EXPECT_EQ(doc.Declaration().Standalone(), "yes");

  ASSERT_EQ(doc.Nodes().Count(), 3);
  const TXMLNode& pi = doc.Nodes().Get(0);
  EXPECT_EQ(pi.NodeType(), TXMLNodeType::ProcessingInstruction);
  EXPECT_EQ(pi.Name(), "estilo");
  // A processing instruction's value starts after the blanks that follow the target. It keeps the
  // trailing blank before "?>".
  EXPECT_EQ(pi.Value(), "href=\"a.css\" ");
  EXPECT_EQ(doc.Nodes().Get(1).NodeType(), TXMLNodeType::Comment);
  EXPECT_EQ(doc.Nodes().Get(1).Name(), "nota");

  const TXMLNode& libro = doc.Nodes().Get(2);
  EXPECT_EQ(libro.Name(), "libro");
  ASSERT_TRUE(libro.HasAttributes());
  ASSERT_EQ(libro.Attributes().Count(), 2);
  EXPECT_EQ(libro.Attributes().Get(0).Name, "v");
  EXPECT_EQ(libro.Attributes().Get(1).Value, "x &amp; y");  // attribute values stay raw
  // Attributes().Get throws past the end, while Child returns nullptr for an index out of range in
  // either direction.
  EXPECT_THROW(libro.Attributes().Get(2), std::out_of_range);

  ASSERT_EQ(libro.ChildCount(), 1);
  const TXMLNode* paxina = libro.Child(0);
  EXPECT_EQ(libro.Child(1), nullptr);
  EXPECT_EQ(libro.Child(-1), nullptr);
  // A node's Parent is the list that holds it, and that list's Owner is the element. The root sits
  // in the document's own list, whose owner is null.
  EXPECT_EQ(paxina->Parent()->Owner(), &libro);
  EXPECT_EQ(libro.Parent()->Owner(), nullptr);
  ASSERT_EQ(paxina->ChildCount(), 2);
  EXPECT_EQ(paxina->Child(0)->Child(0)->NodeType(), TXMLNodeType::Text);
  EXPECT_EQ(paxina->Child(0)->Child(0)->Name(), "Ola");
  EXPECT_FALSE(paxina->Child(1)->HasAttributes());
  EXPECT_EQ(paxina->Child(1)->ChildCount(), 0);
}

TEST(XmlDoc, TextNodesKeepTheRawTextAsValueAndTheDecodedTextAsName) {
  struct Caso {
    std::string contido, nome, valor;
  };
  // Name holds the decoded text and Value the raw text, both trimmed of blanks. For example,
  // "&#65;&#x42;" decodes to "AB", an unknown "&foo;" stays as written, and an "&" with no ";" is
  // dropped, so "T&T" becomes "TT". Numeric references become UTF-8 sequences of one to four
  // bytes.
  for (const auto& [contido, nome, valor] : {
           Caso{"x &lt; y &#65;&#x42; &foo; T&T", "x < y AB &foo; TT",
                "x &lt; y &#65;&#x42; &foo; T&T"},
           Caso{" \t\r\n a &gt;&amp;&apos;&quot; \n", "a >&'\"", "a &gt;&amp;&apos;&quot;"},
           Caso{"&#32;a&#32;", "a", "&#32;a&#32;"},  // decoded blanks are trimmed again
           Caso{"&amp;lt;", "&lt;", "&amp;lt;"},     // decoded once only
           Caso{"a&", "a", "a&"},
           Caso{"&#233;&#xE9;", "\xC3\xA9\xC3\xA9", "&#233;&#xE9;"},
           Caso{"&#x20AC;", "\xE2\x82\xAC", "&#x20AC;"},
           Caso{"&#128512;", "\xF0\x9F\x98\x80", "&#128512;"},
           Caso{"&#x10FFFF;", "\xF4\x8F\xBF\xBF", "&#x10FFFF;"},
           Caso{"\xC3\xB1", "\xC3\xB1", "\xC3\xB1"},
       }) {
    TXMLDoc doc;
    const TXMLNode& a = raiz(doc, "<a>" + contido + "</a>");
    ASSERT_EQ(a.ChildCount(), 1) << contido;
    EXPECT_EQ(a.Child(0)->Name(), nome) << contido;
    EXPECT_EQ(a.Child(0)->Value(), valor) << contido;
  }
}

TEST(XmlDoc, ManyAmpersandsWithoutSemicolonAreDroppedInOnePass) {
  std::string contido;
  // The 200000 ampersands are each dropped, leaving only the x's. The size makes any rescan of the
  // rest after each ampersand show up as a long run.
  for (int i = 0; i < 200000; ++i) contido += "&x";
  TXMLDoc doc;
  const TXMLNode& a = raiz(doc, "<a>" + contido + "</a>");
  EXPECT_EQ(a.Child(0)->Name(), std::string(200000, 'x'));
}

TEST(XmlDoc, BlankOnlyTextMakesNoNodeWhileCdataAndCommentsKeepTheirContent) {
  TXMLDoc doc;
  // Text made only of blanks, CR, LF and tabs gives an element no child. CDATA keeps its inner
  // blanks, and markup inside it stays plain text. An empty comment still makes a node, with an
  // empty name.
  EXPECT_EQ(raiz(doc, "<a> \r\n\t </a>").ChildCount(), 0);
  const TXMLNode& a = raiz(doc, "<a>  <![CDATA[ x ]]>\n </a>");
  ASSERT_EQ(a.ChildCount(), 1);
  EXPECT_EQ(a.Child(0)->NodeType(), TXMLNodeType::CData);
  EXPECT_EQ(a.Child(0)->Name(), " x ");
  const TXMLNode& b = raiz(doc, "<b><!----><![CDATA[<i>&amp;</i>]]></b>");
  ASSERT_EQ(b.ChildCount(), 2);
  EXPECT_EQ(b.Child(0)->NodeType(), TXMLNodeType::Comment);
  EXPECT_EQ(b.Child(0)->Name(), "");
  EXPECT_EQ(b.Child(1)->Name(), "<i>&amp;</i>");
}

TEST(XmlDoc, DeclarationFieldsAndTheSignatureAreOptional) {
  TXMLDoc doc;
  // A missing or empty declaration field reads as an empty string. Parsing a text with no
  // declaration clears the one read before.
  doc.SetXML("<?xml version='1.0' encoding=''?><a/>");
  EXPECT_EQ(doc.Declaration().Version(), "1.0");
  EXPECT_EQ(doc.Declaration().Encoding(), "");
  doc.SetXML("<a/>");
  EXPECT_EQ(doc.Declaration().Version(), "");

  TXMLDoc sen, con;
  const std::string texto = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<a b=\"1\">x</a>\r\n";
  sen.SetXML(texto);
  // The signature bytes before the declaration are skipped, so both parses give the same encoding
  // and the same tree.
  con.SetXML("\xEF\xBB\xBF" + texto);
  EXPECT_EQ(con.Declaration().Encoding(), sen.Declaration().Encoding());
  ASSERT_EQ(con.Nodes().Count(), 1);
  EXPECT_EQ(con.Nodes().Get(0).Child(0)->Name(), sen.Nodes().Get(0).Child(0)->Name());
}

TEST(XmlDoc, EmptyTextKeepsTheTreeAndAnErrorEmptiesIt) {
  TXMLDoc doc;
  doc.SetXML("<?xml version='1.0' encoding='utf-8'?><a/>");
  // An empty string is ignored and keeps the earlier tree and declaration. A failed parse empties
  // both, yet the same document parses normally afterwards.
  doc.SetXML("");
  ASSERT_EQ(doc.Nodes().Count(), 1);
  EXPECT_EQ(doc.Declaration().Encoding(), "utf-8");
  EXPECT_THROW(doc.SetXML("<a>"), EXMLException);
  EXPECT_EQ(doc.Nodes().Count(), 0);
  EXPECT_EQ(doc.Declaration().Encoding(), "");
  doc.SetXML("<b/>");
  EXPECT_EQ(doc.Nodes().Get(0).Name(), "b");
  doc.Clear();
  EXPECT_EQ(doc.Nodes().Count(), 0);
}

TEST(XmlDoc, EveryPrefixOfABookFileEitherParsesOrRaises) {
  const std::string libro =
      "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>\r\n"
      "<libro><config><titulo>A &amp; B &#233;</titulo><cor v='ffffff'/></config>"
      "<!-- c --><paxina tipo=\"1\"><![CDATA[<b>x</b>]]><?p d?></paxina></libro>\r\n";
  // Each cut of a complete book file, from empty to whole, must either parse or raise
  // EXMLException with no nodes left. The empty cut is the ignored case above, so it raises
  // nothing.
  for (std::size_t n = 0; n <= libro.size(); ++n) {
    TXMLDoc doc;
    try {
      doc.SetXML(libro.substr(0, n));
    } catch (const EXMLException&) {
      EXPECT_EQ(doc.Nodes().Count(), 0);
    }
  }
}

// Elements of many attributes check names through a set; the answers must be
// those of the plain list on both sides of where it starts.
TEST(XmlAttributes, EveryDuplicateIsFoundHoweverManyAttributesCameBefore) {
  struct Caso {
    int antes;        // distinct attributes a0.. before the repeated one
    int repetido;     // index of the name repeated
    bool borradoantes;  // that attribute was deleted first, so no repeat
  };
  // The counts cover few, about sixteen and two hundred earlier attributes. The repeated name sits
  // at the first, a middle or the last index.
  for (const Caso& c : {Caso{3, 1, false}, Caso{15, 0, false}, Caso{16, 15, false},
                        Caso{17, 0, false}, Caso{200, 199, false}, Caso{200, 7, true},
                        Caso{17, 16, true}}) {
    TXMLAttributes atributos;
    for (int i = 0; i < c.antes; ++i) atributos.Add({"a" + std::to_string(i), "v"});
    // Deleting the name must also drop it from the lookup the list keeps. Then the first re-add
    // succeeds and only the second one throws.
    if (c.borradoantes) atributos.Delete(c.repetido);
    const std::string nome = "a" + std::to_string(c.repetido);
    if (c.borradoantes) {
      EXPECT_NO_THROW(atributos.Add({nome, "w"})) << c.antes << " " << c.repetido;
      EXPECT_THROW(atributos.Add({nome, "x"}), EXMLException) << c.antes << " " << c.repetido;
    } else {
      EXPECT_THROW(atributos.Add({nome, "w"}), EXMLException) << c.antes << " " << c.repetido;
    }
    EXPECT_NO_THROW(atributos.Add({"novo", "v"})) << c.antes;
    // After Clear no earlier name may still be known, so adding the repeated name again must
    // succeed.
    atributos.Clear();
    EXPECT_NO_THROW(atributos.Add({nome, "v"})) << c.antes;
  }
}

TEST(XmlNodes, OwnTheirNodesAndBuildTrees) {
  // AddChild creates the node inside the parent's list and returns a reference to it. On a text
  // node, SetValue also sets the decoded, trimmed Name.
  TXMLNode raiz(TXMLNodeType::Element);
  TXMLNode& a = raiz.AddChild(TXMLNodeType::Element);
  a.SetName("a");
  raiz.AddChild(TXMLNodeType::Text).SetValue(" t&amp; ");
  EXPECT_EQ(raiz.Child(1)->Name(), "t&");
  EXPECT_EQ(raiz.Child(1)->Value(), "t&amp;");
  EXPECT_EQ(a.Parent(), &raiz.Nodes());
  // Delete with an index past the end does nothing, while Get with one throws.
  raiz.Nodes().Delete(5);  // out of range: nothing
  raiz.Nodes().Delete(0);
  ASSERT_EQ(raiz.ChildCount(), 1);
  EXPECT_EQ(raiz.Child(0)->NodeType(), TXMLNodeType::Text);
  EXPECT_THROW(raiz.Nodes().Get(1), std::out_of_range);
}

}  // namespace
}  // namespace tovaru
