// tovaru-probe xml FILE: parses FILE with the XML reader and dumps the tree,
// one line per node, two blanks of indent per level.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "probe_command.h"
#include "xml/xml_doc.h"

namespace {

using tovaru::TXMLNode;
using tovaru::TXMLNodes;
using tovaru::TXMLNodeType;

// Walks depth first in pre-order: each node gets one line, indented two spaces per level, then its
// children at level + 1; a text child of a root element is indented by 2 spaces.
void dump(const TXMLNodes& nodes, int level) {
  for (int i = 0; i < nodes.Count(); ++i) {
    const TXMLNode& node = nodes.Get(i);
    std::cout << std::string(2 * level, ' ');
    const std::string name = probe::escape(node.Name());
    const std::string value = probe::escape(node.Value());
    // Text and processing instructions print name|value; CData and comments print only the name;
    // any other node type leaves just the indent on its line.
    switch (node.NodeType()) {
      case TXMLNodeType::Element:
        std::cout << "E " << name;
        for (int a = 0; a < node.Attributes().Count(); ++a) {
          const auto& attribute = node.Attributes().Get(a);
          // Attributes come in the order Attributes() lists them, each as a space, the name, = and
          // the value in double quotes.
          std::cout << ' ' << probe::escape(attribute.Name) << "=\""
                    << probe::escape(attribute.Value) << '"';
        }
        break;
      case TXMLNodeType::Text:
        std::cout << "T " << name << '|' << value;
        break;
      case TXMLNodeType::CData:
        std::cout << "C " << name;
        break;
      case TXMLNodeType::Comment:
        std::cout << "M " << name;
        break;
      case TXMLNodeType::ProcessingInstruction:
        std::cout << "P " << name << '|' << value;
        break;
    }
    std::cout << '\n';
    dump(node.Nodes(), level + 1);
  }
}

int run(const std::vector<std::string>& args) {
  if (args.size() != 1) {
    std::cerr << "usage: tovaru-probe xml FILE\n";
    return 2;
  }
  std::ifstream file(args[0], std::ios::binary);
  // A directory is refused even if the stream opened on it.
  if (!file || std::filesystem::is_directory(args[0]))
    throw std::runtime_error("cannot read " + args[0]);
  std::ostringstream text;
  text << file.rdbuf();

  tovaru::TXMLDoc doc;
  doc.SetXML(text.str());
  // "ok" is printed once SetXML returns, before the declaration and the tree.
  std::cout << "ok\n";
  const auto& declaration = doc.Declaration();
  // The D line appears only when the declaration has a version; its three fields are joined by |.
  if (!declaration.Version().empty())
    std::cout << "D " << probe::escape(declaration.Version()) << '|'
              << probe::escape(declaration.Encoding()) << '|'
              << probe::escape(declaration.Standalone()) << '\n';
  dump(doc.Nodes(), 0);
  return 0;
}

probe::ProbeCommand command("xml", "xml FILE", run);

}  // namespace
