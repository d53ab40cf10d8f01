#include "xml/xml_lector.h"

#include <algorithm>
#include <memory>
#include <string>

#include "xml/xml_mensaxes.h"
#include "xml/xml_nomes.h"

namespace tovaru {
namespace {

namespace msg = mensaxesxml;

[[noreturn]] void erro(std::string_view mensaxe) {
  throw EXMLException(std::string(mensaxe));
}

class Lector {
 public:
  Lector(std::string_view texto, TXMLDeclaration& declaracion, TXMLNodes& nodos)
      : texto_(texto), declaracion_(declaracion), nodos_(nodos) {}

  void documento() {
    if (texto_.empty()) return;
    // Whatever comes before the first "<" is skipped, a UTF-8 signature too.
    pos_ = std::min(texto_.find('<'), texto_.size());
    if (segue("<?xml") && nomesxml::esbranco(byte(pos_ + 5))) {
      pos_ += 6;
      declaracion();
    }
    bool raiz = false;
    saltarbrancos();
    while (!fin()) {
      if (segue("<!DOCTYPE") && nomesxml::esbranco(byte(pos_ + 9))) {
        erro(msg::sdtd);
      } else if (segue("<?")) {
        pos_ += 2;
        instrucion(nodos_);
      } else if (segue("<!--")) {
        pos_ += 4;
        comentario(nodos_);
      } else if (segue("<") && !raiz) {
        pos_ += 1;
        elemento(nodos_, 1);
        raiz = true;
      } else {
        erro(msg::smainempty);
      }
      saltarbrancos();
    }
    if (!raiz) erro(msg::smainempty);
  }

 private:
  bool fin() const { return pos_ >= texto_.size(); }
  // The byte at p, or NUL at the end of the text.
  unsigned char byte(std::size_t p) const {
    return p < texto_.size() ? static_cast<unsigned char>(texto_[p]) : 0;
  }
  bool segue(std::string_view s) const { return texto_.substr(pos_).starts_with(s); }
  void saltarbrancos() {
    while (nomesxml::esbranco(byte(pos_))) ++pos_;
  }
  // The name at the read position, read past; empty when none starts there.
  std::string nome() {
    const std::size_t n = nomesxml::lonxitudenome(texto_.substr(pos_));
    pos_ += n;
    return std::string(texto_.substr(pos_ - n, n));
  }
  // Every node and attribute is counted before it is made, so that the
  // limit bounds the memory the tree takes.
  void contar() {
    if (++feitos_ > TXMLDoc::kMaxNodos) throw EXMLExceso(std::string(msg::snodos));
  }
  TXMLNode& novo(TXMLNodes& pai, TXMLNodeType tipo) {
    contar();
    return pai.Add(std::make_unique<TXMLNode>(tipo));
  }

  // Where s next starts from the read position; npos when the text ends first.
  std::size_t buscar(std::string_view s) const { return texto_.find(s, pos_); }
  // The bytes up to the next peche, read past it too; raises the missing end
  // tag of apertura when the text ends first.
  std::string ataa(std::string_view peche, std::string_view apertura) {
    const std::size_t p = buscar(peche);
    if (p == std::string_view::npos) erro(msg::smissingendtag(apertura, peche));
    std::string contido(texto_.substr(pos_, p - pos_));
    pos_ = p + peche.size();
    return contido;
  }

  // Blanks, "=", blanks and an opening quote, which it returns.
  char igualecomilla() {
    saltarbrancos();
    if (byte(pos_) != '=') erro(msg::sattrequal);
    ++pos_;
    saltarbrancos();
    const char comilla = static_cast<char>(byte(pos_));
    if (comilla != '"' && comilla != '\'') erro(msg::sattrquote);
    ++pos_;
    return comilla;
  }

  // `= "value"` of an attribute or of the declaration's encoding and
  // standalone: every byte up to the same quote, raw.
  std::string valor() {
    const char comilla = igualecomilla();
    const std::size_t p = texto_.find(comilla, pos_);
    if (p == std::string_view::npos) erro(msg::sattrquote);
    std::string v(texto_.substr(pos_, p - pos_));
    pos_ = p + 1;
    return v;
  }

  void declaracion() {
    if (!segue("version")) erro(msg::sdeclwrong);
    pos_ += 7;
    const char comilla = igualecomilla();
    declaracion_.SetVersion(std::string(texto_.substr(pos_, 3)));
    pos_ += 3;
    if (byte(pos_) != static_cast<unsigned char>(comilla)) erro(msg::sattrquote);
    ++pos_;
    saltarbrancos();
    if (segue("encoding")) {
      pos_ += 8;
      declaracion_.SetEncoding(valor());
      saltarbrancos();
    }
    if (segue("standalone")) {
      pos_ += 10;
      declaracion_.SetStandalone(valor());
    }
    saltarbrancos();
    if (!segue("?>")) erro(msg::smissingendtag("<?xml", "?>"));
    pos_ += 2;
  }

  void instrucion(TXMLNodes& pai) {
    const std::string destino = nome();
    if (destino.empty()) erro(msg::spitargetmissing);
    if (destino == "xml") erro(msg::sdeclpos);
    if (nomesxml::exml(destino)) erro(msg::spitargetxml);
    saltarbrancos();
    TXMLNode& nodo = novo(pai, TXMLNodeType::ProcessingInstruction);
    nodo.SetName(destino);
    nodo.SetValue(ataa("?>", "<?"));
  }

  void comentario(TXMLNodes& pai) {
    TXMLNode& nodo = novo(pai, TXMLNodeType::Comment);
    nodo.SetName(ataa("-->", "<!--"));
  }

  void cdata(TXMLNodes& pai) {
    TXMLNode& nodo = novo(pai, TXMLNodeType::CData);
    nodo.SetName(ataa("]]>", "<![CDATA["));
  }

  void texto(TXMLNodes& pai) {
    const std::size_t p = std::min(buscar("<"), texto_.size());
    const std::string_view bytes = texto_.substr(pos_, p - pos_);
    pos_ = p;
    for (char c : bytes) {
      if (static_cast<unsigned char>(c) > ' ') {
        novo(pai, TXMLNodeType::Text).SetValue(std::string(bytes));
        return;
      }
    }
  }

  // After "<": the element, its attributes and its content up to its end tag.
  void elemento(TXMLNodes& pai, int nivel) {
    if (nivel > TXMLDoc::kMaxNesting) erro(msg::snesting);
    const std::string nomeelemento = nome();
    if (nomeelemento.empty()) erro(msg::swrongname);
    TXMLNode& nodo = novo(pai, TXMLNodeType::Element);
    nodo.SetName(nomeelemento);
    for (;;) {
      saltarbrancos();
      std::string atributo = nome();
      if (atributo.empty()) break;
      contar();
      std::string v = valor();
      nodo.Attributes().Add({std::move(atributo), std::move(v)});
    }
    if (segue("/>")) {
      pos_ += 2;
      return;
    }
    if (!segue(">")) erro(msg::smissingendtag("<", ">"));
    ++pos_;
    contido(nodo, nivel);
  }

  void contido(TXMLNode& nodo, int nivel) {
    const std::string& nomeelemento = nodo.Name();
    while (!fin()) {
      if (segue("</") && texto_.substr(pos_ + 2).starts_with(nomeelemento)) {
        pos_ += 2 + nomeelemento.size();
        saltarbrancos();
        // "</ab>" inside <a> is no end tag of a; it must not pass for one.
        if (byte(pos_) != '>')
          erro(msg::smissingendtag("<" + nomeelemento + ">", "</" + nomeelemento + ">"));
        ++pos_;
        return;
      }
      if (segue("<?")) {
        pos_ += 2;
        instrucion(nodo.Nodes());
      } else if (segue("<!--")) {
        pos_ += 4;
        comentario(nodo.Nodes());
      } else if (segue("<![CDATA[")) {
        pos_ += 9;
        cdata(nodo.Nodes());
      } else if (segue("<")) {
        pos_ += 1;
        elemento(nodo.Nodes(), nivel + 1);
      } else {
        texto(nodo.Nodes());
      }
    }
    erro(msg::smissingendtag("<" + nomeelemento + ">", "</" + nomeelemento + ">"));
  }

  std::string_view texto_;
  std::size_t pos_ = 0;
  std::size_t feitos_ = 0;
  TXMLDeclaration& declaracion_;
  TXMLNodes& nodos_;
};

}  // namespace

void lerxml(std::string_view texto, TXMLDeclaration& declaracion, TXMLNodes& nodos) {
  Lector(texto, declaracion, nodos).documento();
}

}  // namespace tovaru
