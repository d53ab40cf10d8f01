#include <gtest/gtest.h>

#include "book/catalogo.h"
#include "book/novo_libro.h"

namespace tovaru {
namespace {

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
  EXPECT_EQ(libro.config.txtdirrec, "/curso/recursos");
  EXPECT_EQ(libro.paxinas[100][col::tipo], "5");
  EXPECT_EQ(libro.paxinas[100][col::pe], "");
  EXPECT_FALSE(libro.exporta.empa);
  EXPECT_TRUE(libro.exporta.sihtml);
}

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

TEST(Catalogo, TypeTextsOutsideOneToFiftyOneSelectNoType) {
  struct Caso {
    const char* texto;
    int tipo;
  };
  for (auto [texto, tipo] : {Caso{"1", 1}, Caso{"51", 51}, Caso{"", 0}, Caso{"0", 0},
                             Caso{"52", 0}, Caso{"7a", 0}, Caso{"-3", 0}, Caso{" 7", 0}})
    EXPECT_EQ(tipodecolumna(texto), tipo) << texto;
  EXPECT_EQ(tipopaxina(23)->nome, "moveimx");
  EXPECT_EQ(tipopaxina(23)->tab, 23 + kTabPrimeiroTipo);
}

}  // namespace
}  // namespace tovaru
