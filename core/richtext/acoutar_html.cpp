#include "richtext/acoutar_html.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <vector>

#include "richtext/etiquetas.h"

namespace tovaru {
namespace {

using Custo = std::uint64_t;
constexpr Custo kSenFin = std::numeric_limits<Custo>::max();

Custo sumar(Custo a, Custo b) {
  return a > kSenFin - b ? kSenFin : a + b;
}
Custo multiplicar(Custo a, Custo b) {
  return b != 0 && a > kSenFin / b ? kSenFin : a * b;
}
Custo dobrado(std::size_t veces) {
  return Custo{1} << std::min<std::size_t>(veces, 62);
}

// What a piece costs the reader beyond its bytes, against a byte of text
// (measured on Qt 6: a picture beside others in a line and an item of a
// long list cost the more the more there are).
constexpr Custo kCustoEtiqueta = 16;
constexpr Custo kCustoLugar = 128;  // a place of a table's grid
Custo custoelemento(std::string_view nome) {
  if (nome == "img") return 256;
  if (nome == "li") return 64;
  return 0;
}
// No character reference is longer than this.
constexpr std::size_t kReferenciaMaxima = 32;
// A span beyond this is taken as the table's size, which it passes anyway.
constexpr Custo kMaximoExtension = 1'000'000;

bool branco(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// Elements that hold nothing: what follows them is their sibling.
bool baleiro(std::string_view nome) {
  return nome == "br" || nome == "hr" || nome == "img" || nome == "meta";
}

// Elements inside a line: they break no run of text, and the paragraph or
// list item that closes an earlier one closes them too.
bool enlina(std::string_view nome) {
  static constexpr std::string_view kNomes[] = {
      "a", "abbr", "b",     "big",  "cite",   "code",   "em",  "font", "i",  "kbd", "q",
      "s", "samp", "small", "span", "strike", "strong", "sub", "sup",  "tt", "u",   "var"};
  return std::find(std::begin(kNomes), std::end(kNomes), nome) != std::end(kNomes);
}

bool celda(std::string_view nome) {
  return nome == "td" || nome == "th";
}
bool seccion(std::string_view nome) {
  return nome == "thead" || nome == "tbody" || nome == "tfoot";
}

// A name worth an end tag: one that can name an element.
bool nomeelemento(std::string_view nome) {
  return !nome.empty() && std::all_of(nome.begin(), nome.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
  });
}

enum class Clase { texto, comentario, apertura, peche };

struct Peza {
  Clase clase = Clase::texto;
  std::size_t fin = 0;  // where the next piece starts
  std::string nome;     // of a tag, in lower case
  std::string_view atributos;
  bool pechada = false;  // "<x/>"
};

// The piece that starts at t[inicio], cut as Qt's HTML reader cuts it.
Peza lerpeza(std::string_view t, std::size_t inicio) {
  const std::size_t n = t.size();
  Peza p;
  if (t[inicio] != '<') {
    p.fin = std::min(t.find('<', inicio), n);
    return p;
  }
  auto tras = [&](std::string_view marca, std::size_t desde) {
    const std::size_t pos = t.find(marca, desde);
    return pos == std::string_view::npos ? n : pos + marca.size();
  };
  std::size_t i = inicio + 1;
  while (i < n && branco(t[i])) ++i;
  if (i < n && (t[i] == '!' || t[i] == '?')) {
    p.clase = Clase::comentario;
    p.fin = t.substr(i).starts_with("!--") ? tras("-->", i + 3) : tras(">", i);
    return p;
  }
  p.clase = Clase::apertura;
  if (i < n && t[i] == '/') {
    p.clase = Clase::peche;
    for (++i; i < n && branco(t[i]);) ++i;
  }
  auto fechaetiqueta = [&](std::size_t j) { return t[j] == '/' && j + 1 < n && t[j + 1] == '>'; };
  for (; i < n && !branco(t[i]) && t[i] != '>' && t[i] != '=' && !fechaetiqueta(i); ++i)
    p.nome += t[i] >= 'A' && t[i] <= 'Z' ? static_cast<char>(t[i] - 'A' + 'a') : t[i];
  if (p.clase == Clase::peche) {
    p.fin = tras(">", i);
    return p;
  }
  // A quote opens a value only where a word starts: "a='>'" is one
  // attribute, "a=x'>" ends the tag.
  const std::size_t inicioatributos = i;
  bool comezo = true;
  p.fin = n;
  while (i < n) {
    const char c = t[i];
    if (c == '>' || fechaetiqueta(i)) {
      p.pechada = c == '/';
      p.fin = i + (p.pechada ? 2 : 1);
      break;
    }
    if ((c == '"' || c == '\'') && comezo) {
      i = std::min(t.find(c, i + 1), n - 1) + 1;
      comezo = false;
      continue;
    }
    comezo = branco(c) || c == '=';
    ++i;
  }
  p.atributos = t.substr(inicioatributos, i - inicioatributos);
  return p;
}

// How many rows or columns a cell spans by its attribute nome: the whole
// number its value starts with (Qt may read less of it), 1 when none.
Custo extension(std::string_view atributos, std::string_view nome) {
  for (const Atributo& a : partiratributos(atributos)) {
    if (a.nome != nome) continue;
    std::size_t j = 0;
    while (j < a.valor.size() && branco(a.valor[j])) ++j;
    Custo valor = 0;
    for (; j < a.valor.size() && a.valor[j] >= '0' && a.valor[j] <= '9'; ++j)
      valor = std::min(kMaximoExtension, valor * 10 + static_cast<Custo>(a.valor[j] - '0'));
    return std::max<Custo>(valor, 1);
  }
  return 1;
}

// A table's grid as the reader lays it out: as many rows as were begun,
// as wide as its widest row, cells that span rows taking their columns in
// the rows below.
struct Grella {
  Custo filas = 0;
  Custo ancho = 0;
  Custo anchofila = 0;  // columns taken in the row being read
  Custo levadas = 0;    // columns taken by cells of rows above
  Custo area() const { return multiplicar(filas, ancho); }
};

struct Taboa {
  Grella grella;
  std::map<Custo, Custo> fins;  // last row of cells spanning down -> their columns

  // The grid once a row begins (fila) or a cell colspan wide is added; a
  // cell before any row begins one.
  Grella seguinte(bool fila, Custo colspan) const {
    Grella g = grella;
    if (fila || g.filas == 0) {
      g.filas = sumar(g.filas, 1);
      for (auto i = fins.begin(); i != fins.end() && i->first < g.filas; ++i)
        g.levadas -= i->second;
      g.anchofila = g.levadas;
    }
    g.anchofila = sumar(g.anchofila, colspan);
    g.ancho = std::max(g.ancho, g.anchofila);
    return g;
  }

  void tomar(const Grella& g, Custo colspan, Custo rowspan) {
    grella = g;
    fins.erase(fins.begin(), fins.lower_bound(g.filas));
    if (rowspan > 1) {
      fins[sumar(g.filas, rowspan - 1)] += colspan;
      grella.levadas = sumar(grella.levadas, colspan);
    }
  }
};

// Elements whose content is rows, cells or items, never a line of text.
bool contedor(std::string_view nome) {
  return nome == "table" || seccion(nome) || nome == "tr" || nome == "ul" || nome == "ol" ||
         nome == "dl";
}

class Acoutador {
 public:
  struct Aberto {
    std::string nome;
    bool taboa = false;
    std::size_t etiqueta = 0;  // where its start tag lies in the text
  };

  Acoutador(std::string_view texto, const LimitesHtml& limites) : texto_(texto), l_(limites) {}

  std::string acoutar() {
    const std::optional<std::size_t> corte = ler(0);
    return corte ? cortado(*corte) : std::string(texto_);
  }

  // Opens again the elements abertos whose start tags lie in the text;
  // false when that passes a limit.
  bool reabrir(const std::vector<Aberto>& abertos) {
    for (const Aberto& a : abertos)
      if (tomar(lerpeza(texto_, a.etiqueta), a.etiqueta)) return false;
    return true;
  }

  // Takes the text from desde up to the first piece that would pass a
  // limit, and tells where the text is cut there; nothing when the rest
  // lies within the limits.
  std::optional<std::size_t> ler(std::size_t desde) {
    for (std::size_t pos = desde; pos < texto_.size();) {
      const Peza peza = lerpeza(texto_, pos);
      if (const std::optional<std::size_t> corte = tomar(peza, pos)) return corte;
      pos = peza.fin;
    }
    return std::nullopt;
  }

  const std::vector<Aberto>& abertos() const { return abertos_; }
  // Whether what is taken ends inside a line of text: not between the
  // rows, cells or items of an element that holds them.
  bool dentrodelina() const { return abertos_.empty() || !contedor(abertos_.back().nome); }
  // An end tag for every element still open, innermost first.
  std::string peches() const {
    std::string r;
    for (auto a = abertos_.rbegin(); a != abertos_.rend(); ++a)
      if (nomeelemento(a->nome)) r += "</" + a->nome + ">";
    return r;
  }

 private:
  // Takes the piece at inicio within the limits, or tells where the text
  // is cut.
  std::optional<std::size_t> tomar(const Peza& p, std::size_t inicio) {
    const Custo peso = dobrado(taboas_.size());
    const Custo bytes = p.fin - inicio;
    switch (p.clase) {
      case Clase::texto:
        return tomartexto(inicio, p.fin, peso);
      case Clase::comentario:
        if (!gastar(multiplicar(bytes, peso))) return inicio;
        return std::nullopt;
      case Clase::peche:
        if (!gastar(multiplicar(bytes, peso))) return inicio;
        pechar(p.nome);
        if (!enlina(p.nome)) racha_ = 0;
        return std::nullopt;
      case Clase::apertura:
        return tomarapertura(p, inicio, peso);
    }
    return std::nullopt;
  }

  std::optional<std::size_t> tomartexto(std::size_t inicio, std::size_t fin, Custo peso) {
    const Custo permitido = (l_.custo - gastado_) / peso;
    for (std::size_t i = inicio; i < fin; ++i) {
      racha_ = branco(texto_[i]) ? 0 : racha_ + 1;
      if (racha_ > l_.palabra || i - inicio >= permitido) return cortetexto(inicio, i);
    }
    gastado_ += (fin - inicio) * peso;
    return std::nullopt;
  }

  // Where a text piece is cut before ata: at its last blank, else never
  // inside a character or a character reference.
  std::size_t cortetexto(std::size_t inicio, std::size_t ata) const {
    const std::string_view parte = texto_.substr(inicio, ata - inicio);
    const auto ultimobranco = std::find_if(parte.rbegin(), parte.rend(), branco);
    std::size_t corte =
        ultimobranco == parte.rend() ? ata : inicio + (parte.rend() - ultimobranco) - 1;
    while (corte > inicio && (static_cast<unsigned char>(texto_[corte]) & 0xC0) == 0x80) --corte;
    const std::size_t referencia = texto_.substr(0, corte).rfind('&');
    if (referencia != std::string_view::npos && referencia >= inicio &&
        corte - referencia <= kReferenciaMaxima &&
        texto_.substr(referencia, corte - referencia).find(';') == std::string_view::npos)
      corte = referencia;
    return corte;
  }

  std::optional<std::size_t> tomarapertura(const Peza& p, std::size_t inicio, Custo peso) {
    const std::size_t base = pechados(p.nome);
    const bool abre = !p.pechada && !baleiro(p.nome);
    const bool taboa = abre && p.nome == "table";
    if (abre && base + 1 > l_.fondo) return inicio;
    if (taboa && taboas_.size() + 1 > l_.taboas) return inicio;
    Custo custo = multiplicar(sumar(p.fin - inicio, kCustoEtiqueta + custoelemento(p.nome)), peso);

    const bool fila = p.nome == "tr";
    const bool enreixa = fila || celda(p.nome);
    Taboa& actual = taboas_.empty() ? solta_ : taboas_.back();
    const Custo colspan = celda(p.nome) ? extension(p.atributos, "colspan") : 0;
    const Custo rowspan = celda(p.nome) ? extension(p.atributos, "rowspan") : 1;
    Grella grella;
    if (enreixa) {
      grella = actual.seguinte(fila, colspan);
      const Custo lugares = grella.area() - actual.grella.area();
      custo = sumar(custo, multiplicar(multiplicar(lugares, kCustoLugar),
                                       dobrado(taboas_.empty() ? 0 : taboas_.size() - 1)));
    }
    if (!gastar(custo)) return inicio;

    abertos_.resize(base);
    if (enreixa) actual.tomar(grella, colspan, rowspan);
    if (abre) abertos_.push_back({p.nome, taboa, inicio});
    if (taboa) taboas_.emplace_back();
    if (!enlina(p.nome)) racha_ = 0;
    return std::nullopt;
  }

  bool gastar(Custo custo) {
    if (sumar(gastado_, custo) > l_.custo) return false;
    gastado_ += custo;
    return true;
  }

  // How many of the open elements stay open when an element nome starts:
  // a paragraph closes the paragraph it is in, a list item the item, a row,
  // a section or a cell whatever is open in the table, its section or its
  // row. None of them closes a table.
  std::size_t pechados(std::string_view nome) const {
    // The place of the element that para finds, looking down through the
    // open elements that pasa lets by.
    auto ata = [this](auto pasa, auto para) -> std::optional<std::size_t> {
      for (std::size_t k = abertos_.size(); k-- > 0;) {
        if (para(abertos_[k].nome)) return k;
        if (!pasa(abertos_[k].nome)) return std::nullopt;
      }
      return std::nullopt;
    };
    // What is open inside the element that para finds.
    auto dentro = [&](auto para) -> std::optional<std::size_t> {
      const auto k = ata([](std::string_view) { return true; }, para);
      return k ? std::optional(*k + 1) : std::nullopt;
    };
    auto enparagrafo = [](std::string_view n) { return enlina(n) || n == "p"; };
    auto taboa = [](std::string_view n) { return n == "table" || seccion(n); };
    std::optional<std::size_t> k;
    if (nome == "p")
      k = ata(enlina, [](std::string_view n) { return n == "p"; });
    else if (nome == "li")
      k = ata(enparagrafo, [](std::string_view n) { return n == "li"; });
    else if (nome == "dt" || nome == "dd")
      k = ata(enparagrafo, [](std::string_view n) { return n == "dt" || n == "dd"; });
    else if (nome == "tr")
      k = dentro(taboa);
    else if (seccion(nome))
      k = dentro([](std::string_view n) { return n == "table"; });
    else if (celda(nome))
      k = dentro([&](std::string_view n) { return n == "tr" || taboa(n); });
    return k.value_or(abertos_.size());
  }

  void pechar(std::string_view nome) {
    for (std::size_t k = abertos_.size(); k-- > 0;) {
      if (abertos_[k].nome != nome) continue;
      while (abertos_.size() > k) {
        if (abertos_.back().taboa) taboas_.pop_back();
        abertos_.pop_back();
      }
      return;
    }
  }

  std::string cortado(std::size_t corte) const {
    return std::string(texto_.substr(0, corte)) + peches() + std::string(kSinalCorte);
  }

  std::string_view texto_;
  const LimitesHtml& l_;
  std::vector<Aberto> abertos_;
  std::vector<Taboa> taboas_;  // one for each table open, innermost last
  Taboa solta_;                // rows and cells outside any table: Qt makes one for them
  Custo gastado_ = 0;
  std::size_t racha_ = 0;  // bytes since the last blank or break
};

}  // namespace

std::string acoutarhtml(std::string_view texto, const LimitesHtml& limites) {
  return Acoutador(texto, limites).acoutar();
}

std::optional<std::vector<std::string>> partirhtml(std::string_view texto,
                                                   const LimitesHtml& limites) {
  std::vector<std::string> partes;
  std::vector<Acoutador::Aberto> abertos;  // where the part before was cut
  bool enmedio = false;                    // of a line
  for (std::size_t desde = 0;;) {
    Acoutador lector(texto, limites);
    if (!lector.reabrir(abertos)) return std::nullopt;
    std::string parte;
    for (const Acoutador::Aberto& a : abertos)
      parte += texto.substr(a.etiqueta, lerpeza(texto, a.etiqueta).fin - a.etiqueta);
    if (enmedio) parte += kMarcaParte;
    const std::optional<std::size_t> corte = lector.ler(desde);
    if (!corte) {
      partes.push_back(parte + std::string(texto.substr(desde)));
      return partes;
    }
    // A piece that passes a limit in a part of its own can be read in none.
    if (*corte == desde) return std::nullopt;
    parte += texto.substr(desde, *corte - desde);
    enmedio = lector.dentrodelina();
    if (enmedio) parte += kMarcaParte;
    partes.push_back(parte + lector.peches());
    abertos = lector.abertos();
    desde = *corte;
  }
}

bool palabralongahtml(std::string_view texto, std::size_t limite) {
  PesoPalabras peso(limite);
  // Tags one after another change the format once, as a run of the
  // rich-text editor ends where they stand.
  bool cambio = false;
  for (std::size_t pos = 0; pos < texto.size();) {
    const Peza p = lerpeza(texto, pos);
    if (p.clase == Clase::texto) {
      if (cambio) peso.formato();
      cambio = false;
      peso.texto(texto.substr(pos, p.fin - pos));
    } else if (p.clase != Clase::comentario && enlina(p.nome)) {
      cambio = true;
    } else if (p.clase != Clase::comentario) {
      peso.fin();
    }
    pos = p.fin;
  }
  return peso.longa();
}

}  // namespace tovaru
