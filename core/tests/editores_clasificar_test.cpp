// The editors of classifying, dragging, picture, label and movable-picture
// pages: their encodings, defaults and edge cases, through the generic load
// and store.
#include <gtest/gtest.h>

#include "book/novo_libro.h"
#include "bookfile/volcado.h"
#include "editors/carga.h"
#include "editors/descricions.h"
#include "editors/tipos/imaxes.h"
#include "text/linas_texto.h"

namespace tovaru::editores {
namespace {

constexpr Tipo kTipos[] = {Tipo::txtclasifica, Tipo::imgclasifica, Tipo::txtarrastra,
                           Tipo::imgarrastra,  Tipo::clasifica2,   Tipo::puzle,
                           Tipo::raios,        Tipo::idenimax,     Tipo::contar,
                           Tipo::series_imx,   Tipo::ordea_imx,    Tipo::etiquetas,
                           Tipo::moveimx,      Tipo::etiquetas2};

// A book whose page 1 has the given type and columns.
struct Paxina {
  Libro libro;
  Estado estado;
  explicit Paxina(Tipo tipo, std::map<int, std::string> columnas = {}) {
    libro.numpaxinas = 1;
    libro.paxactual = 1;
    fila()[0] = std::to_string(numero(tipo));
    for (auto& [c, v] : columnas) fila()[static_cast<size_t>(c)] = v;
  }
  paxina& fila() { return libro.paxinas[1]; }
  const Descricion& d() { return *descricion(std::stoi(fila()[0])); }
  void cargar() { editores::cargar(d(), libro, estado); }
  void gardar() { editores::gardar(d(), libro, estado); }
};

TEST(EditoresClasificar, EveryTypeIsDescribed) {
  for (Tipo tipo : kTipos) EXPECT_NE(descricion(numero(tipo)), nullptr) << numero(tipo);
}

// Opening and leaving a page without a change keeps every column of the
// 51-type book, except what the type writes on purpose: the moveimx
// placeholders and the etiquetas default positions, which these pages hold
// anyway, and the puzzle's 39 rows and 40 columns, more than their one-digit
// edits hold, which load as 9.
TEST(EditoresClasificar, LoadThenStoreKeepsTheFixturePages) {
  Libro libro;
  cargarvolcado(*lerarquivo(TOVARU_TEST_FIXTURES "/bookfile/tipos51.dump"), libro);
  for (Tipo tipo : kTipos) {
    for (int p = 1; p <= libro.numpaxinas; ++p) {
      if (libro.paxinas[static_cast<size_t>(p)][0] != std::to_string(numero(tipo))) continue;
      libro.paxactual = p;
      paxina antes = libro.paxinas[static_cast<size_t>(p)];
      if (tipo == Tipo::puzle) antes[9] = antes[10] = "9";
      const auto textos = libro.textospax[static_cast<size_t>(p)];
      Estado estado;
      cargar(*descricion(numero(tipo)), libro, estado);
      gardar(*descricion(numero(tipo)), libro, estado);
      EXPECT_EQ(libro.paxinas[static_cast<size_t>(p)], antes) << "type " << numero(tipo);
      EXPECT_EQ(libro.textospax[static_cast<size_t>(p)], textos) << "type " << numero(tipo);
    }
  }
}

// What an empty page shows and what storing it writes.
struct Vacia {
  Tipo tipo;
  std::map<std::string, std::string> mostra;
  std::map<int, std::string> garda;
};

TEST(EditoresClasificar, EmptyPagesShowAndStoreTheirDefaults) {
  const Vacia casos[] = {
      {Tipo::txtclasifica,
       {{"trp1", "100"}, {"trp2", "100"}, {"checkbox5", "1"}, {"checkbox6", "0"},
        {"checkbox15", "1"}, {"checkbox16", "0"}, {"chtxtcla", "1"}},
       {{27, "100"}, {28, "100"}, {19, "1"}, {24, "1"}, {26, "0"}}},
      {Tipo::imgclasifica,
       {{"imcorfondo", "FFFFFF"}, {"chimxclac", "0"}, {"checkbox28", "1"}, {"checkbox27", "0"}},
       {{18, "FFFFFF"}, {11, "0"}, {24, "1"}, {26, "0"}, {27, "100"}}},
      {Tipo::puzle,
       {{"filas", "1"}, {"colum", "1"}, {"reixa", "0"}, {"chpuzzle1", "1"}, {"tranpfondo", "100"}},
       {{9, "1"}, {10, "1"}, {4, "0"}, {8, "0"}, {3, "100"}}},
      {Tipo::idenimax, {{"op1imaxeid", "1"}, {"op2imaxeid", "0"}}, {{26, "1"}}},
      {Tipo::series_imx, {{"chserie", "0"}}, {{26, ""}}},
      {Tipo::ordea_imx, {{"modoordeaimx", "0"}}, {{8, "0"}}},
      {Tipo::etiquetas,
       {{"punto1.Left", "400"}, {"punto1.Top", "10"}, {"punto6.Top", "210"}, {"modoetiq1", "1"}},
       {{7, "400"}, {12, "400"}, {19, "10"}, {20, "40"}, {21, "90"}, {22, "130"}, {23, "170"},
        {24, "210"}, {26, "1"}}},
      {Tipo::moveimx,
       {{"imxmov1.Left", "420"}, {"imxmov1.Top", "10"}, {"imxmov6.Top", "310"},
        {"movimxver", "0"}, {"senorde", "0"}, {"libre", "0"}},
       {{7, "420"}, {12, "420"}, {19, "10"}, {20, "70"}, {21, "130"}, {22, "190"}, {23, "250"},
        {24, "310"}, {26, "0"}}},
      {Tipo::etiquetas2,
       {{"imxetiq2.Left", "0"}, {"imxetiq2x", "0"}, {"Panel49.Left", "470"}, {"Panel54.Top", "250"},
        {"chetiq21", "1"}},
       {{28, "0"}, {29, "0"}, {7, "470"}, {19, "50"}, {24, "250"}, {26, "0"}}},
  };
  for (const Vacia& caso : casos) {
    Paxina p(caso.tipo);
    p.cargar();
    for (const auto& [control, valor] : caso.mostra)
      EXPECT_EQ(p.estado[control], valor) << numero(caso.tipo) << " " << control;
    p.gardar();
    for (const auto& [columna, valor] : caso.garda)
      EXPECT_EQ(p.fila()[static_cast<size_t>(columna)], valor)
          << numero(caso.tipo) << " column " << columna;
  }
}

// One column value of a type, what it shows, and what it is stored as.
struct Codificacion {
  Tipo tipo;
  int columna;
  std::string valor;
  std::string control;
  std::string mostra;
  std::string gardado;
};

TEST(EditoresClasificar, EncodingsOfColumns) {
  const Codificacion casos[] = {
      // Anything but "2" is box 1.
      {Tipo::txtclasifica, 19, "3", "checkbox5", "1", "1"},
      {Tipo::txtclasifica, 20, "2", "checkbox8", "1", "2"},
      {Tipo::imgclasifica, 20, "2", "checkbox19", "1", "2"},
      {Tipo::imgclasifica, 21, "x", "checkbox22", "1", "1"},
      {Tipo::txtclasifica, 26, "1", "chtxtcla", "0", "1"},
      {Tipo::imgclasifica, 11, "1", "chimxclac", "1", "1"},
      {Tipo::puzle, 8, "1", "chpuzzle2", "1", "1"},
      {Tipo::puzle, 8, "7", "chpuzzle1", "1", "0"},
      {Tipo::idenimax, 26, "3", "op2imaxeid", "1", "3"},
      {Tipo::idenimax, 26, "2", "op1imaxeid", "1", "1"},
      {Tipo::series_imx, 26, "1", "chserie", "1", "1"},
      {Tipo::ordea_imx, 8, "1", "modoordeaimx", "1", "1"},
      {Tipo::etiquetas, 26, "4", "modoetiq4", "1", "4"},
      {Tipo::etiquetas, 26, "9", "modoetiq9", "1", "9"},
      {Tipo::etiquetas2, 26, "2", "chetiq22", "1", "2"},
      {Tipo::etiquetas2, 26, "x", "chetiq21", "1", "0"},
      {Tipo::moveimx, 26, "2", "senorde", "1", "2"},
      {Tipo::moveimx, 26, "3", "libre", "1", "3"},
      // Positions that cannot be read take the default and are stored so.
      {Tipo::etiquetas, 8, "abc", "punto2.Left", "400", "400"},
      {Tipo::etiquetas, 21, "9x", "punto3.Top", "90", "90"},
      {Tipo::etiquetas2, 28, "a", "imxetiq2x", "0", "0"},
      {Tipo::etiquetas2, 29, "12", "imxetiq2.Top", "12", "12"},
      {Tipo::etiquetas2, 8, "-", "Panel50.Left", "470", "470"},
      {Tipo::raios, 8, "x", "Image17.Left", "0", "0"},
      {Tipo::raios, 9, "37", "Image17.Top", "37", "37"},
      // The X-ray hole: a whole number, else 20.
      {Tipo::raios, 4, "75", "raibur", "75", "75"},
      {Tipo::raios, 4, "a", "raibur", "20", "20"},
      // The cover colour: one that cannot be read shows the default.
      {Tipo::raios, col::ctapa, "zz", "raicol", "C0C0C0", "zz"},
      {Tipo::raios, col::ctapa, "0529aa", "raicol", "0529aa", "0529aa"},
  };
  for (const Codificacion& caso : casos) {
    Paxina p(caso.tipo, {{caso.columna, caso.valor}});
    p.cargar();
    EXPECT_EQ(p.estado[caso.control], caso.mostra)
        << numero(caso.tipo) << " column " << caso.columna << " = " << caso.valor;
    p.gardar();
    EXPECT_EQ(p.fila()[static_cast<size_t>(caso.columna)], caso.gardado)
        << numero(caso.tipo) << " column " << caso.columna << " = " << caso.valor;
  }
}

TEST(EditoresClasificar, EmptyColumnsTakeTheColourAPanelShowsOrTheBooks) {
  Paxina clasifica(Tipo::imgclasifica);
  clasifica.libro.config.corfondo = "a0b0c0";
  clasifica.cargar();
  EXPECT_EQ(clasifica.fila()[col::cfondo], "A0B0C0");

  Paxina arrastra(Tipo::imgarrastra);
  arrastra.cargar();
  EXPECT_EQ(arrastra.fila()[col::cfondo], "84E1FD");
  arrastra.estado["bcarrastra"] = "102030";  // the page shown before
  arrastra.fila()[col::cfondo] = "";
  arrastra.cargar();
  EXPECT_EQ(arrastra.fila()[col::cfondo], "102030");

  Paxina raios(Tipo::raios);
  raios.estado["raicol"] = "00FF00";
  raios.cargar();
  EXPECT_EQ(raios.fila()[col::ctapa], "00FF00");
}

TEST(EditoresClasificar, AnEmptyHoleKeepsThePreviousPages) {
  Paxina p(Tipo::raios);
  p.estado["raibur"] = "64";
  p.cargar();
  EXPECT_EQ(p.estado["raibur"], "64");
  p.gardar();
  EXPECT_EQ(p.fila()[4], "64");
}

struct Categorias {
  std::string columna;
  std::vector<std::string> edits;  // what the four edits show, then hold on store
  std::vector<std::string> novas;
  std::string gardada;
};

TEST(EditoresClasificar, CategoryNamesKeepTheirPlaces) {
  const Categorias casos[] = {
      {"uno,dos,tres,catro", {"uno", "dos", "tres", "catro"}, {}, "uno,dos,tres,catro"},
      // An emptied middle name keeps the names after it in their places.
      {"a,b,c", {"a", "b", "c", ""}, {"a", "", "c", ""}, "a,,c"},
      // Names past the fourth are not shown but kept.
      {"a,,c,d,e", {"a", "", "c", "d"}, {}, "a,,c,d,e"},
      {"a,b,c,d,e", {"a", "b", "c", "d"}, {"a", "b", "c", ""}, "a,b,c,,e"},
      // Only empty names at the end are left out.
      {"a,b", {"a", "b", "", ""}, {"a", "", "", ""}, "a"},
      {",b", {"", "b", "", ""}, {}, ",b"},
      {"", {"", "", "", ""}, {"", "", "x", ""}, ",,x"},
  };
  for (const Categorias& caso : casos) {
    Paxina p(Tipo::clasifica2, {{1, caso.columna}});
    p.cargar();
    for (int k = 1; k <= 4; ++k)
      EXPECT_EQ(p.estado["clasifica2catx" + std::to_string(k)], caso.edits[k - 1])
          << caso.columna << " edit " << k;
    for (size_t k = 0; k < caso.novas.size(); ++k)
      p.estado["clasifica2catx" + std::to_string(k + 1)] = caso.novas[k];
    p.gardar();
    EXPECT_EQ(p.fila()[1], caso.gardada) << caso.columna;
  }
}

TEST(EditoresClasificar, MoveimxOptionsStoreTheLastTickedAndLoadOne) {
  Paxina p(Tipo::moveimx, {{26, "1"}});
  p.cargar();
  EXPECT_EQ(p.estado["movimxver"], "1");
  p.estado["libre"] = "1";
  p.gardar();
  EXPECT_EQ(p.fila()[26], "3");
  p.cargar();
  EXPECT_EQ(p.estado["movimxver"], "0");
  EXPECT_EQ(p.estado["senorde"], "0");
  EXPECT_EQ(p.estado["libre"], "1");
}

TEST(EditoresClasificar, AMovablePictureTheSlotLacksReturnsToItsStartPlace) {
  Paxina p(Tipo::moveimx, {{1, "/r/a.png"}, {7, "33"}, {19, "44"}, {8, "55"}, {20, "66"}});
  p.cargar();
  EXPECT_EQ(p.estado["imxmov1.Left"], "33");
  EXPECT_EQ(p.estado["imxmov1.Top"], "44");
  EXPECT_EQ(p.estado["imxmov2.Left"], "420");
  EXPECT_EQ(p.estado["imxmov2.Top"], "70");
  EXPECT_EQ(p.fila()[8], "420");
  EXPECT_EQ(p.fila()[20], "70");
  // A picture with a position column that cannot be read.
  Paxina q(Tipo::moveimx, {{3, "/r/c.png"}, {9, "x"}, {21, ""}});
  q.cargar();
  EXPECT_EQ(q.estado["imxmov3.Left"], "400");
  EXPECT_EQ(q.estado["imxmov3.Top"], "150");
}

struct Lineas {
  int tamano;
  int partes;
  std::vector<int> posicions;
};

TEST(EditoresClasificar, PuzzleGridLines) {
  // Of the lines at 101, 202, 303 and 404 of 300 pixels in 3 parts, those
  // past the picture are left out.
  const Lineas casos[] = {
      {300, 3, {101, 202}},
      {300, 1, {}},
      {5, 2, {3}},     // 2.5 rounds to 2
      {7, 2, {5}},     // 3.5 rounds to 4
      {8, 3, {4, 8}},  // a line on the last pixel's edge still touches it
      {300, 0, {}},
      {300, -1, {}},
      {0, 3, {}},
  };
  for (const Lineas& caso : casos)
    EXPECT_EQ(lineas(caso.tamano, caso.partes), caso.posicions) << caso.tamano << "/" << caso.partes;
}

// However many parts a book asks for, a line per pixel at most, and no
// overflow at the end of the range.
TEST(EditoresClasificar, PuzzleGridLinesOfHostileCounts) {
  for (int partes : {999999999, INT_MAX}) {
    const std::vector<int> posicions = lineas(300, partes);
    ASSERT_EQ(posicions.size(), 300u) << partes;
    EXPECT_EQ(posicions.front(), 1);
    EXPECT_EQ(posicions.back(), 300);
  }
}

TEST(EditoresClasificar, Hole) {
  const std::pair<std::string, int> casos[] = {{"50", 50}, {"", 20}, {"a", 20}, {"7x", 20}, {"120", 120}};
  for (const auto& [texto, diametro] : casos) EXPECT_EQ(burato(texto), diametro) << texto;
}

}  // namespace
}  // namespace tovaru::editores
