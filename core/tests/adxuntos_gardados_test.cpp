// Names a book file cannot give back are told before a save writes it, and
// names it carries are not: the attachments' list is parted at ",", a
// medium's path at "\", while "||" and "&#39;" are the page's own business
// and come back from the file as they went.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "arquivos_proba.h"
#include "book/novo_libro.h"
#include "bookfile/abrir_libro.h"
#include "bookfile/adxuntos_gardados.h"
#include "bookfile/gardar.h"
#include "bookfile/perdas.h"

namespace tovaru {
namespace {

namespace fs = std::filesystem;

TEST(AdxuntosGardados, NamesTheSavedFileCannotGiveBackAreToldAndLeftOut) {
  const fs::path cartafol = cartafolproba("adxuntos_gardados");
  const auto en = [&](const std::string& nome) { return (cartafol / nome).string(); };
  const struct {
    std::string nome;
    bool adxunto;
    bool perdido;
  } casos[] = {
      {"a||b.png", false, false},    {"a,b.pdf", true, true},      {"r,s/a.pdf", true, true},
      {"x&#39;y.png", false, false}, {"x&#39;y.pdf", true, false}, {"a|b.pdf", true, false},
      {"a\\b.png", false, true},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    fs::create_directories(fs::path(en(caso.nome)).parent_path());
    std::ofstream(en(caso.nome)) << "N";
    std::ofstream(en("outro.pdf")) << "O";
    Libro libro;
    inicializar(libro, Cartafoles{});
    libro.numpaxinas = 1;
    libro.paxinas[1][col::tipo] = "2";
    libro.config.adxuntos = {en("outro.pdf")};
    if (caso.adxunto)
      libro.config.adxuntos.insert(libro.config.adxuntos.begin(), en(caso.nome));
    else
      libro.paxinas[1][col::imaxe] = en(caso.nome);

    // Told before anything is written; a publication gives names it carries.
    const std::vector<std::string> adxuntos = adxuntosperdidos(libro.config, FormaLibro::gardar);
    const bool perdido =
        !adxuntos.empty() || !perdaslibro(libro, FormaLibro::gardar).perdas.empty();
    EXPECT_EQ(perdido, caso.perdido);
    if (caso.adxunto && caso.perdido) {
      EXPECT_EQ(adxuntos, std::vector<std::string>{en(caso.nome)});
    }
    EXPECT_TRUE(adxuntosperdidos(libro.config, FormaLibro::publicar).empty());
    EXPECT_TRUE(perdaslibro(libro, FormaLibro::publicar).perdas.empty());

    // Saved all the same, the book opens with what the save kept, and the
    // rest as it was.
    const std::string arquivo = en("libro.qobe");
    ASSERT_TRUE(gardalocal(libro, arquivo));
    Libro lido;
    Cartafoles cartafoles;
    inicializar(lido, cartafoles);
    ASSERT_TRUE(cargar(lido, cartafoles, arquivo));
    if (!caso.adxunto) {
      EXPECT_EQ(lido.config.adxuntos, std::vector<std::string>{en("outro.pdf")});
      if (!caso.perdido) {
        EXPECT_EQ(lido.paxinas[1][col::imaxe], en(caso.nome));
      }
    } else if (caso.perdido) {
      EXPECT_EQ(lido.config.adxuntos, std::vector<std::string>{en("outro.pdf")});
    } else {
      EXPECT_EQ(lido.config.adxuntos, (std::vector<std::string>{en(caso.nome), en("outro.pdf")}));
    }
  }
  fs::remove_all(cartafol);
}

}  // namespace
}  // namespace tovaru
