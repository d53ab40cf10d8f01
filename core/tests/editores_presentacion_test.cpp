// The editors of text, presentation, menu, link, gallery and pair pages:
// what each load shows and writes, what each store writes, on the pages of
// the 51-type fixture and on small rows that show one rule each.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arquivos_proba.h"
#include "bookfile/volcado.h"
#include "editors/carga.h"
#include "editors/descricions.h"
#include "editors/tipos/galerias.h"
#include "editors/tipos/ligas.h"
#include "editors/tipos/textos.h"

namespace tovaru::editores {
namespace {

// For each listed type the round-trip test opens the fixture page whose number is numero(tipo).
constexpr Tipo kTipos[] = {Tipo::imaxetext, Tipo::externa,  Tipo::textos,     Tipo::plantilla,
                           Tipo::esquema,   Tipo::liga,     Tipo::menu,       Tipo::paneld,
                           Tipo::ligas2,    Tipo::Galeriaimax, Tipo::caras,    Tipo::galeriasons,
                           Tipo::parellas2, Tipo::cadros2};

// Looks the description up by type number and records a test failure when descricion returns null.
const Descricion& de(Tipo tipo) {
  const Descricion* d = descricion(numero(tipo));
  EXPECT_NE(d, nullptr);
  return *d;
}

// A book whose open page 1 is a new page of the type; the book colours
// are given in lower case, as a new book has them.
struct Paxina {
  // The colours are set in lower case so the tests can see the load write them upper-cased, e.g.
  // "ddeeff" arrives in column 18 as "DDEEFF".
  explicit Paxina(Tipo tipo) : d(de(tipo)) {
    libro.config.corfondo = "ddeeff";
    libro.config.cortexto = "112233";
    libro.numpaxinas = 1;
    libro.paxactual = 1;
    fila()[col::tipo] = std::to_string(numero(tipo));
  }
  paxina& fila() { return libro.paxinas[1]; }
  std::string& texto(int n) { return libro.textospax[1][static_cast<size_t>(n)]; }
  // Indexes the row of page 1, the only page this book holds.
  std::string& operator[](int columna) { return fila()[static_cast<size_t>(columna)]; }
  void cargar() { editores::cargar(d, libro, estado); }
  void gardar() { editores::gardar(d, libro, estado); }

  const Descricion& d;
  Libro libro;
  Estado estado;
};

// Each type starts from a fresh copy of the loaded fixture, so one page's store cannot leak into
// the next; the row and the page texts must both come back equal to the original.
TEST(EditoresPresentacion, LoadThenStoreKeepsEveryFixturePage) {
  Libro orixinal;
  cargarvolcado(ler(TOVARU_TEST_FIXTURES "/bookfile/tipos51.dump"), orixinal);
  for (Tipo tipo : kTipos) {
    const int p = numero(tipo);
    SCOPED_TRACE(p);
    Libro libro = orixinal;
    libro.paxactual = p;
    Estado estado;
    cargar(de(tipo), libro, estado);
    gardar(de(tipo), libro, estado);
    paxina esperada = orixinal.paxinas[static_cast<size_t>(p)];
    // The outline marks its text as converted to line breaks.
    if (tipo == Tipo::esquema) esperada[kEsquemaConvertido] = "1";
    EXPECT_EQ(libro.paxinas[static_cast<size_t>(p)], esperada);
    EXPECT_EQ(libro.textospax[static_cast<size_t>(p)], orixinal.textospax[static_cast<size_t>(p)]);
  }
}

// A new page gets its frame defaults written into the row on load (frames at 50 and 200, columns
// 28 and 29 at "0") and the book colours upper-cased; the store ticks chtml, writes column 30 as
// "0" and, with the own background unticked, empties column 18.
TEST(EditoresPresentacion, NewImaxetextPageTakesItsFramesAndColours) {
  Paxina p(Tipo::imaxetext);
  p.cargar();
  const std::vector<std::pair<int, std::string>> columnas = {
      {28, "0"}, {29, "0"}, {8, "50"}, {9, "50"}, {10, "200"}, {11, "200"},
      {18, "DDEEFF"}, {19, "112233"}};
  for (const auto& [columna, valor] : columnas) EXPECT_EQ(p[columna], valor) << columna;
  EXPECT_EQ(p.estado["basetext.Width"], "200");
  EXPECT_EQ(p.estado["textx"], "50");
  p.gardar();
  EXPECT_EQ(p[col::chtml], "1");
  EXPECT_EQ(p[30], "0");
  EXPECT_EQ(p[18], "");
}

// The height in column 10 has a minimum of 30: "25" and "29" fall below it and "abc" cannot be
// read, so all three take 200, while "30" and "310" stay; the load writes the result back into the
// column as well.
TEST(EditoresPresentacion, ImaxetextFrameSizesBelowThirtyOrUnreadableTake200) {
  struct Caso {
    const char* valor;
    const char* cargado;
  };
  for (const Caso& c : {Caso{"25", "200"}, Caso{"29", "200"}, Caso{"30", "30"},
                        Caso{"abc", "200"}, Caso{"310", "310"}}) {
    Paxina p(Tipo::imaxetext);
    p[10] = c.valor;
    p.cargar();
    EXPECT_EQ(p.estado["basetext.Height"], c.cargado) << c.valor;
    EXPECT_EQ(p[10], c.cargado) << c.valor;
  }
}

// Each type has its own tick-box for the own background; with column 30 at "1" the load keeps
// column 18, unticking stores 30 as "0" with 18 emptied, and the next load refills 18 from the
// book colour.
TEST(EditoresPresentacion, OwnBackgroundUntickedGivesTheBookColourBack) {
  struct Caso {
    Tipo tipo;
    const char* marca;
  };
  for (const Caso& c : {Caso{Tipo::imaxetext, "snfd"}, Caso{Tipo::textos, "sfdicta"},
                        Caso{Tipo::plantilla, "scorfondoplan"}}) {
    SCOPED_TRACE(c.marca);
    Paxina p(c.tipo);
    p[18] = "123456";
    p[30] = "1";
    p.cargar();
    EXPECT_EQ(p[18], "123456");
    p.estado[c.marca] = "0";
    p.gardar();
    EXPECT_EQ(p[30], "0");
    EXPECT_EQ(p[18], "");
    p.cargar();
    EXPECT_EQ(p[18], "DDEEFF");
  }
}

// An empty size edit stores the default "16" in col::forma; ticking sfdicta writes column 30 as
// "1", alongside modo "0" and chtml "1".
TEST(EditoresPresentacion, TextosStoresItsSizeModeAndColourFlag) {
  Paxina p(Tipo::textos);
  p.cargar();
  EXPECT_EQ(p.estado["tamtextos"], "16");
  p.estado["tamtextos"] = "";
  p.estado["sfdicta"] = "1";
  p.gardar();
  EXPECT_EQ(p[col::forma], "16");
  EXPECT_EQ(p[col::modo], "0");
  EXPECT_EQ(p[col::chtml], "1");
  EXPECT_EQ(p[30], "1");
}

// Radio groups: a value no button stands for keeps the button selected by
// the previous page of the type, and the store writes that button's value.
TEST(EditoresPresentacion, RadioGroupsByColumnValue) {
  struct Caso {
    Tipo tipo;
    int columna;
    const char* valor;
    const char* seleccionado;  // nullptr: the previous one stays
    const char* gardado;
  };
  // Worked rows: for textos an empty or unreadable modo selects moddicta1 and stores "0", but "9"
  // keeps the second button and stores "1"; for plantilla even "" keeps the previous button,
  // unlike textos and esquema.
  const Caso casos[] = {
      {Tipo::textos, col::modo, "", "moddicta1", "0"},
      {Tipo::textos, col::modo, "x", "moddicta1", "0"},
      {Tipo::textos, col::modo, "2", "moddicta3", "2"},
      {Tipo::textos, col::modo, "9", nullptr, "1"},
      {Tipo::plantilla, col::forma, "3", "opplan4", "3"},
      {Tipo::plantilla, col::forma, "7", nullptr, "1"},
      {Tipo::plantilla, col::forma, "", nullptr, "1"},
      {Tipo::esquema, col::forma, "", "rbesq1", "0"},
      {Tipo::esquema, col::forma, "1", "rbesq2", "1"},
      {Tipo::esquema, col::forma, "5", nullptr, "1"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(numero(c.tipo)) + " " + c.valor);
    Paxina p(c.tipo);
    // The previous page selected the second button.
    p[c.columna] = "1";
    p.cargar();
    p[c.columna] = c.valor;
    p.cargar();
    // The group checked is the last radio field of the description.
    const Campo* grupo = nullptr;
    for (const Campo& campo : p.d.campos())
      if (campo.clase == Clase::radio) grupo = &campo;
    ASSERT_NE(grupo, nullptr);
    // botons[1] is the group's second button, the one the first load selected.
    const std::string esperado = c.seleccionado ? c.seleccionado : grupo->botons[1].first;
    for (const auto& [boton, valor] : grupo->botons)
      EXPECT_EQ(p.estado[boton], boton == esperado ? "1" : "0") << boton;
    p.gardar();
    EXPECT_EQ(p[c.columna], c.gardado);
  }
}

// The bar-separated text is turned into line breaks in both the edit and page text 1, and
// kEsquemaConvertido is set so later loads leave bars as typed.
TEST(EditoresPresentacion, OutlineIsConvertedOnceToLineBreaks) {
  Paxina p(Tipo::esquema);
  p.texto(1) = "a|b";
  p.cargar();
  EXPECT_EQ(p.estado["textoesq"], "a\nb");
  EXPECT_EQ(p.texto(1), "a\nb");
  EXPECT_EQ(p[kEsquemaConvertido], "1");
  // A bar the author typed after the conversion is text, not a line.
  p.estado["textoesq"] = "a\nb|c";
  p.gardar();
  p.cargar();
  EXPECT_EQ(p.estado["textoesq"], "a\nb|c");
}

// Column 10 cannot be read, so Panel43.Left shows its default 225; storing "12" writes it back to
// column 10, and column 20 receives the top, 300.
TEST(EditoresPresentacion, NewLigaPageShowsItsButtonsOnTheirPlaces) {
  Paxina p(Tipo::liga);
  p[10] = "x";  // unreadable: takes its default
  p.cargar();
  const std::vector<std::pair<std::string, std::string>> lugares = {
      {"Panel42.Left", "50"},  {"Panel43.Left", "225"}, {"Panel44.Left", "400"},
      {"Panel42.Top", "300"},  {"Panel43.Top", "300"},  {"Panel44.Top", "300"}};
  for (const auto& [clave, valor] : lugares) EXPECT_EQ(p.estado[clave], valor) << clave;
  p.estado["Panel43.Left"] = "12";
  p.gardar();
  EXPECT_EQ(p[10], "12");
  EXPECT_EQ(p[20], "300");
}

// With an empty state the load writes the new book's colours 84E1FD and 000000; when cboton and
// cbtexto hold a previous menu page's colours, those are written into cfondo and ctexto instead.
TEST(EditoresPresentacion, NewMenuPageTakesThePanelsColours) {
  {
    Paxina p(Tipo::menu);  // no menu page shown yet: the new book's colours
    p.cargar();
    EXPECT_EQ(p[col::cfondo], "84E1FD");
    EXPECT_EQ(p[col::ctexto], "000000");
  }
  Paxina p(Tipo::menu);
  p.estado["cboton"] = "AA0000";
  p.estado["cbtexto"] = "00BB00";
  p.cargar();
  EXPECT_EQ(p[col::cfondo], "AA0000");
  EXPECT_EQ(p[col::ctexto], "00BB00");
}

// Only "0" stores unticked; "", "1" and "x" all store "1".
TEST(EditoresPresentacion, MenuHtmlFlagIsTickedUnlessZero) {
  for (const auto& [valor, gardado] :
       std::vector<std::pair<std::string, std::string>>{{"0", "0"}, {"", "1"}, {"1", "1"}, {"x", "1"}}) {
    Paxina p(Tipo::menu);
    p[col::chtml] = valor;
    p.cargar();
    p.gardar();
    EXPECT_EQ(p[col::chtml], gardado) << valor;
  }
}

// escollerEntrada saves the shown text into the entry being left and shows the chosen one, so the
// edits to entries 3 and 5 both survive while entry 1 keeps "t1".
TEST(EditoresPresentacion, MenuEntrySwitchKeepsTheTextsOfBothEntries) {
  Paxina p(Tipo::menu);
  for (int n = 1; n <= kEntradasMenu; ++n) p.texto(n) = "t" + std::to_string(n);
  p.cargar();
  EXPECT_EQ(p.estado[kVisorMenu], "t1");
  escollerEntrada(p.libro.textospax[1], p.estado, 3);
  EXPECT_EQ(p.estado[kVisorMenu], "t3");
  p.estado[kVisorMenu] = "novo 3";
  escollerEntrada(p.libro.textospax[1], p.estado, 5);
  p.estado[kVisorMenu] = "novo 5";
  p.gardar();
  EXPECT_EQ(p.texto(3), "novo 3");
  EXPECT_EQ(p.texto(5), "novo 5");
  EXPECT_EQ(p.texto(1), "t1");
  // Selecting the entry shown stores it and shows it again; nothing else.
  escollerEntrada(p.libro.textospax[1], p.estado, 5);
  EXPECT_EQ(p.estado[kVisorMenu], "novo 5");
  // Choosing entry 7 leaves the selected entry at 5.
  escollerEntrada(p.libro.textospax[1], p.estado, 7);
  EXPECT_EQ(botonmenu(p.estado), 5);
  // A new load selects entry 1 again.
  p.cargar();
  EXPECT_EQ(botonmenu(p.estado), 1);
  EXPECT_EQ(p.estado[kVisorMenu], "t1");
}

// The paneld store leaves the whole row as it was even after Image36 changes; the ligas2 store
// writes Edit31 to column 26.
TEST(EditoresPresentacion, StoresThatWriteOnlyTheirOwnColumns) {
  {
    Paxina p(Tipo::paneld);
    for (int c = 1; c <= 8; ++c) p[c] = "/r/" + std::to_string(c) + ".png";
    const paxina antes = p.fila();
    p.cargar();
    p.estado["Image36"] = "x";
    p.gardar();
    EXPECT_EQ(p.fila(), antes);
  }
  Paxina p(Tipo::ligas2);
  p.cargar();
  p.estado["Edit31"] = "sete";
  p.gardar();
  EXPECT_EQ(p[26], "sete");
}

// For both galleries an empty or "1" ctapa ticks the caption box and stores "1"; only "0" unticks
// it and stores "0".
TEST(EditoresPresentacion, GalleryCaptionFlagIsTickedUnlessZero) {
  for (Tipo tipo : {Tipo::Galeriaimax, Tipo::galeriasons}) {
    const std::string marca = tipo == Tipo::Galeriaimax ? "chvercimaxe" : "chvercsons";
    for (const auto& [valor, marcada, gardado] :
         std::vector<std::tuple<std::string, std::string, std::string>>{
             {"", "1", "1"}, {"1", "1", "1"}, {"0", "0", "0"}}) {
      Paxina p(tipo);
      p[col::ctapa] = valor;
      p.cargar();
      EXPECT_EQ(p.estado[marca], marcada) << marca << " " << valor;
      p.gardar();
      EXPECT_EQ(p[col::ctapa], gardado) << marca << " " << valor;
    }
  }
}

// A new page takes the book background upper-cased and the card back "000000"; when the state's
// card-back control already holds 334455 and ctapa is empty, the load takes that colour instead.
TEST(EditoresPresentacion, NewMemoryGameTakesBookBackgroundAndThePanelsCardBack) {
  for (const auto& [tipo, fondo, tapa] :
       {std::tuple{Tipo::caras, "caracol", "caratapa"},
        std::tuple{Tipo::parellas2, "fondopar2", "carapar2"}}) {
    Paxina p(tipo);
    p.cargar();
    EXPECT_EQ(p[col::cfondo], "DDEEFF") << fondo;
    EXPECT_EQ(p[col::ctapa], "000000") << tapa;
    // The card back of the page shown before becomes the new page's.
    p.estado[tapa] = "334455";
    p[col::ctapa] = "";
    p.cargar();
    EXPECT_EQ(p[col::ctapa], "334455") << tapa;
  }
}

// Modo "2" ticks chparson and column 19 replaces the previous page's text in par2tx1; the store
// writes both back unchanged.
TEST(EditoresPresentacion, PairsPageLoadsItsTextsInBothModes) {
  Paxina p(Tipo::parellas2);
  p.estado["par2tx1"] = "doutra páxina";
  p[col::modo] = "2";
  p[19] = "un";
  p.cargar();
  EXPECT_EQ(p.estado["chparson"], "1");
  EXPECT_EQ(p.estado["par2tx1"], "un");
  p.gardar();
  EXPECT_EQ(p[19], "un");
  EXPECT_EQ(p[col::modo], "2");
}

// Switching to mode 2 empties columns 1 to 12 and keeps 19; switching back empties 19 and 24 while
// 18 stays, and col::modo follows as "2" then "1".
TEST(EditoresPresentacion, PairsModeSwitchEmptiesTheMedia) {
  Paxina p(Tipo::parellas2);
  for (int c = 1; c <= 24; ++c) p[c] = "c" + std::to_string(c);
  cambiarModoParellas(p.fila(), true);
  for (int c = 1; c <= 12; ++c) EXPECT_EQ(p[c], "") << c;
  EXPECT_EQ(p[19], "c19");
  EXPECT_EQ(p[col::modo], "2");
  cambiarModoParellas(p.fila(), false);
  EXPECT_EQ(p[19], "");
  EXPECT_EQ(p[24], "");
  EXPECT_EQ(p[18], "c18");
  EXPECT_EQ(p[col::modo], "1");
}

// partirNome drops the two letters before the trailing digits and reads those digits as the
// column, so "parsonbr12" gives parson, 12 and column 12; with no digits, "parsontx" splits as
// "parso" and "x" with column 0.
TEST(EditoresPresentacion, SoundSlotNamesSplitIntoPrefixAndNumber) {
  struct Caso {
    const char* nome;
    const char* prefixo;
    const char* numero;
    int columna;
  };
  const Caso casos[] = {
      {"parsontx1", "parson", "1", 1},
      {"parsonbr12", "parson", "12", 12},
      {"parsonbp9", "parson", "9", 9},
      {"imxgaleriatx13", "imxgaleria", "13", 13},
      {"imxgaleriabc18", "imxgaleria", "18", 18},
      {"parsontx", "parso", "x", 0},
      {"abc", "", "", 0},
      {"", "", "", 0},
  };
  for (const Caso& c : casos) {
    const NomeRanura partes = partirNome(c.nome);
    EXPECT_EQ(partes.prefixo, c.prefixo) << c.nome;
    EXPECT_EQ(partes.numero, c.numero) << c.nome;
    EXPECT_EQ(partes.columna, c.columna) << c.nome;
  }
  // nomeIrman rebuilds the name with another two-letter kind, keeping prefix and number.
  EXPECT_EQ(nomeIrman(partirNome("imxgaleriatx13"), "bp"), "imxgaleriabp13");
  EXPECT_EQ(nomeIrman(partirNome("parsonbr1"), "tx"), "parsontx1");
}

// columnaTocar returns the trailing number of a play button's name, and 0 when there is none.
TEST(EditoresPresentacion, PlayButtonsPlayTheColumnOfTheirNumber) {
  const std::pair<const char*, int> casos[] = {
      {"parsonbp12", 12}, {"parsonbp1", 1}, {"imxgaleriabp13", 13}, {"parsonbp", 0}, {"", 0}};
  for (const auto& [nome, columna] : casos) EXPECT_EQ(columnaTocar(nome), columna) << nome;
}

}  // namespace
}  // namespace tovaru::editores
