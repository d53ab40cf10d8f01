#include "bookfile/perdas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>

#include "arquivos_proba.h"
#include "book/catalogo.h"
#include "book/columnas.h"
#include "book/novo_libro.h"
#include "bookfile/abrir_libro.h"
#include "bookfile/gardar.h"
#include "bookfile/volcado.h"
#include "editors/carga.h"
#include "editors/descricions.h"
#include "executar_probe.h"
#include "text/arquivos.h"

namespace tovaru {
namespace {

using editores::Campo;
using editores::Clase;
using editores::Descricion;
using editores::Estado;

std::unique_ptr<Libro> libroDe(std::initializer_list<paxina> paxinas) {
  auto libro = std::make_unique<Libro>();
  Cartafoles cartafoles;
  inicializar(*libro, cartafoles);
  for (const paxina& p : paxinas) libro->paxinas[++libro->numpaxinas] = p;
  libro->paxactual = 1;
  return libro;
}

paxina fila(int tipo, std::initializer_list<std::pair<int, std::string>> columnas) {
  paxina p;
  p[col::tipo] = std::to_string(tipo);
  for (const auto& [c, v] : columnas) p[c] = v;
  return p;
}

// What the check names of a page, item by item: each kind once, in order,
// whatever captions name them.
struct Resumo {
  int paxina;
  int item;
  std::vector<Contido> contidos;

  bool operator==(const Resumo&) const = default;
  friend void PrintTo(const Resumo& r, std::ostream* os) {
    *os << "page " << r.paxina << " item " << r.item << ":";
    for (Contido c : r.contidos) *os << " " << static_cast<int>(c);
  }
};

std::vector<Resumo> resumo(const std::vector<Perda>& perdas) {
  std::vector<Resumo> saida;
  for (const Perda& p : perdas) {
    Resumo r{p.paxina, p.item, {}};
    for (const Perdido& perdido : p.perdidos)
      if (std::find(r.contidos.begin(), r.contidos.end(), perdido.contido) == r.contidos.end())
        r.contidos.push_back(perdido.contido);
    saida.push_back(std::move(r));
  }
  return saida;
}

bool nomea(const Perda& p, Contido contido) {
  return std::any_of(p.perdidos.begin(), p.perdidos.end(),
                     [&](const Perdido& perdido) { return perdido.contido == contido; });
}

// The controls a page-type editor takes a value in, and what each loses
// when it does not come back.
std::optional<Contido> contidoDe(const Campo& c) {
  switch (c.clase) {
    case Clase::texto:
    case Clase::visor:
      return Contido::texto;
    case Clase::imaxe:
    case Clase::nome:
      return Contido::imaxe;
    case Clase::son:
      return Contido::son;
    case Clase::marca:
    case Clase::radio:
    case Clase::lista:
    case Clase::cor:
    case Clase::posicion:
      return Contido::escolla;
    case Clase::rotulo:
    case Clase::gancho:
      return std::nullopt;
  }
  return std::nullopt;
}

// Puts a value into control c of a page shown in its editor, as the teacher
// would: a text typed (digits, which every edit takes), a medium dropped,
// another choice. unico tells texts and media apart.
void poner(const Campo& c, const std::string& unico, const std::string& recursos, paxina& p,
           Estado& estado) {
  switch (c.clase) {
    case Clase::texto: {
      const auto cabe = std::min(
          unico.size(), static_cast<size_t>(c.lonxitudeMaxima > 0 ? c.lonxitudeMaxima : 9));
      estado[c.control] = unico.substr(unico.size() - cabe);
      break;
    }
    case Clase::visor:
      estado[c.control] = "<p>" + unico + "</p>";
      break;
    case Clase::imaxe:
    case Clase::nome:
      p[static_cast<size_t>(c.columna)] = recursos + "m" + unico + ".png";
      break;
    case Clase::son:
      p[static_cast<size_t>(c.columna)] = recursos + "m" + unico + ".mp3";
      break;
    case Clase::marca:
      estado[c.control] = estado[c.control] == "1" ? "0" : "1";
      break;
    case Clase::radio: {
      size_t escollido = 0;
      for (size_t b = 0; b < c.botons.size(); ++b)
        if (estado[c.botons[b].first] == "1") escollido = b;
      for (size_t b = 0; b < c.botons.size(); ++b)
        estado[c.botons[b].first] = b == (escollido + 1) % c.botons.size() ? "1" : "0";
      break;
    }
    case Clase::lista:
      estado[c.control] = c.elementos[estado[c.control] == c.elementos[1] ? 2 : 1];
      break;
    case Clase::cor:
      estado[c.control] = estado[c.control] == "123456" ? "654321" : "123456";
      break;
    case Clase::posicion: {
      std::string& lugar = estado[editores::chavePosicion(c.control, c.eixo)];
      lugar = std::to_string(std::stoi(lugar.empty() ? "0" : lugar) + 37);
      break;
    }
    case Clase::rotulo:
    case Clase::gancho:
      break;
  }
}

// What the editor shows of page i of a book.
Estado mostrado(const Descricion& d, Libro& libro, int i) {
  Estado estado;
  libro.paxactual = i;
  editores::cargar(d, libro, estado);
  return estado;
}

// Whether what was put into control c of an editor of type tipo shows on a
// page: a text or a medium anywhere on it (a file moves an item up when
// those before it are empty), a number of an operation and a choice in its
// own control. posto is what the controls showed once it was put, sen
// before.
bool mostra(int tipo, const Campo& c, const Estado& posto, const Estado& sen, const Estado& paxina,
            const tovaru::paxina& fila, const std::string& unico) {
  switch (c.clase) {
    case Clase::imaxe:
    case Clase::nome:
    case Clase::son:
      return std::any_of(fila.begin(), fila.end(), [&](const std::string& v) {
        return std::string(nomesimple(v)).starts_with("m" + unico + ".");
      });
    case Clase::texto:
    case Clase::visor:
      if (columnadelugar(tipo, c.columna))
        return paxina.contains(c.control) && paxina.at(c.control) == posto.at(c.control);
      return std::any_of(paxina.begin(), paxina.end(), [&](const auto& e) {
        const auto antes = sen.find(e.first);
        return e.second == posto.at(c.control) && (antes == sen.end() || antes->second != e.second);
      });
    default:
      for (const auto& [chave, valor] : posto)
        if ((!sen.contains(chave) || sen.at(chave) != valor) &&
            (!paxina.contains(chave) || paxina.at(chave) != valor))
          return false;
      return true;
  }
}

// A way the page's choices stand before a value is put: as a new page has
// them, or with one choice (a tick, an option, a list's item) made, so that
// every control is tried in every mode of its page.
struct Modo {
  const Campo* eleccion = nullptr;
  size_t alternativa = 0;
};

std::vector<Modo> modos(const Descricion& d) {
  std::vector<Modo> saida{{}};
  for (const Campo& c : d.campos()) {
    const size_t alternativas = c.clase == Clase::marca   ? 2
                                : c.clase == Clase::radio ? c.botons.size()
                                : c.clase == Clase::lista ? c.elementos.size()
                                                          : 0;
    for (size_t a = 0; a < alternativas; ++a) saida.push_back({&c, a});
  }
  return saida;
}

void escoller(const Modo& modo, Estado& estado) {
  if (!modo.eleccion) return;
  const Campo& c = *modo.eleccion;
  if (c.clase == Clase::marca) estado[c.control] = modo.alternativa == 0 ? "1" : "0";
  if (c.clase == Clase::lista) estado[c.control] = c.elementos[modo.alternativa];
  for (size_t b = 0; b < c.botons.size(); ++b)
    estado[c.botons[b].first] = b == modo.alternativa ? "1" : "0";
}

// One page of the test: a control given a value on a page otherwise new or
// otherwise full, in one of its modes.
struct Caso {
  const Descricion* d;
  size_t campo;
  Modo modo;
  bool chea;
  Estado sen = {};       // the page as shown before the value was put
  Estado posto = {};     // ... and once it was
  PaxinaLida base = {};  // the page before the value was put
};

class PerdasProba : public ::testing::Test {
 protected:
  void SetUp() override { cartafol_ = cartafolproba("tovaru-perdas-"); }
  void TearDown() override { std::filesystem::remove_all(cartafol_); }

  // What the check names of libro, then libro saved and opened as reaberto.
  PerdasLibro gardarEAbrir(Libro& libro, Libro& reaberto) {
    const PerdasLibro perdas = perdaslibro(libro, FormaLibro::gardar);
    const std::string arquivo = (cartafol_ / "libro.qobe").string();
    EXPECT_TRUE(gardalocal(libro, arquivo));
    Cartafoles cartafoles;
    EXPECT_TRUE(cargar(reaberto, cartafoles, arquivo));
    return perdas;
  }

  // The cases as the pages of books of as many pages as a book holds: each
  // case given its page of its type by encher(caso, k, libro, page), each
  // book saved and opened again, then each case checked by
  // comprobar(caso, k, page, libro, reaberto, what the save named).
  template <class Caso, class Encher, class Comprobar>
  void enLibros(std::vector<Caso>& casos, Encher encher, Comprobar comprobar) {
    for (size_t primeiro = 0; primeiro < casos.size(); primeiro += kMaxPaxinas) {
      auto libro = libroDe({});
      const size_t ata = std::min(casos.size(), primeiro + kMaxPaxinas);
      for (size_t k = primeiro; k < ata; ++k) {
        const int i = ++libro->numpaxinas;
        libro->paxinas[i][col::tipo] = std::to_string(numero(casos[k].d->tipo()));
        encher(casos[k], k, *libro, i);
      }
      auto reaberto = std::make_unique<Libro>();
      const PerdasLibro perdas = gardarEAbrir(*libro, *reaberto);
      for (size_t k = primeiro; k < ata; ++k)
        comprobar(casos[k], k, static_cast<int>(k - primeiro) + 1, *libro, *reaberto, perdas);
    }
  }

  std::filesystem::path cartafol_;
};

// Every control of every page type's editor: a value the teacher puts into
// it, on a page otherwise new and again on one whose every other text and
// medium is given, either shows on the page after a save and an opening, or
// the notice the save gives first names its page and what it is. On a page
// otherwise new whose value shows again nothing is named.
TEST_F(PerdasProba, EveryValueOfEveryControlComesBackOrIsNamed) {
  const std::string recursos = (cartafol_ / "rec").string() + "/";
  std::vector<Caso> casos;
  for (const Descricion* d : editores::descricions())
    for (size_t i = 0; i < d->campos().size(); ++i)
      if (contidoDe(d->campos()[i]))
        for (const Modo& modo : modos(*d))
          for (bool chea : {false, true}) casos.push_back({d, i, modo, chea});
  enLibros(
      casos,
      [&](Caso& caso, size_t k, Libro& libro, int i) {
        const auto& campos = caso.d->campos();
        Estado estado = mostrado(*caso.d, libro, i);
        escoller(caso.modo, estado);
        editores::gardar(*caso.d, libro, estado);
        estado = mostrado(*caso.d, libro, i);
        if (caso.chea)
          for (size_t outro = 0; outro < campos.size(); ++outro)
            if (outro != caso.campo && contidoDe(campos[outro]) != Contido::escolla)
              poner(campos[outro], std::to_string(outro), recursos, libro.paxinas[i], estado);
        editores::gardar(*caso.d, libro, estado);
        caso.sen = mostrado(*caso.d, libro, i);
        caso.base = {libro.paxinas[i], libro.textospax[i]};
        poner(campos[caso.campo], std::to_string(k), recursos, libro.paxinas[i], estado);
        editores::gardar(*caso.d, libro, estado);
        caso.posto = mostrado(*caso.d, libro, i);
      },
      [&](const Caso& caso, size_t k, int i, const Libro& libro, Libro& reaberto,
          const PerdasLibro& perdas) {
        const Campo& c = caso.d->campos()[caso.campo];
        SCOPED_TRACE("type " + std::to_string(numero(caso.d->tipo())) + ", " + c.control +
                     (caso.chea ? " on a full page" : " alone") +
                     (caso.modo.eleccion ? ", " + caso.modo.eleccion->control + " " +
                                               std::to_string(caso.modo.alternativa)
                                         : ""));
        const std::string unico = std::to_string(k);
        // What the editor itself does not keep is no business of the file.
        const int tipo = numero(caso.d->tipo());
        if (!mostra(tipo, c, caso.posto, caso.sen, caso.posto, libro.paxinas[i], unico)) return;
        const bool volve = mostra(tipo, c, caso.posto, caso.sen, mostrado(*caso.d, reaberto, i),
                                  reaberto.paxinas[i], unico);
        std::vector<Perda> nomeados;
        for (const Perda& p : perdas.perdas)
          if (p.paxina == i) nomeados.push_back({1, p.item, p.perdidos});
        if (!volve) {
          EXPECT_TRUE(std::any_of(nomeados.begin(), nomeados.end(),
                                  [&](const Perda& p) { return nomea(p, *contidoDe(c)); }));
        } else if (!caso.chea && !nomeados.empty()) {
          // Only what the page lost before the value was put.
          const auto base = libroDe({caso.base.fila});
          base->textospax[1] = caso.base.textos;
          EXPECT_EQ(nomeados, perdaslibro(*base, FormaLibro::gardar).perdas);
        }
      });
}

// Every edit of every page type that shows a number, or a number of an
// operation: left empty, in each of its editor's modes, while the type's
// other such edits are given numbers. After a save and an opening each
// number shows in its own edit again, or the notice the save gives first
// names its page and a text: the file moves the numbers after an empty
// one up a place, and there a number's place is what it means.
TEST_F(PerdasProba, ANumberTheFileGivesBackInAnotherPlaceIsNamed) {
  const auto numerica = [](const Descricion& d, const Campo& c) {
    const int tipo = numero(d.tipo());
    return c.clase == Clase::texto &&
           (columnadenumero(tipo, c.columna) || columnadelugar(tipo, c.columna));
  };
  struct Numerica {
    const Descricion* d;
    Modo modo;
    int baleira;  // the column left empty
    Estado sen = {};
  };
  std::vector<Numerica> casos;
  for (const Descricion* d : editores::descricions())
    for (const Campo& c : d->campos())
      if (numerica(*d, c))
        for (const Modo& modo : modos(*d)) casos.push_back({d, modo, c.columna});
  enLibros(
      casos,
      [&](Numerica& caso, size_t, Libro& libro, int i) {
        Estado estado = mostrado(*caso.d, libro, i);
        escoller(caso.modo, estado);
        int cifra = 0;
        for (const Campo& c : caso.d->campos())
          if (numerica(*caso.d, c))
            estado[c.control] = c.columna == caso.baleira ? "" : std::to_string(++cifra % 10);
        editores::gardar(*caso.d, libro, estado);
        caso.sen = mostrado(*caso.d, libro, i);
      },
      [&](const Numerica& caso, size_t, int i, const Libro&, Libro& reaberto,
          const PerdasLibro& perdas) {
        const Estado volto = mostrado(*caso.d, reaberto, i);
        const bool nomeada =
            std::any_of(perdas.perdas.begin(), perdas.perdas.end(),
                        [&](const Perda& p) { return p.paxina == i && nomea(p, Contido::texto); });
        for (const Campo& c : caso.d->campos()) {
          if (!numerica(*caso.d, c) || !caso.sen.contains(c.control)) continue;
          const std::string& dado = caso.sen.at(c.control);
          const std::string& ve = volto.at(c.control);
          if (dado.empty() || ve == dado) continue;
          EXPECT_TRUE(nomeada) << "type " << numero(caso.d->tipo()) << ", column " << caso.baleira
                               << " empty: " << c.control << " " << dado << " shows " << ve
                               << (caso.modo.eleccion ? ", " + caso.modo.eleccion->control + " " +
                                                            std::to_string(caso.modo.alternativa)
                                                      : "");
        }
      });
}

// The probe names what the file leaves out or moves as the window does,
// and writes.
TEST_F(PerdasProba, ProbeWriteNamesWhatTheFileLeavesOutAndWrites) {
  const auto libro = libroDe(
      {fila(9, {{5, "3"}}), fila(46, {{22, "Outro"}}), fila(33, {{col::forma, "5"}, {3, "2"}})});
  const std::filesystem::path volcadolibro = cartafol_ / "libro.dump";
  std::ofstream(volcadolibro, std::ios::binary) << volcado(*libro);
  const std::filesystem::path arquivo = cartafol_ / "libro.qobe";
  const SaidaProbe probe = executarprobe({"write", volcadolibro.string(), arquivo.string()});
  EXPECT_EQ(probe.codigo, 0);
  EXPECT_EQ(probe.texto,
            "lost: Páxina 1, elemento 1: Ligazóns\nlost: Páxina 2, elemento 4: Relacionado con:\n"
            "lost: Páxina 3, elemento 2: Cifras\n");
  EXPECT_TRUE(std::filesystem::is_regular_file(arquivo));
}

// New pages of every type, as their editors leave them, lose nothing.
TEST(Perdas, NewPagesOfEveryTypeLoseNothing) {
  for (const Descricion* d : editores::descricions()) {
    SCOPED_TRACE(numero(d->tipo()));
    auto libro = libroDe({fila(numero(d->tipo()), {})});
    Estado estado = mostrado(*d, *libro, 1);
    editores::gardar(*d, *libro, estado);
    EXPECT_TRUE(perdaslibro(*libro, FormaLibro::gardar).perdas.empty());
    EXPECT_TRUE(perdaslibro(*libro, FormaLibro::publicar).perdas.empty());
  }
}

// What a page loses, by item, of the pages whose lines go with a first
// medium or text, of those whose texts some mode never writes, and of
// those that lose every item with a field of the page.
TEST(Perdas, EachItemIsNamedWithWhatItLoses) {
  using enum Contido;
  const struct {
    paxina fila;
    std::vector<Resumo> perdas;
  } casos[] = {
      // Identify images: the name of image 2.
      {fila(11, {{7, "Can"}}), {{1, 2, {texto}}}},
      // Image gallery: item 3's large image, sound and caption.
      {fila(12, {{9, "/r/grande.png"}, {15, "/r/son.mp3"}, {21, "Lenda"}}),
       {{1, 3, {imaxe, texto, son}}}},
      // Drag images: fixed image 2 with its text and sound, nothing to drag.
      {fila(14, {{5, "/r/fixa.png"}, {8, "Casa"}, {11, "/r/son.mp3"}}),
       {{1, 2, {imaxe, texto, son}}}},
      // Sound gallery: item 6's sound and caption.
      {fila(21, {{18, "/r/son.mp3"}, {24, "Mar"}}), {{1, 6, {texto, son}}}},
      // Pairs of images: the first pair's partner and text; then a text alone.
      {fila(39, {{col::modo, "1"}, {7, "/r/b.png"}, {19, "Par"}}), {{1, 1, {imaxe, texto}}}},
      {fila(39, {{col::modo, "1"}, {1, "/r/a.png"}, {22, "Catro"}}), {{1, 4, {texto}}}},
      // Pairs of sounds: the partner, and the texts this mode never writes.
      {fila(39, {{col::modo, "2"}, {8, "/r/b.mp3"}, {20, "Dous"}}), {{1, 2, {son, texto}}}},
      {fila(39, {{col::modo, "2"}, {1, "/r/a.mp3"}, {7, "/r/b.mp3"}, {19, "Un"}}),
       {{1, 1, {texto}}}},
      // Multiple choice: answer 1's second text; question 3's answer.
      {fila(1, {{6, "Outra"}}), {{1, 1, {texto}}}},
      {fila(10, {{7, "Resposta"}}), {{1, 3, {texto}}}},
      // Word search with pictures: word 2's picture.
      {fila(4, {{col::modo, "2"}, {19, "/r/sol.png"}}), {{1, 2, {imaxe}}}},
      // Links: the target of link 2 without its caption, and its place.
      {fila(9, {{6, "3"}, {10, "70"}}), {{1, 2, {texto, escolla}}}},
      // Relating: a text in the third column alone.
      {fila(46, {{21, "Relacionado"}}), {{1, 3, {texto}}}},
      // Classifying words whose page names no group: every word.
      {fila(47, {{3, "Lobo"}, {19, "1"}, {5, "Can"}}), {{1, 1, {texto}}, {1, 3, {texto}}}},
      // A secret word's page without the word: its text and letters.
      {fila(19, {{6, "ABC"}}), {{1, 0, {texto}}}},
      // Letters: piece 1's picture and sound.
      {fila(50, {{4, "/r/a.png"}, {10, "/r/a.mp3"}}), {{1, 1, {imaxe, son}}}},
      // Sorting images: the box chosen for an image never dropped.
      {fila(7, {{19, "1"}, {24, "2"}}), {{1, 6, {escolla}}}},
      // The "more" link's target without its text.
      {fila(29, {{col::maisir, "4"}}), {{1, 0, {texto}}}},
      // Fractions "1/4 + _/4 = 2/4": the second denominator and the result
      // would move up a place each.
      {fila(40, {{2, "1"}, {3, "4"}, {5, "4"}, {6, "2"}, {7, "4"}, {col::forma, "+"}}),
       {{1, 4, {texto}}, {1, 5, {texto}}, {1, 6, {texto}}}},
      // A subtraction "_ - 5", and random operations and fractions with
      // the first number of digits left empty.
      {fila(26, {{col::forma, "-"}, {3, "5"}}), {{1, 2, {texto}}}},
      {fila(33, {{3, "2"}}), {{1, 2, {texto}}}},
      {fila(41, {{3, "1"}}), {{1, 2, {texto}}}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.fila[col::tipo]);
    EXPECT_EQ(resumo(perdaslibro(*libroDe({caso.fila}), FormaLibro::gardar).perdas), caso.perdas);
  }
}

// Each line names what is lost by the caption of the control the editor
// shows it in, in the teacher's language, and by item where there are
// items: a picture cleared on a text and image page whose alternative text
// and "own size" tick stay loses those two, not its text. What the window
// shows by no word of its own is named by its kind.
TEST(Perdas, EachLossIsNamedByTheCaptionOfItsControl) {
  constexpr int kEspanol = 0, kGalego = 1, kAleman = 9;
  const struct {
    paxina fila;
    int idioma;
    std::vector<std::string> linas;
    std::string texto = {};  // the page's text
  } casos[] = {
      {fila(2, {{15, "1"}, {col::imaxealt, "Foto"}}),
       kEspanol,
       {"Página 1, campo: Tamaño real", "Página 1, campo: Alt"}},
      {fila(2, {{15, "1"}, {col::imaxealt, "Foto"}}),
       kGalego,
       {"Páxina 1, campo: Tamaño orixinal", "Páxina 1, campo: Alt"}},
      {fila(2, {{15, "1"}, {col::imaxealt, "Foto"}}),
       kAleman,
       {"Seite 1, Feld: Originalgröße", "Seite 1, Feld: Alt"}},
      // The "more" link's target, a field outside the editor.
      {fila(29, {{col::maisir, "4"}}), kEspanol, {"Página 1, campo: Enlace"}},
      // An image gallery's third item: its large image, its caption, and
      // its sound, whose slot shows no word.
      {fila(12, {{9, "/r/grande.png"}, {15, "/r/son.mp3"}, {21, "Lenda"}}),
       kAleman,
       {"Seite 1, Element 3: Großes Bild", "Seite 1, Element 3: Beschriftung",
        "Seite 1, Element 3: Ton"}},
      // A second answer's feedback and its tick, each under its column's
      // heading, without the answer.
      {fila(1, {{7, "Ben"}, {20, "1"}}),
       kEspanol,
       {"Página 1, elemento 2: Comentario de cada respuesta",
        "Página 1, elemento 2: Respuesta correcta"}},
      // Fields with no caption of their own, named by the label beside them
      // or heading their column or box: a jigsaw's background opacity
      // without its picture, a secret word's text without the word, a
      // template's button text without its target, the third column of
      // relating, and a word to sort when the page names no group.
      {fila(3, {{3, "50"}}), kEspanol, {"Página 1, campo: Opacidad"}},
      {fila(3, {{3, "50"}}), kAleman, {"Seite 1, Feld: Deckkraft"}},
      {fila(19, {}), kEspanol, {"Página 1, campo: Texto"}, "Adiviña"},
      {fila(38, {{20, "Seguinte"}}), kGalego, {"Páxina 1, campo: Botón"}},
      {fila(46, {{21, "Relacionado"}}), kEspanol, {"Página 1, elemento 3: Relacionado con:"}},
      {fila(47, {{3, "Lobo"}}), kEspanol, {"Página 1, elemento 1: Palabras"}},
      // Ticks of the page: the sound's "auto" without a sound, the page's
      // own background without a text, each told once.
      {fila(2, {{col::sonauto, "1"}}), kEspanol, {"Página 1, campo: auto"}},
      {fila(2, {{30, "1"}}), kEspanol, {"Página 1, campo: Fondo de la página"}},
      {fila(2, {{30, "1"}}), kGalego, {"Páxina 1, campo: Fondo da páxina"}},
      // Fields under the title of their box: a link's target without its
      // caption, a fixed text without a text to drag, a fixed picture's
      // picture and sound without one to drag, a fraction's numbers.
      {fila(9, {{6, "3"}}), kEspanol, {"Página 1, elemento 2: Enlaces"}},
      {fila(13, {{7, "Fixo"}}), kEspanol, {"Página 1, elemento 2: Textos fijos"}},
      {fila(14, {{5, "/r/fixa.png"}, {11, "/r/son.mp3"}}),
       kEspanol,
       {"Página 1, elemento 2: Imágenes fijas"}},
      {fila(40, {{2, "1"}, {3, "4"}, {5, "4"}, {6, "2"}, {7, "4"}, {col::forma, "+"}}),
       kEspanol,
       {"Página 1, elemento 4: Fracciones", "Página 1, elemento 5: Fracciones",
        "Página 1, elemento 6: Fracciones"}},
      // An image gallery's sound, by the label of its slot.
      {fila(12, {{15, "/r/son.mp3"}}), kEspanol, {"Página 1, elemento 3: Sonido"}},
      // The box chosen for an image never dropped, by both boxes' buttons.
      {fila(7, {{19, "1"}, {24, "2"}}), kEspanol, {"Página 1, elemento 6: Caja 1 / Caja 2"}},
      {fila(7, {{19, "1"}, {24, "2"}}), kAleman, {"Seite 1, Element 6: Kasten 1 / Kasten 2"}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.fila[col::tipo] + " in language " + std::to_string(caso.idioma));
    auto libro = libroDe({caso.fila});
    libro->textospax[1][1] = caso.texto;
    EXPECT_EQ(linasperdas(caso.idioma, perdaslibro(*libro, FormaLibro::gardar).perdas), caso.linas);
  }
}

// A book file keeps a medium's path with "\" between its folders, so a file
// whose name holds a "\" comes back from a saved book as another file that
// is not there: the save names it. Blanks and marks in a name come back;
// a publication keeps the names it gives its media.
TEST(Perdas, AMediumWhoseNameTheSavedFileCannotHoldIsNamed) {
  using enum Contido;
  const struct {
    paxina fila;
    std::vector<Resumo> perdas;
  } casos[] = {
      {fila(2, {{col::imaxe, "/r/a\\b.png"}}), {{1, 0, {imaxe}}}},
      {fila(21, {{1, "/r/a.png"}, {13, "/r/c\\d.mp3"}}), {{1, 1, {son}}}},
      {fila(2, {{col::imaxe, "/r\\s/a.png"}}), {{1, 0, {imaxe}}}},
      {fila(2, {{col::imaxe, "/r/a b & c:d.png"}}), {}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.fila[col::imaxe] + caso.fila[13]);
    EXPECT_EQ(resumo(perdaslibro(*libroDe({caso.fila}), FormaLibro::gardar).perdas), caso.perdas);
    EXPECT_EQ(perdaslibro(*libroDe({caso.fila}), FormaLibro::publicar).perdas,
              std::vector<Perda>());
  }
}

// Nothing is news where nothing is lost: an item the file writes, a text of
// blanks, places the editor itself resets, a flag the file keeps folded into
// a mode, an outline kept with "|" for its lines, line breaks of another
// convention and blanks around a text the file trims.
TEST(Perdas, NothingIsToldWhereTheFileLosesNothing) {
  paxina esquema = fila(42, {{10, "1"}});
  const struct {
    paxina fila;
    std::string texto;
  } casos[] = {
      {fila(11, {{1, "/r/can.png"}, {6, "Can"}}), ""},
      {fila(12, {{19, "  "}}), ""},
      // Moving images: the places of images never dropped.
      {fila(23, {{7, "10"}, {19, "20"}, {12, "60"}, {24, "70"}}), ""},
      // A clock whose random time and answer are one code.
      {fila(25, {{col::modo, "4"}, {4, "1"}, {col::forma, "1"}}), ""},
      // A plain text page's own colours also stand for its HTML flag.
      {fila(29, {{30, "1"}, {col::chtml, "1"}, {col::cfondo, "FF0000"}}), ""},
      {esquema, "Un\nDous\r\nTres"},
      // Lists whose items close up where one is empty: answers, pairs and
      // labels, each item with all its fields.
      {fila(1, {{2, "Un"}, {4, "Tres"}, {6, "u"}, {8, "t"}, {19, "0"}, {20, "0"}, {21, "1"}}), ""},
      {fila(39, {{col::modo, "1"},
                 {1, "/r/a.png"},
                 {7, "/r/b.png"},
                 {19, "Un"},
                 {3, "/r/c.png"},
                 {9, "/r/d.png"},
                 {21, "Tres"}}),
       ""},
      {fila(20, {{1, "Un"}, {7, "10"}, {19, "20"}, {3, "Tres"}, {9, "30"}, {21, "40"}}), ""},
      {fila(11, {{1, "/r/can.png"}, {6, " Can  "}}), ""},
      {fila(29, {}), "Liña\r\noutra\n"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.fila[col::tipo]);
    auto libro = libroDe({caso.fila});
    libro->textospax[1][1] = caso.texto;
    EXPECT_EQ(perdaslibro(*libro, FormaLibro::gardar).perdas, std::vector<Perda>());
    EXPECT_EQ(perdaslibro(*libro, FormaLibro::publicar).perdas, std::vector<Perda>());
  }
}

TEST(Perdas, PagesAreNamedByTheirPlaceInTheBookAndItemsInOrder) {
  auto libro = libroDe({fila(10, {{1, "Pregunta"}}), paxina{},
                        fila(21, {{19, "Un"}, {3, "/r/tres.png"}, {23, "Cinco"}})});
  const PerdasLibro perdas = perdaslibro(*libro, FormaLibro::gardar);
  ASSERT_EQ(perdas.perdas.size(), 2u);
  EXPECT_EQ(perdas.perdas[0].paxina, 3);
  EXPECT_EQ(perdas.perdas[0].item, 1);
  EXPECT_EQ(perdas.perdas[1].paxina, 3);
  EXPECT_EQ(perdas.perdas[1].item, 5);
}

}  // namespace
}  // namespace tovaru
