// The tree the XML reader builds: nodes, their ordered child lists and their
// attributes. Element nodes own an attribute list and a child list; the other
// kinds have empty ones.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tovaru {

// The one exception of the reader; it carries only a message.
class EXMLException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A text that would make more nodes than one parse may hold: no fault of
// its syntax, so that a caller can tell the author it is too large.
class EXMLExceso : public EXMLException {
 public:
  using EXMLException::EXMLException;
};

enum class TXMLNodeType : std::uint8_t {
  Element = 0,
  Comment = 1,
  Text = 2,
  CData = 3,
  ProcessingInstruction = 4,
};

class TXMLNode;

struct TXMLAttribute {
  std::string Name;
  std::string Value;  // raw, as written: no reference decoding, no trimming
};

// Ordered attributes of one element.
class TXMLAttributes {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  // Attribute i from 0; std::out_of_range outside 0..Count()-1.
  const TXMLAttribute& Get(int i) const;
  // Appends and returns the index. An empty name or a name already in the
  // list raises EXMLException.
  int Add(TXMLAttribute attribute);
  void Delete(int i);  // nothing for an index out of range
  void Clear();

 private:
  // Past a few attributes names are also found through a hash table, so that
  // a damaged element of thousands of them is read in linear time, not
  // quadratic. A slot holds a name's hash in its high half and its index + 1
  // in the low half; 0 is free. The table is at most half full.
  static constexpr std::size_t kIndexarDesde = 16;
  void indexar();
  // The free slot for nome, or raises when an attribute already has it.
  std::size_t oco(const std::string& nome, std::uint32_t hash) const;

  std::vector<TXMLAttribute> items_;
  std::vector<std::uint64_t> indice_;  // empty below kIndexarDesde
};

// An ordered list of nodes that owns them. The document's top-level list has
// no owner; an element's child list is owned by that element.
class TXMLNodes {
 public:
  explicit TXMLNodes(TXMLNode* owner = nullptr);
  ~TXMLNodes();
  TXMLNodes(const TXMLNodes&) = delete;
  TXMLNodes& operator=(const TXMLNodes&) = delete;

  int Count() const { return static_cast<int>(items_.size()); }
  // Node i from 0; std::out_of_range outside 0..Count()-1.
  const TXMLNode& Get(int i) const { return *items_.at(i); }
  TXMLNode& Get(int i) { return *items_.at(i); }
  // Appends the node, makes this list its parent and returns it.
  TXMLNode& Add(std::unique_ptr<TXMLNode> node);
  void Delete(int i);  // frees node i; nothing for an index out of range
  void Clear();        // frees every node, last first
  TXMLNode* Owner() const { return owner_; }

 private:
  TXMLNode* owner_;
  std::vector<std::unique_ptr<TXMLNode>> items_;
};

// What Name and Value hold depends on the kind:
//   element                 Name = element name, Value empty
//   comment                 Name = content as written
//   text                    Name = decoded text, Value = text as written; both
//                           trimmed of bytes up to 32 at both ends
//   CDATA                   Name = content as written
//   processing instruction  Name = target, Value = data as written
class TXMLNode {
 public:
  explicit TXMLNode(TXMLNodeType type);
  TXMLNode(const TXMLNode&) = delete;
  TXMLNode& operator=(const TXMLNode&) = delete;

  TXMLNodeType NodeType() const { return type_; }
  const std::string& Name() const { return name_; }
  const std::string& Value() const { return value_; }
  // The list that holds this node; its Owner() is the parent element, none at
  // the top level. Null before the node is added to a list.
  TXMLNodes* Parent() const { return parent_; }

  // Checked setters: a processing-instruction target must be a name other
  // than "xml" in any case, CDATA content must not hold "]]>", a comment must
  // not hold "--" nor end in "-"; otherwise EXMLException.
  void SetName(const std::string& text);
  // A processing instruction takes text as its data; a text node keeps text
  // trimmed as Value and decoded as Name (EXMLException on a bad reference);
  // other kinds ignore it.
  void SetValue(const std::string& text);

  // Element side; other kinds have no attributes and no children.
  const TXMLAttributes& Attributes() const { return attributes_; }
  TXMLAttributes& Attributes() { return attributes_; }
  const TXMLNodes& Nodes() const { return nodes_; }
  TXMLNodes& Nodes() { return nodes_; }
  bool HasAttributes() const;
  int ChildCount() const { return nodes_.Count(); }
  // Child i, or nullptr when i is outside 0..ChildCount()-1.
  const TXMLNode* Child(int i) const;
  TXMLNode* Child(int i) { return const_cast<TXMLNode*>(std::as_const(*this).Child(i)); }
  // A new child of that kind, appended to this element's children.
  TXMLNode& AddChild(TXMLNodeType type);

 private:
  friend class TXMLNodes;

  TXMLNodeType type_;
  std::string name_;
  std::string value_;
  TXMLNodes* parent_ = nullptr;
  TXMLAttributes attributes_;
  TXMLNodes nodes_;
};

// The nodes and attributes of the trees in nodos, as the parser counts them
// against TXMLDoc::kMaxNodos.
std::size_t contarnodos(const TXMLNodes& nodos);

}  // namespace tovaru
