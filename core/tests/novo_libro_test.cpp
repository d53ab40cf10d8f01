/*
 * Tests how inicializar turns a book into a new one, how inizrtf empties page texts, and how the
 * catalogue maps a type text to a page type. inicializar resets the settings, takes txtdirrec from
 * the Cartafoles it is given, and keeps some members as they were. Whether it also forgets the
 * last page read depends on lectura.cargacompleta, set before the call.
 */
#include <gtest/gtest.h>

#include <string>

#include "book/catalogo.h"
#include "book/novo_libro.h"

namespace tovaru {
namespace {

// Every member is first set away from its new-book value, so the checks show which are reset and
// which survive: licence, attachments, identifier, saltologo, pel, axuda and page 100's type.
TEST(Inicializar, ResetsWhatANewBookResetsAndKeepsTheRest) {
  Libro libro;
  Cartafoles cartafoles;
  cartafoles.dirrecursos = "/curso/recursos";
  libro.numpaxinas = 3;
  libro.paxactual = 2;
  libro.config.txtlicencia = "CC BY";
  libro.config.adxuntos = {"a.pdf"};
  libro.config.txtiden = "id-1";
  libro.config.saltologo = "http://x";
  libro.config.pel = true;
  libro.config.txttitulo = "Title";
  libro.config.axuda = "/curso/recursos/axuda.htm";
  libro.config.txtaxuda = "axuda.htm";
  libro.config.corfondo = "ABCDEF";
  libro.config.chkben = false;
  libro.config.txmenu[13] = "m";
  libro.paxinas[100][col::tipo] = "5";
  // Page 100 keeps its type column but loses its pe column, so the reset clears only some page
  // columns.
  libro.paxinas[100][col::pe] = "foot";
  libro.exporta.empa = true;

  inicializar(libro, cartafoles);

  EXPECT_EQ(libro.numpaxinas, 0);
  EXPECT_EQ(libro.paxactual, 0);
  EXPECT_EQ(libro.config.txtlicencia, "CC BY");
  EXPECT_EQ(libro.config.adxuntos.size(), 1u);
  EXPECT_EQ(libro.config.txtiden, "id-1");
  EXPECT_EQ(libro.config.saltologo, "http://x");
  EXPECT_TRUE(libro.config.pel);
  EXPECT_EQ(libro.config.txttitulo, "");
  EXPECT_EQ(libro.config.txtaxuda, "");
  EXPECT_EQ(libro.config.axuda, "/curso/recursos/axuda.htm");  // only the edit is emptied
  EXPECT_EQ(libro.config.corfondo, "ffffff");
  EXPECT_TRUE(libro.config.chkben);
  EXPECT_EQ(libro.config.txmenu[13], "");
  // txtdirrec is taken from cartafoles.dirrecursos, not kept from the book.
  EXPECT_EQ(libro.config.txtdirrec, "/curso/recursos");
  EXPECT_EQ(libro.paxinas[100][col::tipo], "5");
  EXPECT_EQ(libro.paxinas[100][col::pe], "");
  EXPECT_FALSE(libro.exporta.empa);
  EXPECT_TRUE(libro.exporta.sihtml);
}

// The settings a new book starts from, member by member; every member is
// first given another value so that a missed reset shows.
TEST(Inicializar, GivesEverySettingItsNewBookValue) {
  // A pointer to member lets one table drive both setting each text field and checking it after
  // the reset.
  struct Texto {
    std::string Config::*membro;
    const char* despois;
  };
  const Texto textos[] = {
      {&Config::txtag, ""},
      {&Config::txtdirrec, "/r"},
      {&Config::tipolibro, ""},
      {&Config::corfondo, "ffffff"},
      {&Config::corbanda, "ffffff"},
      {&Config::cornavega, "ffffff"},
      {&Config::cormensaxes, "000000"},
      {&Config::cortexto, "000000"},
      {&Config::txttitulo, ""},
      {&Config::txtsub, ""},
      {&Config::txtautor, ""},
      {&Config::logo, ""},
      {&Config::imaxefondo, ""},
      {&Config::fondox, "0"},
      {&Config::fondoy, "0"},
      {&Config::trpf, "100"},
      {&Config::imbarra, ""},
      {&Config::aspectosup, ""},
      {&Config::aspectoinf, ""},
      {&Config::txtaxuda, ""},
      {&Config::sonido, ""},
      {&Config::sonvol, "100"},
      {&Config::txtben, ""},
      {&Config::sonben, ""},
      {&Config::txtmal, ""},
      {&Config::sonmal, ""},
      {&Config::txcaracter, ""},
      {&Config::txtenlacefinal, ""},
  };
  struct Marca {
    bool Config::*membro;
    bool despois;
  };
  const Marca marcas[] = {
      {&Config::chbanda, false},      {&Config::chbarra, false},     {&Config::chkben, true},
      {&Config::chkmal, true},        {&Config::desordenpax, false}, {&Config::chkrepiteson, false},
      {&Config::binfor, false},       {&Config::bson, false},        {&Config::bmaxi, false},
      {&Config::chhorizontal, false}, {&Config::chdereita, false},
  };
  // The reset runs once as a whole-book load (1) and once not (0); every setting must come out the
  // same both times, and only paxdestino may differ.
  for (int cargacompleta : {1, 0}) {
    Libro libro;
    libro.lectura.cargacompleta = cargacompleta;
    libro.lectura.paxdestino = 7;
    libro.txtlibro = "vello";
    // "x" matches none of the expected values, so a field the reset skips fails its check.
    for (const Texto& t : textos) libro.config.*t.membro = "x";
    // Each flag starts as the opposite of its expected value, so a flag the reset skips fails too.
    for (const Marca& m : marcas) libro.config.*m.membro = !m.despois;
    for (int i = 0; i < kLigasMenu; ++i) libro.config.txmenu[i] = libro.config.txliga[i] = "x";
    Exporta& e = libro.exporta;
    for (std::string* t :
         {&e.nalmacen, &e.donde, &e.nlibro, &e.txtempa, &e.txthtml, &e.edlomes, &e.dirax})
      *t = "x";
    e.sihtml = false;
    e.empa = e.chkencoded = true;
    Cartafoles cartafoles;
    cartafoles.dirrecursos = "/r";

    inicializar(libro, cartafoles);

    for (const Texto& t : textos) EXPECT_EQ(libro.config.*t.membro, t.despois) << t.despois;
    for (const Marca& m : marcas) EXPECT_EQ(libro.config.*m.membro, m.despois);
    for (int i = 0; i < kLigasMenu; ++i) {
      EXPECT_EQ(libro.config.txmenu[i], "") << i;
      EXPECT_EQ(libro.config.txliga[i], "") << i;
    }
    for (const std::string* t :
         {&e.nalmacen, &e.donde, &e.nlibro, &e.txtempa, &e.txthtml, &e.edlomes, &e.dirax})
      EXPECT_EQ(*t, "");
    EXPECT_TRUE(e.sihtml);
    EXPECT_FALSE(e.empa);
    EXPECT_FALSE(e.chkencoded);
    EXPECT_EQ(libro.txtlibro, "");
    // Only a whole-book reset forgets where the last page was read; a page
    // import keeps counting from there.
    EXPECT_EQ(libro.lectura.paxdestino, cargacompleta == 1 ? 0 : 7);
  }
}

// Rows 1 to 100 are emptied in every column checked, column 6 included; row 101 lies past that
// range and is kept.
TEST(Inizrtf, EmptiesTheTextsOfRowsOneToOneHundred) {
  Libro libro;
  libro.textospax[1][1] = "<p>a</p>";
  libro.textospax[100][6] = "z";
  libro.textospax[101][1] = "kept";
  inizrtf(libro);
  EXPECT_EQ(libro.textospax[1][1], "");
  EXPECT_EQ(libro.textospax[100][6], "");
  EXPECT_EQ(libro.textospax[101][1], "kept");
}

// Only plain decimal digits from 1 to 51 select a type: an empty text, 0, 52, a trailing letter, a
// sign or a leading space all give 0.
TEST(Catalogo, TypeTextsOutsideOneToFiftyOneSelectNoType) {
  struct Caso {
    const char* texto;
    int tipo;
  };
  for (auto [texto, tipo] : {Caso{"1", 1}, Caso{"51", 51}, Caso{"", 0}, Caso{"0", 0}, Caso{"52", 0},
                             Caso{"7a", 0}, Caso{"-3", 0}, Caso{" 7", 0}})
    EXPECT_EQ(tipodecolumna(texto), tipo) << texto;
  // tipopaxina gives a pointer to a catalogue entry; type 23's tab is its number plus
  // kTabPrimeiroTipo.
  EXPECT_EQ(tipopaxina(23)->nome, "moveimx");
  EXPECT_EQ(tipopaxina(23)->tab, 23 + kTabPrimeiroTipo);
}

}  // namespace
}  // namespace tovaru
