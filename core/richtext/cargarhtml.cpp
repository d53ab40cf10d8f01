#include "richtext/cargarhtml.h"

#include <array>
#include <vector>

#include "richtext/etiquetas.h"
#include "richtext/referencias.h"
#include "text/utf8.h"

namespace tovaru {
namespace {

constexpr int kTamanoMaximo = 999;

// The font sizes of the headings H1 to H7, in points.
constexpr std::array<int, 7> kTamanosCabeceira = {6, 9, 12, 15, 18, 22, 27};

// The heading level of H1..H7 (with its "/" for a closing tag), else 0.
int nivelcabeceira(std::string_view nome) {
  if (nome.size() != 2 || nome[0] != 'H' || nome[1] < '1' || nome[1] > '7') return 0;
  return nome[1] - '0';
}

std::optional<int> alinamentode(std::string_view valor) {
  if (valor == "left") return kEsquerda;
  if (valor == "center") return kCentro;
  if (valor == "right") return kDereita;
  return std::nullopt;
}

std::string enminusculas(std::string_view texto) {
  std::string saida(texto);
  for (char& c : saida)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return saida;
}

std::size_t lonxitudeutf8(unsigned char c) {
  if (c < 0x80) return 1;
  if (c < 0xE0) return 2;
  if (c < 0xF0) return 3;
  return 4;
}

// The link and image codes put into a page text before it is read
// ("[[address][text]]", "{{source}}") hold what its HTML has as attribute
// values: their references are read as a value's are. The context after
// the two characters par, given the one before them.
Contexto contextodesde(std::string_view par, Contexto antes) {
  if (par == "[[" || par == "{{") return Contexto::atributo;
  if (par == "][" || par == "]]" || par == "}}") return Contexto::texto;
  return antes;
}

// The paragraphs being read and the state the tags leave for the text that
// follows them.
class Lector {
 public:
  explicit Lector(const Fonte& fonte) : fonte_(fonte), paragrafos_(1) {}

  std::vector<Paragrafo> ler(std::string_view texto) {
    for (std::size_t i = 0; i < texto.size();) {
      contexto_ = contextodesde(texto.substr(i, 2), contexto_);
      if (texto[i] == '<') {
        const Etiqueta etiqueta = leretiqueta(texto, i);
        aplicar(etiqueta);
        i = etiqueta.seguinte;
      } else if (texto[i] == '&') {
        const auto referencia = lerreferencia(texto, i, contexto_);
        engadir(referencia ? referencia->caracter : "&");
        i += referencia ? referencia->lonxitude : 1;
      } else {
        const std::size_t n = lonxitudeutf8(static_cast<unsigned char>(texto[i]));
        engadir(texto.substr(i, n));
        i += n;
      }
    }
    pecharparagrafo();
    return std::move(paragrafos_);
  }

 private:
  void aplicar(const Etiqueta& e) {
    const std::string& nome = e.nome;
    const bool peche = !nome.empty() && nome[0] == '/';
    const std::string_view base = std::string_view(nome).substr(peche ? 1 : 0);
    if (nome == "P") {
      // A paragraph of a text from elsewhere starts a line of its own.
      pendente_ = true;
      quebrarpendente();
      gardarfonte();
      if (const auto valor = atributo(e, "align")) alinamento_ = enminusculas(*valor);
    } else if (nome == "FONT") {
      gardarfonte();
      if (const auto face = atributo(e, "face"); face && !face->empty()) fonte_.nome = *face;
      if (const auto size = atributo(e, "size"))
        if (const auto tamano = tamanofonte(*size)) fonte_.tamano = *tamano;
      if (const auto color = atributo(e, "color"))
        if (const auto cor = HtmlToColor(*color)) fonte_.cor = *cor;
    } else if (nome == "/FONT") {
      recuperarfonte();
    } else if (const int nivel = nivelcabeceira(base)) {
      if (peche) {
        recuperarfonte();
      } else {
        gardarfonte();
        fonte_.tamano = kTamanosCabeceira[static_cast<std::size_t>(nivel - 1)];
      }
    } else if (base == "B") {
      fonte_.negra = !peche;
    } else if (base == "I") {
      fonte_.cursiva = !peche;
    } else if (base == "U") {
      fonte_.sublinada = !peche;
    } else if (nome == "LI") {
      quebrarpendente();
      listaaberta_ = true;
      paragrafos_.back().puntos = true;
    } else if (nome == "/LI" || nome == "/P") {
      // The writer closes the last item and paragraph too: their break
      // only counts when something follows it.
      if (nome == "/LI") listaaberta_ = false;
      pendente_ = true;
    } else if (nome == "BR") {
      quebrarpendente();
      quebrar();
    }
  }

  void gardarfonte() { pila_.push_back(fonte_); }

  void recuperarfonte() {
    if (pila_.empty()) return;
    fonte_ = pila_.back();
    pila_.pop_back();
  }

  void engadir(std::string_view caracter) {
    if (caracter == "\r" || caracter == "\n") return;
    quebrarpendente();
    Paragrafo& paragrafo = paragrafos_.back();
    tomarformato(paragrafo);
    if (paragrafo.tramos.empty() || paragrafo.tramos.back().fonte != fonte_)
      paragrafo.tramos.push_back({"", fonte_});
    paragrafo.tramos.back().texto += caracter;
  }

  // The paragraph takes the alignment and bullet in effect over its text.
  void tomarformato(Paragrafo& paragrafo) const {
    if (listaaberta_) paragrafo.puntos = true;
    if (const auto alinamento = alinamentode(alinamento_)) paragrafo.alinamento = *alinamento;
  }

  // An empty paragraph takes the format in effect where it ends.
  void pecharparagrafo() {
    if (paragrafos_.back().tramos.empty()) tomarformato(paragrafos_.back());
  }

  void quebrar() {
    pecharparagrafo();
    paragrafos_.emplace_back();
  }

  // A closed item or paragraph ends its line once something follows it;
  // a line still empty (after a BR) is the new line already, unless it is
  // an empty item, a line of its own.
  void quebrarpendente() {
    if (!pendente_) return;
    pendente_ = false;
    const Paragrafo& ultimo = paragrafos_.back();
    if (!ultimo.tramos.empty() || ultimo.puntos) quebrar();
  }

  Contexto contexto_ = Contexto::texto;  // a value's inside the address of a code
  Fonte fonte_;
  std::vector<Fonte> pila_;  // grows as the text needs: P is never closed
  std::string alinamento_;   // the last align value read, in lower case
  bool listaaberta_ = false;
  bool pendente_ = false;  // an item or paragraph closed: a new line once text follows
  std::vector<Paragrafo> paragrafos_;
};

}  // namespace

bool cargarhtml(std::string_view texto, DocumentoRico& editor, std::string& erro) {
  if (normalizarutf8(texto) != texto) {
    erro = "the text is not UTF-8";
    return false;
  }
  // NUL, which no book file holds and HTML does not show, is left out.
  std::string sennul(texto);
  std::erase(sennul, '\0');
  editor.paragrafos = Lector(editor.fonte).ler(sennul);
  return true;
}

std::optional<int> tamanofonte(std::string_view texto) {
  if (texto.empty() || texto.size() > 3) return std::nullopt;
  int tamano = 0;
  for (char c : texto) {
    if (c < '0' || c > '9') return std::nullopt;
    tamano = tamano * 10 + (c - '0');
  }
  if (tamano < 1 || tamano > kTamanoMaximo) return std::nullopt;
  return tamano;
}

}  // namespace tovaru
