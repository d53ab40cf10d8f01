#include "richtext/convert.h"

#include <vector>

namespace tovaru {
namespace {

// What the writer compares from one character to the next.
struct Atributos {
  int alinamento = kEsquerda;
  bool puntos = false;
  Fonte fonte;
};

std::string aperturaparagrafo(int alinamento) {
  const char* valor = alinamento == kCentro ? "center" : alinamento == kDereita ? "right" : "left";
  return std::string("\r\n<p align=\"") + valor + "\">\r\n";
}

// The characters that would read otherwise, as references; a double quote
// only inside an attribute value, where it would end the value.
std::string escapar(const std::string& texto, bool enatributo = false) {
  std::string saida;
  for (char c : texto) {
    if (c == '&')
      saida += "&amp;";
    else if (c == '<')
      saida += "&lt;";
    else if (c == '>')
      saida += "&gt;";
    else if (c == '"' && enatributo)
      saida += "&quot;";
    else
      saida += c;
  }
  return saida;
}

std::string aperturafonte(const Fonte& f) {
  return "<font color=\"#" + ColorToHtml(f.cor) + "\" face=\"" + escapar(f.nome, true) +
         "\" size=\"" + std::to_string(f.tamano) + "\">";
}

std::string aperturaestilos(const Fonte& f) {
  std::string saida;
  if (f.negra) saida += "<b>";
  if (f.cursiva) saida += "<i>";
  if (f.sublinada) saida += "<u>";
  return saida;
}

std::string pecheestilos(const Fonte& f) {
  std::string saida;
  if (f.sublinada) saida += "</u>";
  if (f.cursiva) saida += "</i>";
  if (f.negra) saida += "</b>";
  return saida;
}

// Closings of the styles turned off, then openings of those turned on.
std::string cambioestilos(const Fonte& antes, const Fonte& agora) {
  std::string saida;
  if (antes.sublinada && !agora.sublinada) saida += "</u>";
  if (antes.cursiva && !agora.cursiva) saida += "</i>";
  if (antes.negra && !agora.negra) saida += "</b>";
  if (!antes.negra && agora.negra) saida += "<b>";
  if (!antes.cursiva && agora.cursiva) saida += "<i>";
  if (!antes.sublinada && agora.sublinada) saida += "<u>";
  return saida;
}

class Escritor {
 public:
  explicit Escritor(const Atributos& inicio) : anterior_(inicio) {
    linha_ = aperturaparagrafo(inicio.alinamento) + aperturafonte(inicio.fonte) +
             aperturaestilos(inicio.fonte);
  }

  // Characters of one format: the tags that lead to it, then the text.
  void tramo(const Atributos& agora, const std::string& texto) {
    if (texto.empty()) return;
    bool reaberto = false;
    if (agora.alinamento != anterior_.alinamento || agora.puntos != anterior_.puntos) {
      linha_ += pecheestilos(anterior_.fonte) + "</font></p>" +
                aperturaparagrafo(agora.alinamento) + aperturafonte(agora.fonte) +
                aperturaestilos(agora.fonte);
      reaberto = true;
    }
    if (agora.puntos && !item_) {
      linha_ += "<li>";
      item_ = true;
    }
    // A new list item in the same paragraph still takes its own format.
    if (!reaberto) {
      const Fonte& a = anterior_.fonte;
      const Fonte& f = agora.fonte;
      if (a.cor != f.cor || a.nome != f.nome || a.tamano != f.tamano)
        linha_ += pecheestilos(a) + "</font>" + aperturafonte(f) + aperturaestilos(f);
      else
        linha_ += cambioestilos(a, f);
    }
    linha_ += escapar(texto);
    anterior_ = agora;
  }

  // The end of a line: its styles close, then its list item or a break.
  void findelinha() {
    linha_ += pecheestilos(anterior_.fonte);
    Fonte& fonte = anterior_.fonte;
    fonte.negra = fonte.cursiva = fonte.sublinada = false;
    linha_ += item_ ? "</li>" : "<br>";
    item_ = false;
    linhas_.push_back(std::move(linha_));
    linha_.clear();
  }

  std::string rematar() {
    linha_ += pecheestilos(anterior_.fonte);
    if (item_) linha_ += "</li>";
    linha_ += "</font></p>";
    linhas_.push_back(std::move(linha_));
    std::string saida;
    for (const std::string& l : linhas_) saida += l + "\r\n";
    return saida;
  }

 private:
  Atributos anterior_;
  bool item_ = false;
  std::string linha_;
  std::vector<std::string> linhas_;
};

// The format at the first position: the first paragraph's, with the font of
// its first character, or the editor's font when it has none.
Atributos primeiros(const DocumentoRico& editor) {
  Atributos a{kEsquerda, false, editor.fonte};
  if (editor.paragrafos.empty()) return a;
  const Paragrafo& p = editor.paragrafos.front();
  a.alinamento = p.alinamento;
  a.puntos = p.puntos;
  for (const Tramo& t : p.tramos) {
    if (t.texto.empty()) continue;
    a.fonte = t.fonte;
    break;
  }
  return a;
}

}  // namespace

std::string Convert(const DocumentoRico& editor) {
  Escritor escritor(primeiros(editor));
  for (std::size_t n = 0; n < editor.paragrafos.size(); ++n) {
    const Paragrafo& p = editor.paragrafos[n];
    if (n > 0) escritor.findelinha();
    for (const Tramo& t : p.tramos) escritor.tramo({p.alinamento, p.puntos, t.fonte}, t.texto);
  }
  return escritor.rematar();
}

}  // namespace tovaru
