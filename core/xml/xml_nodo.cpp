#include "xml/xml_nodo.h"

#include "text/texto.h"
#include "xml/xml_mensaxes.h"
#include "xml/xml_nomes.h"
#include "xml/xml_referencias.h"

namespace tovaru {

const TXMLAttribute& TXMLAttributes::Get(int i) const {
  return items_.at(i);
}

int TXMLAttributes::Add(TXMLAttribute attribute) {
  if (attribute.Name.empty()) throw EXMLException(std::string(mensaxesxml::sattrempty));
  if (items_.size() < kIndexarDesde) {
    for (const TXMLAttribute& a : items_)
      if (a.Name == attribute.Name) throw EXMLException(mensaxesxml::sattrdouble(attribute.Name));
  } else {
    if (!nomes_) {
      nomes_ = std::make_unique<std::unordered_set<std::string>>();
      for (const TXMLAttribute& a : items_) nomes_->insert(a.Name);
    }
    if (!nomes_->insert(attribute.Name).second)
      throw EXMLException(mensaxesxml::sattrdouble(attribute.Name));
  }
  items_.push_back(std::move(attribute));
  return Count() - 1;
}

void TXMLAttributes::Delete(int i) {
  if (i < 0 || i >= Count()) return;
  if (nomes_) nomes_->erase(items_[i].Name);
  items_.erase(items_.begin() + i);
  if (items_.size() < kIndexarDesde) nomes_.reset();
}

void TXMLAttributes::Clear() {
  items_.clear();
  nomes_.reset();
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

}  // namespace tovaru
