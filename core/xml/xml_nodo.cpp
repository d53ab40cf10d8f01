/*
 * Builds the node tree. A node list owns its nodes through unique pointers and sets each added
 * node's parent link. Elements keep ordered attributes whose names must be unique. The checked
 * setters keep each kind of node to what its Name and Value may hold. Up to kIndexarDesde
 * attributes, a duplicate is found by scanning the list; past that, through an open-addressing
 * table of packed hash and index values. contarnodos counts a tree the same way the reader counts
 * nodes and attributes against its limit.
 */
#include "xml/xml_nodo.h"

#include <functional>

#include "text/texto.h"
#include "xml/xml_mensaxes.h"
#include "xml/xml_nomes.h"
#include "xml/xml_referencias.h"

namespace tovaru {

const TXMLAttribute& TXMLAttributes::Get(int i) const {
  return items_.at(i);
}

namespace {

std::uint32_t hashnome(const std::string& nome) {
  const std::size_t h = std::hash<std::string>{}(nome);
  return static_cast<std::uint32_t>(h ^ h >> 32) | 1;  // never 0, so a used slot is never 0
}

}  // namespace

void TXMLAttributes::indexar() {
  // The capacity is the smallest power of two from 64 up that is at least four times the item
  // count plus one, so the mask in oco works; for example, 20 items need 84, which gives 128.
  std::size_t capacidade = 64;
  while (capacidade < 4 * (items_.size() + 1)) capacidade *= 2;
  indice_.assign(capacidade, 0);
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const std::uint32_t hash = hashnome(items_[i].Name);
    // The index is stored plus one so that 0 stays the mark of a free slot.
    indice_[oco(items_[i].Name, hash)] = std::uint64_t{hash} << 32 | (i + 1);
  }
}

std::size_t TXMLAttributes::oco(const std::string& nome, std::uint32_t hash) const {
  const std::size_t mascara = indice_.size() - 1;
  // Linear probing starts at the hash's low bits and wraps through the mask; it always stops
  // because the table is never more than half full.
  for (std::size_t slot = hash & mascara;; slot = (slot + 1) & mascara) {
    const std::uint64_t ocupado = indice_[slot];
    if (ocupado == 0) return slot;
    if (ocupado >> 32 == hash && items_[(ocupado & 0xFFFFFFFF) - 1].Name == nome)
      throw EXMLException(mensaxesxml::sattrdouble(nome));
  }
}

int TXMLAttributes::Add(TXMLAttribute attribute) {
  if (attribute.Name.empty()) throw EXMLException(std::string(mensaxesxml::sattrempty));
  if (items_.size() < kIndexarDesde) {
    for (const TXMLAttribute& a : items_)
      if (a.Name == attribute.Name) throw EXMLException(mensaxesxml::sattrdouble(attribute.Name));
    items_.push_back(std::move(attribute));
    return Count() - 1;
  }
  // An empty table, after Delete or on first reaching the threshold, also passes this test, so the
  // table is rebuilt before it is probed.
  if (2 * (items_.size() + 1) > indice_.size()) indexar();
  const std::uint32_t hash = hashnome(attribute.Name);
  const std::size_t slot = oco(attribute.Name, hash);
  items_.push_back(std::move(attribute));
  // The slot is found before the push and filled after it, so items_.size() is here the new index
  // plus one.
  indice_[slot] = std::uint64_t{hash} << 32 | items_.size();
  return Count() - 1;
}

void TXMLAttributes::Delete(int i) {
  if (i < 0 || i >= Count()) return;
  items_.erase(items_.begin() + i);
  // Indexes past i moved down: the table is made again when next needed.
  indice_.clear();
}

void TXMLAttributes::Clear() {
  items_.clear();
  indice_.clear();
}

TXMLNodes::TXMLNodes(TXMLNode* owner) : owner_(owner) {}

TXMLNodes::~TXMLNodes() {
  Clear();
}

TXMLNode& TXMLNodes::Add(std::unique_ptr<TXMLNode> node) {
  node->parent_ = this;
  items_.push_back(std::move(node));
  return *items_.back();
}

void TXMLNodes::Delete(int i) {
  if (i >= 0 && i < Count()) items_.erase(items_.begin() + i);
}

// Popping from the back frees the last node first, and each freed element's own list clears its
// children in the same way.
void TXMLNodes::Clear() {
  while (!items_.empty()) items_.pop_back();
}

TXMLNode::TXMLNode(TXMLNodeType type) : type_(type), nodes_(this) {}

void TXMLNode::SetName(const std::string& text) {
  if (text == name_) return;
  switch (type_) {
    case TXMLNodeType::ProcessingInstruction:
      if (!nomesxml::eunnome(text) || nomesxml::exml(text))
        throw EXMLException(std::string(mensaxesxml::spitargetwrong));
      break;
    case TXMLNodeType::CData:
      if (text.find("]]>") != std::string::npos)
        throw EXMLException(std::string(mensaxesxml::scdatawrong));
      break;
    case TXMLNodeType::Comment:
      if (text.find("--") != std::string::npos || (!text.empty() && text.back() == '-'))
        throw EXMLException(std::string(mensaxesxml::scommentwrong));
      break;
    default:
      break;
  }
  name_ = text;
}

void TXMLNode::SetValue(const std::string& text) {
  if (text == value_) return;
  if (type_ == TXMLNodeType::ProcessingInstruction) {
    value_ = text;
  } else if (type_ == TXMLNodeType::Text) {
    // Decoding comes first, so a bad reference raises before either field changes.
    std::string decodificado = decodificarreferencias(text);
    value_ = recortar(text);
    name_ = std::move(decodificado);
  }
}

bool TXMLNode::HasAttributes() const {
  return type_ == TXMLNodeType::Element && attributes_.Count() > 0;
}

const TXMLNode* TXMLNode::Child(int i) const {
  return i >= 0 && i < nodes_.Count() ? &nodes_.Get(i) : nullptr;
}

TXMLNode& TXMLNode::AddChild(TXMLNodeType type) {
  return nodes_.Add(std::make_unique<TXMLNode>(type));
}

std::size_t contarnodos(const TXMLNodes& nodos) {
  std::size_t n = 0;
  for (int i = 0; i < nodos.Count(); ++i) {
    const TXMLNode& nodo = nodos.Get(i);
    n += 1 + static_cast<std::size_t>(nodo.Attributes().Count()) + contarnodos(nodo.Nodes());
  }
  return n;
}

}  // namespace tovaru
