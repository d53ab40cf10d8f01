// The word, sound and maths editors over the page of their type in the
// 51-type book: a page shown and left keeps what it held, but for the two
// grids, which the editor writes in its own full form.
#include <gtest/gtest.h>

#include "bookfile/volcado.h"
#include "editor_proba.h"
#include "text/linas_texto.h"

namespace {

using tovaru::Tipo;

TEST(EditoresIdaVolta, APageShownAndLeftKeepsItsColumnsAndTexts) {
  tovaru::Libro orixinal;
  tovaru::cargarvolcado(*tovaru::lerarquivo(TOVARU_TEST_FIXTURES "/bookfile/tipos51.dump"),
                        orixinal);
  for (Tipo t : {Tipo::sopa, Tipo::frases, Tipo::idensons, Tipo::tabortograf, Tipo::tabidentif2,
                 Tipo::tabdictado, Tipo::frases2, Tipo::letras, Tipo::reloxo, Tipo::opera,
                 Tipo::opera_alea, Tipo::cadros, Tipo::fraccion, Tipo::aleafrac, Tipo::formula}) {
    const auto* d = tovaru::editores::descricion(static_cast<int>(t));
    ASSERT_NE(d, nullptr);
    const int tipo = static_cast<int>(t);
    EditorProba e(d->tipo());
    e.libro = orixinal;
    e.libro.paxactual = tipo;
    e.cargar();
    e.gardar();
    tovaru::paxina esperada = orixinal.paxinas[static_cast<size_t>(tipo)];
    if (d->tipo() == Tipo::cadros)
      for (int r = 1; r <= 7; ++r) esperada[static_cast<size_t>(r)] = "01230000";
    if (d->tipo() == Tipo::formula)
      for (int r = 1; r <= 6; ++r) {
        esperada[static_cast<size_t>(r)] = "x0+11111111111111";
        esperada[static_cast<size_t>(6 + r)] = "2                ";
        esperada[static_cast<size_t>(18 + r)] = "y0000000000000000";
      }
    EXPECT_EQ(e.libro.paxinas[static_cast<size_t>(tipo)], esperada) << "type " << tipo;
    EXPECT_EQ(e.libro.textospax[static_cast<size_t>(tipo)],
              orixinal.textospax[static_cast<size_t>(tipo)])
        << "type " << tipo;
  }
}

}  // namespace
