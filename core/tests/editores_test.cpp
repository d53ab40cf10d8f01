// What every page-type editor owes the book: opening a page and leaving it
// changes nothing, and every column it edits is one the book file keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <memory>

#include "book/novo_libro.h"
#include "bookfile/abrir_libro.h"
#include "bookfile/gardar.h"
#include "bookfile/volcado.h"
#include "editor_proba.h"
#include "editors/carga.h"
#include "editors/descricions.h"
#include "lector_libro_proba.h"
#include "text/numeros.h"

namespace tovaru::editores {
namespace {

// The columns every page has, which the page loader itself handles.
const std::set<int> kComuns = {col::tipo, col::nonpasar, col::atras, col::pe, col::cabeceira,
                               col::son, col::sonauto, col::mais, col::maisir, col::crt,
                               col::icrt};
// Columns the book file keeps for a page whether or not its editor shows
// them: the page frame's picture and its alternative text, and the own
// background mark the reader sets with every background colour.
const std::set<int> kDoArquivo = {col::imaxe, col::imaxealt, 30};

// Initialises a book, then fills it from the 51-type dump.
std::unique_ptr<Libro> libroDaFixture() {
  auto libro = std::make_unique<Libro>();
  inicializar(*libro, Cartafoles{});
  cargarvolcado(ler(TOVARU_TEST_FIXTURES "/bookfile/tipos51.dump"), *libro);
  return libro;
}

// Columns an editor writes in its own form when it first shows a page that
// holds them shorter, or beyond what the editor holds, as the fixture does;
// a second visit changes nothing.
struct Normaliza {
  Tipo tipo;
  std::set<int> columnas;
  const char* motivo;
};
// The only columns a first visit may change, per type; for the puzzle, 39 and 40 in columns 9 and
// 10 do not fit its one-digit edits.
const Normaliza kNormaliza[] = {
    {Tipo::cadros, {1, 2, 3, 4, 5, 6, 7}, "a row of squares is padded to eight"},
    {Tipo::formula,
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 19, 20, 21, 22, 23, 24},
     "the formula grid's rows are padded to its width"},
    {Tipo::esquema, {10}, "the outline's text is marked as turned into lines"},
    {Tipo::puzle, {9, 10}, "39 rows and 40 columns are more than their one-digit edits hold"},
};

// Loads page p into its editor and stores it back; the columns that changed.
std::set<int> visitar(const Descricion& d, Libro& libro, int p) {
  // Snapshots page p, loads it into a fresh state, stores it, and reports changed columns from 0
  // to kColumnas-1 plus changed texts 1 to kTextos as negatives, so text 3 appears as -3.
  libro.paxactual = p;
  const paxina antes = libro.paxinas[static_cast<size_t>(p)];
  const auto textos = libro.textospax[static_cast<size_t>(p)];
  Estado estado;
  cargar(d, libro, estado);
  gardar(d, libro, estado);
  std::set<int> cambiadas;
  for (int c = 0; c < kColumnas; ++c)
    if (libro.paxinas[static_cast<size_t>(p)][static_cast<size_t>(c)] != antes[static_cast<size_t>(c)])
      cambiadas.insert(c);
  for (int t = 1; t <= kTextos; ++t)
    if (libro.textospax[static_cast<size_t>(p)][static_cast<size_t>(t)] != textos[static_cast<size_t>(t)])
      cambiadas.insert(-t);
  return cambiadas;
}

// The type is read from column 0; pages whose type has no description are skipped. A first visit
// may change only the type's kNormaliza columns, and a second visit must change nothing.
TEST(Editores, OpeningAndLeavingAFixturePageChangesNothing) {
  auto libro = libroDaFixture();
  for (int p = 1; p <= libro->numpaxinas; ++p) {
    const Descricion* d = descricion(tipodecolumna(libro->paxinas[static_cast<size_t>(p)][0]));
    if (!d) continue;
    std::set<int> permitidas;
    for (const Normaliza& n : kNormaliza)
      if (n.tipo == d->tipo()) permitidas = n.columnas;
    for (int c : visitar(*d, *libro, p))
      EXPECT_TRUE(permitidas.count(c)) << "page " << p << " col " << c << " (negative: text)";
    EXPECT_EQ(visitar(*d, *libro, p), std::set<int>{}) << "page " << p << " on its second visit";
  }
}

// Columns an editor keeps for itself that the book file does not carry:
// the page holds them only while the book is open.
struct SoEditor {
  Tipo tipo;
  int columna;
  const char* motivo;
};
// Columns an editor binds that the book file may drop; they are removed before checking that bound
// columns come back.
const SoEditor kSoEditor[] = {
    {Tipo::puzle, 2, "the puzzle image's opacity is not saved"},
    {Tipo::raios, 18, "the editor's copy of the cover colour is not saved"},
    {Tipo::externa, 1, "the external activity's file is not saved"},
    {Tipo::reloxo, 4, "the clock's random-time box is not saved"},
    {Tipo::textos, 21, "the editor's copy of column 30 is not saved"},
    {Tipo::esquema, 10, "whether the outline's lines were converted"},
};

// Columns the book file carries for a page whose editor shows no control
// of them: they pass through the page untouched.
const SoEditor kSoArquivo[] = {
    {Tipo::raios, 3, "the background's opacity, read back but never edited"},
    {Tipo::etiquetas2, 15, "the page image's automatic size"},
    {Tipo::etiquetas2, 27, "the page image's opacity, read back but never edited"},
    {Tipo::ordea_imx, 6, "a sixth picture that no editor fills"},
    {Tipo::clasifica2, 9, "a seventh word that no editor fills"},
    {Tipo::clasifica2, 25, "the seventh word's category"},
    {Tipo::imaxetext, 27, "the page picture's opacity, read with the picture"},
    {Tipo::Galeriaimax, 26, "the file marks an image gallery with modo 1"},
    {Tipo::externa, 7, "written by no editor; the file keeps it as it was read"},
    {Tipo::galeriasons, 26, "the file marks a sound gallery with modo 2"},
};

// Uses the folder from LectorProba to save and reread a one-page book.
class ColumnasDoArquivo : public LectorProba {
 protected:
  // The columns (texts as -1..-6) of a page of tipo that come back from the
  // book file when every column and text holds valor.
  std::set<int> levadas(int tipo, const std::string& valor) {
    // Fills every column from 1 and every text with valor, sets the type, saves the book with
    // gardalocal and reads it back with cargar; the result is what came back non-empty.
    auto libro = std::make_unique<Libro>();
    inicializar(*libro, Cartafoles{});
    libro->numpaxinas = 1;
    paxina& p = libro->paxinas[1];
    for (int c = 1; c < kColumnas; ++c) p[static_cast<size_t>(c)] = valor;
    p[col::tipo] = std::to_string(tipo);
    for (int t = 1; t <= kTextos; ++t) libro->textospax[1][static_cast<size_t>(t)] = valor;
    const std::string arquivo = cartafol() + "libro.qobe";
    EXPECT_TRUE(gardalocal(*libro, arquivo));
    auto lido = std::make_unique<Libro>();
    Cartafoles cartafoles;
    EXPECT_TRUE(cargar(*lido, cartafoles, arquivo)) << lido->lectura.erroarquivo;
    std::set<int> columnas;
    for (int c = 1; c < kColumnas; ++c)
      if (!lido->paxinas[1][static_cast<size_t>(c)].empty()) columnas.insert(c);
    for (int t = 1; t <= kTextos; ++t)
      if (!lido->textospax[1][static_cast<size_t>(t)].empty()) columnas.insert(-t);
    return columnas;
  }
};

TEST_F(ColumnasDoArquivo, EveryColumnAnEditorTouchesIsKeptByTheBookFile) {
  for (const Descricion* d : descricions()) {
    const int tipo = numero(d->tipo());
    std::set<int> levadas;
    // Some lines are written only for certain values of other columns.
    for (const char* valor : {"v", "0", "1", "2", "3", "7"}) {
      const std::set<int> estas = ColumnasDoArquivo::levadas(tipo, valor);
      levadas.insert(estas.begin(), estas.end());
    }
    // Two directions are checked: every bound column, minus kSoEditor, must come back from the
    // file, and every returned column, minus kSoArquivo, must be bound, common to all pages, or in
    // kDoArquivo.
    std::set<int> ligadas = columnasLigadas(*d);
    for (const SoEditor& s : kSoEditor)
      if (s.tipo == d->tipo()) ligadas.erase(s.columna);
    for (int c : ligadas)
      EXPECT_TRUE(levadas.count(c)) << "type " << tipo << " edits column " << c
                                    << " (negative: text) that the book file drops";
    for (const SoEditor& s : kSoArquivo)
      if (s.tipo == d->tipo()) levadas.erase(s.columna);
    for (int c : levadas)
      EXPECT_TRUE(ligadas.count(c) || kComuns.count(c) || kDoArquivo.count(c))
          << "type " << tipo << ": the book file keeps column " << c
          << " (negative: text) that no control of its editor shows";
  }
}

}  // namespace
}  // namespace tovaru::editores

namespace tovaru::editores {
namespace {

using Columnas = std::vector<std::pair<int, std::string>>;

// A page shown in an editor after another page of its type (whose values
// the controls still hold), changed by the author, and stored.
struct Caso {
  const char* nome;
  Tipo tipo;
  Columnas anterior;  // the page shown before, if any
  Columnas paxina;
  std::vector<std::pair<std::string, std::string>> cambios;  // control := value
  Columnas esperado;
};

// Worked rows: pregunta with column 26 = "0" stores "", since any value but the ordered one means
// any order; rellena with unknown mode "9" keeps the button the previous page selected and stores
// "1".
const Caso kEleccion[] = {
    {"empty multiple stores unticked answers", Tipo::multiple, {}, {}, {},
     {{19, "0"}, {20, "0"}, {21, "0"}, {22, "0"}, {2, ""}, {33, ""}}},
    {"ticking answer 3", Tipo::multiple, {}, {}, {{"chktest3", "1"}, {"txtmult3", "Terra"}},
     {{21, "1"}, {4, "Terra"}}},
    {"empty pregunta: any order, empty column", Tipo::pregunta, {}, {}, {}, {{26, ""}}},
    {"unticking any order asks for order", Tipo::pregunta, {}, {}, {{"pregch", "0"}}, {{26, "1"}}},
    {"pregunta with any other modo is in any order", Tipo::pregunta, {}, {{26, "0"}}, {},
     {{26, ""}}},
    {"rellena keeps the mode of the page before", Tipo::rellena, {{26, "3"}}, {}, {},
     {{26, "3"}}},
    {"rellena mode 2", Tipo::rellena, {}, {{26, "2"}}, {}, {{26, "2"}}},
    {"rellena with an unknown mode keeps the button selected before", Tipo::rellena,
     {{26, "1"}}, {{26, "9"}}, {}, {{26, "1"}}},
    {"escoller takes the design colour", Tipo::escoller, {}, {}, {}, {{18, "83FE8C"}}},
    {"escoller takes the colour of the page shown before", Tipo::escoller, {{18, "2418AA"}}, {},
     {}, {{18, "2418AA"}}},
    {"escoller keeps a colour's own text", Tipo::escoller, {}, {{18, "a0b0c0"}}, {},
     {{18, "a0b0c0"}}},
    {"escoller: an unreadable colour takes the default", Tipo::escoller, {}, {{18, "verde"}}, {},
     {{18, "83FE8C"}}},
    {"escoller items", Tipo::escoller, {}, {{1, "1"}, {7, "sol"}}, {{"chescolle2", "1"}},
     {{1, "1"}, {2, "1"}, {3, "0"}, {7, "sol"}}},
    {"empty ordea_tx: the pupil does not write", Tipo::ordea_tx, {}, {}, {}, {{8, "1"}}},
    {"ordea_tx writes only with 0", Tipo::ordea_tx, {}, {{8, "0"}}, {}, {{8, "0"}}},
    {"ordea_tx: any other text is unticked", Tipo::ordea_tx, {}, {{8, "x"}}, {}, {{8, "1"}}},
    {"ordea_tx kind 2", Tipo::ordea_tx, {}, {{26, "2"}}, {}, {{26, "2"}}},
    {"ordea_tx with an unknown kind keeps the one before", Tipo::ordea_tx, {{26, "2"}},
     {{26, "5"}}, {}, {{26, "2"}}},
    {"segreda flags", Tipo::segreda, {}, {{26, "1"}, {8, "0"}}, {{"chsegreda2", "1"}},
     {{26, "1"}, {8, "1"}}},
    {"segreda keeps letters longer than the typing limit",
     Tipo::segreda, {}, {{6, std::string(45, 'a')}}, {}, {{6, std::string(45, 'a')}}},
    {"piramide lines", Tipo::piramide, {}, {{6, "cume"}}, {{"txpira1", "base"}},
     {{1, "base"}, {6, "cume"}}},
    {"relaciona rows", Tipo::relaciona, {}, {{24, "A"}}, {{"relaciona2tx3", "tres"}},
     {{9, "tres"}, {24, "A"}}},
};

// Writes each listed value into its column, leaving the rest of the row as it was.
void porColumnas(paxina& p, const Columnas& columnas) {
  for (const auto& [c, valor] : columnas) p[static_cast<size_t>(c)] = valor;
}

// When a previous page is given it is loaded first as page 1 into the same state, so the controls
// hold its values when page 2 loads; only the expected columns of page 2 are checked.
TEST(EditoresEleccion, EncodingsDefaultsAndWhatTheControlsKeep) {
  for (const Caso& caso : kEleccion) {
    SCOPED_TRACE(caso.nome);
    auto libro = std::make_unique<Libro>();
    inicializar(*libro, Cartafoles{});
    const Descricion& d = *descricion(numero(caso.tipo));
    Estado estado;
    if (!caso.anterior.empty()) {
      libro->paxactual = 1;
      porColumnas(libro->paxinas[1], caso.anterior);
      cargar(d, *libro, estado);
    }
    libro->paxactual = 2;
    porColumnas(libro->paxinas[2], caso.paxina);
    cargar(d, *libro, estado);
    for (const auto& [control, valor] : caso.cambios) estado[control] = valor;
    gardar(d, *libro, estado);
    for (const auto& [c, valor] : caso.esperado) EXPECT_EQ(libro->paxinas[2][static_cast<size_t>(c)], valor) << "col " << c;
  }
}

// A memo text with carriage returns and non-ASCII bytes must load into memult byte for byte and be
// replaced by the edited text on store.
TEST(EditoresEleccion, MemosStoreThePageTextAsItIs) {
  auto libro = std::make_unique<Libro>();
  libro->paxactual = 1;
  libro->textospax[1][1] = "Pregunta\r\nsegunda\xC2\xA0li\xC3\xB1" "a";
  Estado estado;
  const Descricion& d = *descricion(numero(Tipo::multiple));
  cargar(d, *libro, estado);
  EXPECT_EQ(estado["memult"], libro->textospax[1][1]);
  estado["memult"] = "outra";
  gardar(d, *libro, estado);
  EXPECT_EQ(libro->textospax[1][1], "outra");
}

// The rows that take defaults, on a description of their own.
TEST(EditoresCarga, UnreadableNumbersTakeTheDefaultAndTheLoadGoesOn) {
  // A description made only for this test: two frame positions that write their defaults, one with
  // minimum 30, a button top that does not, a radio group, and a text bound to column 1.
  Descricion d(Tipo::imaxetext);
  d.posicion("marco", Eixo::Left, 8, 50).escribeDefecto = true;
  Campo& alto = d.posicion("marco", Eixo::Height, 10, 200);
  alto.escribeDefecto = true;
  alto.minimo = 30;
  d.posicion("boton", Eixo::Top, 19, 300);
  d.radio("", 26, {{"a", "0"}, {"b", "1"}, {"c", "2"}}).porEnteiro = true;
  d.texto("despois", 1);
  struct Fila {
    std::string valor;
    std::string mostrado;
    std::string escrito;
  };
  // Worked rows: column 8 shows and writes 50 for "" or "x7" but keeps "-4", having no minimum;
  // column 10 turns "25" and "1e3" into 200; column 19 shows 300 for "" or "abc" but, not writing
  // its default, leaves the column as it was.
  const std::pair<int, std::vector<Fila>> filas[] = {
      {8, {{"", "50", "50"}, {"12", "12", "12"}, {"x7", "50", "50"}, {"-4", "-4", "-4"}}},
      {10, {{"", "200", "200"}, {"25", "200", "200"}, {"30", "30", "30"}, {"1e3", "200", "200"}}},
      {19, {{"", "300", ""}, {"abc", "300", "abc"}, {"120", "120", "120"}}},
  };
  for (const auto& [columna, casos] : filas) {
    for (const Fila& f : casos) {
      SCOPED_TRACE("column " + std::to_string(columna) + " = '" + f.valor + "'");
      auto libro = std::make_unique<Libro>();
      libro->paxactual = 1;
      libro->paxinas[1][static_cast<size_t>(columna)] = f.valor;
      // Column 1 feeds the later text field, showing that a bad number does not stop the load.
      libro->paxinas[1][1] = "seguinte";
      Estado estado;
      cargar(d, *libro, estado);
      const char* chave = columna == 8 ? "marco.Left" : columna == 10 ? "marco.Height" : "boton.Top";
      EXPECT_EQ(estado[chave], f.mostrado);
      EXPECT_EQ(libro->paxinas[1][static_cast<size_t>(columna)], f.escrito);
      EXPECT_EQ(estado["despois"], "seguinte");
    }
  }
}

// A book may hold any number where an editor keeps a position, a size or a
// count: each is brought within what the editor can show before a control
// takes it.
const char* const kNumerosHostis[] = {"2147483647", "-2147483648", "999999999",
                                      "100000000000000000000000"};

// For every type, each position field and each numeric text field is loaded with every hostile
// value, and the shown text must be an integer within the field's range: positions from
// max(minimo, -kLimiteArea) to kLimiteArea, numeric texts from minimo to maximo.
TEST(EditoresCarga, EveryPositionAndCountFromABookLoadsWithinItsRange) {
  for (int tipo = 1; tipo <= kNumTipos; ++tipo) {
    const Descricion& d = *descricion(tipo);
    for (const Campo& c : d.campos()) {
      const bool posicion = c.clase == Clase::posicion;
      if (!posicion && !(c.clase == Clase::texto && c.numero)) continue;
      const std::string chave = posicion ? chavePosicion(c.control, c.eixo) : c.control;
      const int minimo = posicion ? std::max(c.minimo, -kLimiteArea) : c.minimo;
      const int maximo = posicion ? kLimiteArea : c.maximo;
      for (const char* valor : kNumerosHostis) {
        SCOPED_TRACE("type " + std::to_string(tipo) + " " + chave + " = " + valor);
        auto libro = std::make_unique<Libro>();
        libro->paxactual = 1;
        libro->paxinas[1][static_cast<size_t>(c.columna)] = valor;
        Estado estado;
        cargar(d, *libro, estado);
        // Reading with the full int range only checks that the shown text is an integer; the
        // bounds follow.
        const auto amosado = enteiroEntre(estado[chave], INT_MIN, INT_MAX);
        ASSERT_TRUE(amosado) << estado[chave];
        EXPECT_GE(*amosado, minimo);
        EXPECT_LE(*amosado, maximo);
      }
    }
  }
}

// Worked values: positions are clamped to 10000 or -10000, a height below its minimum takes 200,
// the puzzle's counts clamp to 9 or 0, raibur clamps to 999 or 0, and "x" or "07" show as written.
TEST(EditoresCarga, HostileNumbersLoadAsTheEditorCanShowThem) {
  struct Caso {
    Tipo tipo;
    int columna;
    const char* valor;
    const char* chave;
    const char* amosado;
  };
  const Caso casos[] = {
      {Tipo::imaxetext, 8, "2147483647", "basetext.Left", "10000"},
      {Tipo::imaxetext, 28, "-2147483648", "bimax.Left", "-10000"},
      {Tipo::imaxetext, 11, "100000000000000000000000", "basetext.Width", "10000"},
      {Tipo::imaxetext, 10, "-2147483648", "basetext.Height", "200"},  // below its minimum
      {Tipo::raios, 9, "999999999", "Image17.Top", "10000"},
      {Tipo::puzle, 9, "999999999", "filas", "9"},
      {Tipo::puzle, 10, "2147483647", "colum", "9"},
      {Tipo::puzle, 9, "-2147483648", "filas", "0"},
      {Tipo::puzle, 9, "x", "filas", "x"},
      {Tipo::puzle, 9, "07", "filas", "07"},
      {Tipo::raios, 4, "2147483647", "raibur", "999"},
      {Tipo::raios, 4, "-5", "raibur", "0"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.chave) + " = " + c.valor);
    EditorProba e(c.tipo);
    e.p()[static_cast<size_t>(c.columna)] = c.valor;
    e.cargar();
    EXPECT_EQ(e.estado[c.chave], c.amosado);
  }
}

// "" and "x" select the default a; "02" reads as 2 and selects c; "7" matches no button, so c,
// left selected by the previous case through the shared state, stays.
TEST(EditoresCarga, RadioGroupsReadIntegersWithTheirDefault) {
  Descricion d(Tipo::esquema);
  Campo& r = d.radio("", 8, {{"a", "0"}, {"b", "1"}, {"c", "2"}});
  r.porEnteiro = true;
  const std::pair<std::string, std::string> casos[] = {
      {"", "a"}, {"x", "a"}, {"1", "b"}, {"02", "c"}, {"7", "c"}};
  // An unknown value keeps the button selected before.
  Estado estado{{"a", "0"}, {"b", "1"}, {"c", "0"}};
  for (const auto& [valor, escollido] : casos) {
    SCOPED_TRACE(valor);
    auto libro = std::make_unique<Libro>();
    libro->paxactual = 1;
    libro->paxinas[1][8] = valor;
    cargar(d, *libro, estado);
    for (const char* boton : {"a", "b", "c"})
      EXPECT_EQ(estado[boton], boton == escollido ? "1" : "0") << boton;
  }
}

}  // namespace
}  // namespace tovaru::editores
