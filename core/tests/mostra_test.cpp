// The sample book is what a newcomer opens first: it must be exactly what the
// program's own writer makes of its dump, so that it never drifts from the
// format the program writes today.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "book/novo_libro.h"
#include "bookfile/gardar.h"
#include "bookfile/volcado.h"
#include "arquivos_proba.h"
#include "text/texto.h"

namespace tovaru {
namespace {

namespace fs = std::filesystem;

TEST(Mostra, TheSampleBookIsWhatTheWriterMakesOfItsDump) {
  const fs::path mostra = fs::path(TOVARU_EXAMPLES_DIR) / "mostra";
  const fs::path cartafol = cartafolproba("tovaru_mostra_");
  Libro libro;
  inicializar(libro, Cartafoles{});
  cargarvolcado(Cambia(ler(mostra / "mostra.volcado"), "@DIR@", cartafol.string()), libro);

  ASSERT_TRUE(gardalocal(libro, (cartafol / "mostra.qobe").string()));
  EXPECT_EQ(ler(cartafol / "mostra.qobe"), ler(mostra / "mostra.qobe"))
      << "run examples/mostra/refacer.sh to write the sample book again";
  fs::remove_all(cartafol);
}

}  // namespace
}  // namespace tovaru
