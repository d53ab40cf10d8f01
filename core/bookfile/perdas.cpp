#include "bookfile/perdas.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

#include "book/catalogo.h"
#include "book/columnas.h"
#include "bookfile/estado_lectura.h"
#include "editors/carga.h"
#include "editors/descricions.h"
#include "editors/lendas_campos.h"
#include "text/arquivos.h"
#include "text/texto.h"

namespace tovaru {

namespace {

using editores::Campo;
using editores::Clase;
using editores::Descricion;
using editores::Estado;

// One thing the teacher gives a page, and where it is seen: in the controls
// of the page's editor, or, for what no control shows as a value (media
// slots, the fields outside the editor, texts its hooks show), in its place
// of the page.
struct Dado {
  Contido contido;
  int fonte;                        // its place in the page: its item
  std::vector<std::string> chaves;  // the controls that show it; none: its place
  const Campo* ranura = nullptr;    // the media slot that shows it, in some modes
  std::optional<Lenda> lenda = {};  // the caption it is shown by
};

// The fields every page has outside its editor: header, footer, the "more"
// link and its target, the messages of a right and a wrong page, the page
// sound and whether it plays by itself, and the two navigation flags; each
// with the control of the window that shows it, by its caption, its label
// or else its hint, or by the word the window's design gives it.
struct Comun {
  Contido contido;
  int fonte;
  const char* control;
  Onde onde;
  const char* deseno = "";
};
const Comun kComuns[] = {{Contido::texto, col::cabeceira, "txtcabe", Onde::axuda},
                         {Contido::texto, col::pe, "txtpe", Onde::axuda},
                         {Contido::texto, col::mais, "proppaxltxt", Onde::etiqueta},
                         {Contido::texto, col::maisir, "proppaxld", Onde::etiqueta},
                         {Contido::texto, col::crt, "benpax", Onde::etiqueta},
                         {Contido::texto, col::icrt, "malpax", Onde::etiqueta},
                         {Contido::son, col::son, "txgrson", Onde::caption},
                         {Contido::escolla, col::sonauto, "autoson", Onde::caption, "auto"},
                         {Contido::escolla, col::nonpasar, "chpasa", Onde::caption},
                         {Contido::escolla, col::atras, "chpasam", Onde::caption}};

const std::vector<Dado>& comuns() {
  static const std::vector<Dado> kDados = [] {
    std::vector<Dado> dados;
    for (const Comun& c : kComuns)
      dados.push_back({c.contido, c.fonte, {}, nullptr, lendacomun(c.fonte)});
    return dados;
  }();
  return kDados;
}

// Whether control c only shows a column another control stores: the
// numbers beside a picture that show where it stands.
bool soamostra(const Descricion& d, const Campo& c) {
  if (c.gardase || c.columna < 0) return false;
  return std::any_of(d.campos().begin(), d.campos().end(), [&](const Campo& outro) {
    return &outro != &c && outro.gardase && outro.columna == c.columna;
  });
}

// The things of a page of the type the description edits.
std::vector<Dado> dadosde(const Descricion* descricion) {
  std::vector<Dado> saida = comuns();
  std::vector<bool> textovisto(kTextos + 1, false);
  if (descricion) {
    for (const Campo& c : descricion->campos()) {
      // What the window never shows the teacher never gave.
      if (c.oculto || soamostra(*descricion, c)) continue;
      const int fonte = c.texto > 0 ? -c.texto : c.columna;
      const std::optional<Lenda> lenda = editores::lendacampo(*descricion, c);
      switch (c.clase) {
        case Clase::texto:
        case Clase::visor:
          if (c.texto > 0) textovisto[static_cast<size_t>(c.texto)] = true;
          saida.push_back({Contido::texto, fonte, {c.control}, nullptr, lenda});
          break;
        case Clase::marca:
        case Clase::lista:
        case Clase::cor:
          saida.push_back({Contido::escolla, fonte, {c.control}, nullptr, lenda});
          break;
        case Clase::radio: {
          Dado d{Contido::escolla, fonte, {}, nullptr, lenda};
          for (const auto& boton : c.botons) d.chaves.push_back(boton.first);
          saida.push_back(std::move(d));
          break;
        }
        case Clase::posicion:
          saida.push_back({Contido::escolla,
                           fonte,
                           {editores::chavePosicion(c.control, c.eixo)},
                           nullptr,
                           lenda});
          break;
        case Clase::nome:
        case Clase::imaxe:
          saida.push_back({Contido::imaxe, fonte, {}, &c, lenda});
          break;
        case Clase::son:
          saida.push_back({Contido::son, fonte, {}, &c, lenda});
          break;
        case Clase::rotulo:
        case Clase::gancho:
          break;
      }
    }
    // Columns the tab's handlers write at once: sounds and pictures of
    // slots the window adds, and their marks.
    for (int columna : descricion->columnasDeManexadores())
      saida.push_back(
          {Contido::escolla, columna, {}, nullptr, editores::lendamanexador(*descricion, columna)});
  }
  // Texts no control shows as a whole: a menu's entries.
  for (int n = 1; n <= kTextos; ++n)
    if (!textovisto[static_cast<size_t>(n)]) saida.push_back({Contido::texto, -n, {}});
  return saida;
}

// The same, made once for every type; a type without an editor has only
// the fields every page has.
const std::vector<Dado>& dados(int tipo) {
  static const auto kDados = [] {
    std::array<std::vector<Dado>, kNumTipos + 1> todos;
    for (int t = 0; t <= kNumTipos; ++t)
      todos[static_cast<size_t>(t)] = dadosde(editores::descricion(t));
    return todos;
  }();
  return kDados[static_cast<size_t>(tipo >= 1 && tipo <= kNumTipos ? tipo : 0)];
}

// A text as it is read: line breaks of any convention are one, and blanks
// at its ends are none.
std::string lido(std::string_view texto) {
  return std::string(recortar(unhaquebra(texto, '\n')));
}

// A page as its editor shows it: the controls after a load, and the page
// the load left.
struct Vista {
  Estado estado;
  PaxinaLida paxina;
};

Vista ver(const Descricion* descricion, const PaxinaLida& paxina, Libro& borrador) {
  borrador.paxinas[1] = paxina.fila;
  borrador.textospax[1] = paxina.textos;
  Vista vista;
  if (descricion) editores::cargar(*descricion, borrador, vista.estado);
  vista.paxina = {std::move(borrador.paxinas[1]), std::move(borrador.textospax[1])};
  return vista;
}

std::string valor(const Estado& estado, const std::string& chave) {
  const auto atopado = estado.find(chave);
  return atopado == estado.end() ? std::string() : atopado->second;
}

// What the dado loses when the page it held is antes and what comes back
// is despois; nothing when it comes back or the teacher gave it nothing.
std::optional<Contido> perdido(const Dado& d, const Vista& antes, const Vista& despois) {
  if (!d.chaves.empty()) {
    if (d.contido == Contido::texto) {
      const std::string dado = lido(valor(antes.estado, d.chaves.front()));
      if (dado.empty() || dado == lido(valor(despois.estado, d.chaves.front()))) return {};
      return d.contido;
    }
    for (const std::string& chave : d.chaves)
      if (valor(antes.estado, chave) != valor(despois.estado, chave)) return d.contido;
    return {};
  }
  const std::string& dado = valorfonte(antes.paxina, d.fonte);
  const std::string& volto = valorfonte(despois.paxina, d.fonte);
  if (d.contido == Contido::texto) {
    if (lido(dado).empty() || lido(dado) == lido(volto)) return {};
    return d.contido;
  }
  // A column a handler writes holds a medium or a mark, and a slot shown in
  // one mode only holds other things in the others (a word search's clues
  // are pictures or texts): there only a media file is a medium. A medium
  // is of its file's kind.
  const bool mostrada =
      d.ranura && (!d.ranura->condicion || d.ranura->condicion(antes.paxina.fila));
  if (nomeamedio(dado) && (mostrada || esrecurso(dado))) {
    if (nomeamedio(volto)) return {};
    if (tipoarquivo(dado) == kArquivoSon) return Contido::son;
    if (tipoarquivo(dado) == kArquivoImaxe || d.contido == Contido::escolla) return Contido::imaxe;
    return d.contido;
  }
  if (d.contido != Contido::escolla || (dado == "1") == (volto == "1")) return {};
  return d.contido;
}

bool perde(const Vista& antes, const Vista& despois, int tipo) {
  for (const Dado& d : dados(tipo))
    if (perdido(d, antes, despois)) return true;
  return false;
}

void engadir(std::vector<Perda>& perdas, int paxina, int item, Perdido perdido) {
  auto perda = std::find_if(perdas.begin(), perdas.end(),
                            [&](const Perda& p) { return p.paxina == paxina && p.item == item; });
  if (perda == perdas.end()) perda = perdas.insert(perdas.end(), Perda{paxina, item, {}});
  if (std::find(perda->perdidos.begin(), perda->perdidos.end(), perdido) == perda->perdidos.end())
    perda->perdidos.push_back(std::move(perdido));
}

}  // namespace

std::optional<Lenda> lendacomun(int columna) {
  for (const Comun& c : kComuns) {
    if (c.fonte != columna) continue;
    std::optional<Lenda> lenda = lendaxanela(kXanela, c.control, c.onde);
    if (!lenda && *c.deseno) lenda = Lenda{c.control, c.onde, nullptr, std::nullopt, c.deseno, {}};
    return lenda;
  }
  return std::nullopt;
}

PerdasLibro perdaslibro(const Libro& libro, FormaLibro forma) {
  PerdasLibro saida;
  // The editors' loads take the book's colours; the page goes in row 1.
  auto borrador = std::make_unique<Libro>();
  borrador->config = libro.config;
  borrador->paxactual = 1;
  const int paxinas = std::clamp(libro.numpaxinas, 0, kMaxPaxinas);
  for (int i = 1; i <= paxinas; ++i) {
    if (libro.paxinas[i][col::tipo].empty()) continue;
    const PaxinaLida paxina{libro.paxinas[i], libro.textospax[i]};
    const int tipo = tipodecolumna(paxina.fila[col::tipo]);
    const Descricion* descricion = editores::descricion(tipo);
    const Vista antes = ver(descricion, paxina, *borrador);
    VoltaPaxina volta = voltapaxina(paxina, forma);
    // What the file moved up only seems lost in its places, and is then
    // set beside its own; the page's last items always seem lost then, so
    // a page where nothing seems lost loses nothing.
    const Vista lida = ver(descricion, volta.lida, *borrador);
    if (!perde(antes, lida, tipo)) continue;
    seguirrastro(volta, paxina, forma);
    const Vista despois = ver(descricion, volta.enlugar, *borrador);
    std::vector<Perda> dapaxina;
    std::optional<Items> items;
    for (const Dado& d : dados(tipo)) {
      std::optional<Contido> contido = perdido(d, antes, despois);
      // A list's item moved up means what it meant; a number of an
      // operation moved up is another number.
      if (!contido && columnadelugar(tipo, d.fonte)) contido = perdido(d, antes, lida);
      if (!contido) continue;
      if (!items) items = itemspaxina(paxina, forma);
      engadir(dapaxina, i, (*items)[static_cast<size_t>(d.fonte - kPrimeiraFonte)],
              {*contido, d.lenda});
    }
    if (dapaxina.empty()) continue;
    std::stable_sort(dapaxina.begin(), dapaxina.end(),
                     [](const Perda& a, const Perda& b) { return a.item < b.item; });
    saida.perdas.insert(saida.perdas.end(), dapaxina.begin(), dapaxina.end());
    saida.paxinas[i] = std::move(volta.lida);
  }
  return saida;
}

void tomarpaxinas(Libro& libro, const PerdasLibro& perdas) {
  for (const auto& [i, paxina] : perdas.paxinas) {
    libro.paxinas[i] = paxina.fila;
    libro.textospax[i] = paxina.textos;
  }
}

std::vector<std::string> linasperdas(int idioma, const std::vector<Perda>& perdas) {
  // By kind, in the item's line and in the page's.
  static constexpr std::pair<Mensaxe, Mensaxe> kLinas[] = {
      {Mensaxe::perdaTexto, Mensaxe::perdaPaxinaTexto},
      {Mensaxe::perdaImaxe, Mensaxe::perdaPaxinaImaxe},
      {Mensaxe::perdaSon, Mensaxe::perdaPaxinaSon},
      {Mensaxe::perdaEscolla, Mensaxe::perdaPaxinaEscolla}};
  std::vector<std::string> linas;
  for (const Perda& perda : perdas)
    for (const Perdido& perdido : perda.perdidos) {
      const std::string paxina = std::to_string(perda.paxina);
      const std::string item = std::to_string(perda.item);
      std::string lina;
      if (perdido.lenda) {
        const std::string lenda = textolenda(*perdido.lenda, idioma);
        lina = perda.item == 0 ? mensaxe(idioma, Mensaxe::perdaCampo, {paxina, lenda})
                               : mensaxe(idioma, Mensaxe::perdaElemento, {paxina, item, lenda});
      } else {
        const auto& [doitem, dapaxina] = kLinas[static_cast<size_t>(perdido.contido)];
        lina = perda.item == 0 ? mensaxe(idioma, dapaxina, {paxina})
                               : mensaxe(idioma, doitem, {paxina, item});
      }
      // Two fields of one caption, or of one kind without one, are one line.
      if (std::find(linas.begin(), linas.end(), lina) == linas.end()) linas.push_back(lina);
    }
  return linas;
}

std::string preguntaperdas(int idioma, Mensaxe pregunta, const std::vector<Perda>& perdas) {
  std::string linas;
  for (const std::string& lina : linasperdas(idioma, perdas))
    linas += (linas.empty() ? "" : "\n") + lina;
  return mensaxe(idioma, pregunta, {linas, std::to_string(perdas.front().paxina)});
}

}  // namespace tovaru
