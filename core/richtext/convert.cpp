#include "richtext/convert.h"

#include <optional>
#include <string_view>
#include <utility>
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

// The number of the character at texto[i] when XML 1.0 does not allow it (a
// C0 control but TAB, LF and CR, U+FFFE or U+FFFF), with its length in bytes.
std::optional<std::pair<unsigned, std::size_t>> foradexml(std::string_view texto, std::size_t i) {
  const auto c = static_cast<unsigned char>(texto[i]);
  if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
    return std::pair{unsigned{c}, std::size_t{1}};
  if (texto.substr(i, 3) == "\xEF\xBF\xBE") return std::pair{0xFFFEu, std::size_t{3}};
  if (texto.substr(i, 3) == "\xEF\xBF\xBF") return std::pair{0xFFFFu, std::size_t{3}};
  return std::nullopt;
}

// The characters that would read otherwise, as references; a double quote
// only inside an attribute value, where it would end the value. A character
// a book file cannot hold, which its writer would drop, goes as the number
// the reader reads it from; but NUL, which a number cannot give and HTML
// does not show, is left out.
std::string escapar(std::string_view texto, bool enatributo = false) {
  std::string saida;
  for (std::size_t i = 0; i < texto.size(); ++i) {
    const char c = texto[i];
    if (c == '&') {
      saida += "&amp;";
    } else if (c == '<') {
      saida += "&lt;";
    } else if (c == '>') {
      saida += "&gt;";
    } else if (c == '"' && enatributo) {
      saida += "&quot;";
    } else if (const auto numero = foradexml(texto, i)) {
      if (numero->first != 0) saida += "&#" + std::to_string(numero->first) + ";";
      i += numero->second - 1;
    } else {
      saida += c;
    }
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

  // The start of a line: a new paragraph element when its alignment or
  // bullet differs from the line before, its list item, then the font it
  // starts in. An empty line too, so that it reads back as it was.
  void linha(int alinamento, bool puntos, const Fonte& fonte) {
    if (alinamento != anterior_.alinamento || puntos != anterior_.puntos) {
      linha_ += pecheestilos(anterior_.fonte) + "</font></p>" + aperturaparagrafo(alinamento) +
                aperturafonte(fonte) + aperturaestilos(fonte);
      anterior_ = {alinamento, puntos, fonte};
    }
    if (puntos) {
      linha_ += "<li>";
      item_ = true;
    }
    cambiarfonte(fonte);
  }

  // Characters of one format: the tags that lead to it, then the text.
  void tramo(const Fonte& fonte, const std::string& texto) {
    const std::string escrito = escapar(texto);
    if (escrito.empty()) return;
    cambiarfonte(fonte);
    linha_ += escrito;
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

  // The font the text has reached.
  const Fonte& fonte() const { return anterior_.fonte; }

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
  // A font element for a change of colour, face or size, else only the
  // styles that change.
  void cambiarfonte(const Fonte& f) {
    const Fonte& a = anterior_.fonte;
    if (a.cor != f.cor || a.nome != f.nome || a.tamano != f.tamano)
      linha_ += pecheestilos(a) + "</font>" + aperturafonte(f) + aperturaestilos(f);
    else
      linha_ += cambioestilos(a, f);
    anterior_.fonte = f;
  }

  Atributos anterior_;
  bool item_ = false;
  std::string linha_;
  std::vector<std::string> linhas_;
};

// The font of a line's first character, or senon when it has none.
const Fonte& fonteinicial(const Paragrafo& p, const Fonte& senon) {
  for (const Tramo& t : p.tramos)
    if (!t.texto.empty()) return t.fonte;
  return senon;
}

// The format at the first position: the first paragraph's, in the editor's
// font when it has no text.
Atributos primeiros(const DocumentoRico& editor) {
  if (editor.paragrafos.empty()) return {kEsquerda, false, editor.fonte};
  const Paragrafo& p = editor.paragrafos.front();
  return {p.alinamento, p.puntos, fonteinicial(p, editor.fonte)};
}

}  // namespace

std::string Convert(const DocumentoRico& editor) {
  Escritor escritor(primeiros(editor));
  for (std::size_t n = 0; n < editor.paragrafos.size(); ++n) {
    const Paragrafo& p = editor.paragrafos[n];
    if (n > 0) escritor.findelinha();
    escritor.linha(p.alinamento, p.puntos, fonteinicial(p, escritor.fonte()));
    for (const Tramo& t : p.tramos) escritor.tramo(t.fonte, t.texto);
  }
  return escritor.rematar();
}

}  // namespace tovaru
