/*
 * Checks that books survive a save and a reopen. A dump holding every page type is loaded, saved
 * with gardalocal, reopened with cargar and dumped again. Each key must come back unchanged except
 * those in kDesvios, which give the value the reopened book is known to hold and the reason.
 * Saving the reopened book must then give the same bytes as the first save. A second test takes
 * small hand-written books and requires the first and second saves of each to be byte-identical.
 */
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "book/novo_libro.h"
#include "bookfile/abrir_libro.h"
#include "bookfile/envoltorio.h"
#include "bookfile/gardar.h"
#include "lector_libro_proba.h"
#include "text/texto.h"

namespace tovaru {
namespace {

using IdaEVolta = LectorProba;

// Splits a dump into key → value at the first '='; "numpaxinas=1" gives {"numpaxinas", "1"}, a
// repeated key keeps its last value, and a line with no '=' becomes both key and value because
// npos + 1 wraps to 0.
std::map<std::string, std::string> claves(const std::string& volcadotexto) {
  std::map<std::string, std::string> valores;
  std::istringstream linas(volcadotexto);
  for (std::string lina; std::getline(linas, lina);) {
    size_t igual = lina.find('=');
    valores[lina.substr(0, igual)] = lina.substr(igual + 1);
  }
  return valores;
}

// Where a reopened book differs from the book that was saved, as the book
// file has always been read. Empty: the value does not come back.
struct Desvio {
  // clave is a dump key, lido the value the reopened book must hold, and motivo is printed when it
  // does not.
  const char* clave;
  const char* lido;
  const char* motivo;
};
const Desvio kDesvios[] = {
    {"txmenu[1]", "Menu 2", "menu links come back packed from the first pair"},
    {"txliga[1]", "3", "menu links come back packed from the first pair"},
    {"txmenu[2]", "Menu 13", "menu links come back packed from the first pair"},
    {"txliga[2]", "14", "menu links come back packed from the first pair"},
    {"txmenu[13]", "", "menu links come back packed from the first pair"},
    {"txliga[13]", "", "menu links come back packed from the first pair"},
    {"page 2 col 27", "100", "the page image of types 2 and 30 gets its preset opacity"},
    {"page 30 col 27", "100", "the page image of types 2 and 30 gets its preset opacity"},
    {"page 3 col 2", "", "the puzzle image's opacity is not saved"},
    {"page 5 col 3", "100", "imfondo presets its opacity"},
    {"page 5 col 18", "", "the editor's copy of the cover colour is not saved"},
    {"page 7 col 30", "1", "cfondo marks the page's own background colour"},
    {"page 14 col 30", "1", "cfondo marks the page's own background colour"},
    {"page 15 col 30", "1", "cfondo marks the page's own background colour"},
    {"page 17 col 30", "1", "cfondo marks the page's own background colour"},
    {"page 24 col 30", "1", "cfondo marks the page's own background colour"},
    {"page 39 col 30", "1", "cfondo marks the page's own background colour"},
    {"page 12 col 26", "1", "the image gallery always saves its modo"},
    {"page 21 col 26", "2", "the sound gallery always saves its modo"},
    {"page 16 col 1", "", "the external activity's file is not saved"},
    {"page 25 col 4", "", "the clock's random-time box is not saved"},
    {"page 29 col 21", "", "the editor's copy of column 30 is not saved"},
    {"page 42 col 26", "1", "an outline holding [o] saves modo 1"},
    {"page 42 text 1", "[o]Raíz|-a|-b|-c",
     "an outline keeps \"|\" per line until its editor opens it"},
};

TEST_F(IdaEVolta, EveryPageTypeSurvivesSaveReopenAndSaveAgain) {
  // The fixture's media live under /curso/: give them a real folder.
  std::string dump =
      Cambia(ler(TOVARU_TEST_FIXTURES "/bookfile/tipos51.dump"), "/curso/", cartafol() + "curso/");
  ASSERT_FALSE(dump.empty());
  std::istringstream linas(dump);
  for (std::string lina; std::getline(linas, lina);) {
    // Only lines naming a path in the test folder matter; each '|'-separated piece with an
    // extension gets a small file, so every medium the dump names exists on disk.
    size_t inicio = lina.find(cartafol());
    if (inicio == std::string::npos) continue;
    for (const std::string& camino : separartexto('|', lina.substr(inicio)))
      if (std::filesystem::path(camino).has_extension())
        escribir(camino.substr(cartafol().size()), "x");
  }

  auto gardado = std::make_unique<Libro>();
  inicializar(*gardado, Cartafoles{});
  cargarvolcado(dump, *gardado);
  const std::string arquivo = cartafol() + "curso/libro.qobe";
  ASSERT_TRUE(gardalocal(*gardado, arquivo));
  const std::string primeiro = ler(arquivo);

  libro_->idioma = gardado->idioma;  // the program's language, not the book's
  ASSERT_TRUE(cargar(*libro_, cartafoles_, arquivo)) << libro_->lectura.erroarquivo;

  std::map<std::string, std::string> antes = claves(volcado(*gardado));
  std::map<std::string, std::string> despois = claves(volcado(*libro_));
  std::map<std::string, const Desvio*> desvios;
  for (const Desvio& desvio : kDesvios) desvios[desvio.clave] = &desvio;
  // The union of both key sets, so a key that only the reopened book has is also checked, against
  // the empty value that antes[clave] then yields.
  std::map<std::string, std::string> todas = antes;
  todas.insert(despois.begin(), despois.end());
  for (const auto& [clave, valor] : todas) {
    auto desvio = desvios.find(clave);
    // A listed key must hold its known value; every other key must equal the saved one.
    if (desvio != desvios.end())
      EXPECT_EQ(despois[clave], desvio->second->lido) << clave << ": " << desvio->second->motivo;
    else
      EXPECT_EQ(despois[clave], antes[clave]) << clave;
  }

  const std::string segundo_arquivo = cartafol() + "curso/libro2.qobe";
  ASSERT_TRUE(gardalocal(*libro_, segundo_arquivo));
  // Saving the reopened book must reproduce the first file byte for byte, so one save already
  // reaches a fixed point.
  EXPECT_EQ(ler(segundo_arquivo), primeiro);
}

// Small books that once changed between the first and the second save.
TEST_F(IdaEVolta, ABookReachesAFixedPointAfterOneSave) {
  // Wraps a body in a page element with id 1 and the given type.
  const auto paxina = [](int tipo, const std::string& corpo) {
    return "<paxina id=\"1\" ><tipo>" + std::to_string(tipo) + "</tipo>" + corpo + "</paxina>";
  };
  struct Caso {
    const char* nome;
    std::string libro;
  };
  // Each case gives a name for failure messages and the text of a book file; the envelope case
  // passes its book through en64 after turning CRLF into LF.
  const std::vector<Caso> casos{
      {"relative resource folder", libro("<recursos>$recursos\\</recursos>",
                                         paxina(3, "<imaxe>recursos\\guia.png</imaxe>"))},
      {"no resource folder", libro("", paxina(3, "<imaxe>\\retrato.png</imaxe>"))},
      {"external activity",
       libro("", paxina(16, "<externa dimx=\"10\"><![CDATA[<iframe></iframe>]]></externa>"))},
      {"blanks and controls in attributes",
       libro("", paxina(3, "<imaxe alt=\" a \x01b\t\">\\i.png</imaxe>"))},
      {"answer that looks like a file", libro("", paxina(18, "<completa>5 p.m</completa>"))},
      {"picture label of type 20", libro("", paxina(20, "<etiqueta posx=\"1\">e.png</etiqueta>"))},
      {"web-like text", libro("", paxina(3, "<imaxe>httprec\\a.png</imaxe>"))},
      {"page without a type",
       libro("", "<paxina id=\"1\" ></paxina>" + paxina(3, "<imaxe>\\i.png</imaxe>"))},
      {"line feeds inside an envelope",
       en64(Cambia(libro("", paxina(29, "<texto><![CDATA[a\r\nb\rc]]></texto>")), "\r\n", "\n"))},
      {"a classification mode of 0", libro("", paxina(6, "<modo>0</modo>") + paxina(7, "<cadro>0</cadro><modo>0</modo>"))},
      {"puzzle picture stored by another type's element",
       libro("", paxina(3, "<externa dimy=\"f.png\"><![CDATA[x]]></externa>"))},
      {"box picture stored by another type's element",
       libro("", paxina(7, "<galeria grande=\"g.png\">g.png</galeria>"))},
      {"invalid UTF-8 in the resource folder",
       libro("<recursos>\xFF$rec</recursos>", paxina(3, "<imaxe>\\i.png</imaxe>"))},
      {"text in a media column of another type",
       libro("", paxina(51, "<pregunta res=\"Tierra\">?</pregunta>"))},
      {"type named twice", libro("", paxina(3, "<imaxe alt=\"a\">\\i.png</imaxe><tipo>2</tipo>"))},
      {"blank text in a media column of another type",
       libro("", paxina(12, "<resp texto=\" \"></resp>"))},
      {"media name ending in a blank", libro("", paxina(12, "<resp texto=\"x.png \"></resp>"))},
      {"page image stored by another element",
       libro("", paxina(2, "<galeria></galeria><galeria son=\"n\"></galeria>"))},
      {"blanks around an element's text", libro("", paxina(4, "<texto posx=\" 0\"></texto>"))},
      {"folder as a picture clue",
       "<qob r=\"\"><libro>" + paxina(4, "<modo>2</modo><galeria>p</galeria>") + "</libro></qob>"},
      {"page image that names no file",
       libro("", paxina(2, "<galeria>a</galeria><galeria son=\"x\\\"></galeria>"))},
      {"menu image that names no file", libro("", paxina(15, "<modo>:</modo>"))},
      {"pairs without a first pair", libro("", paxina(39, "<resp>m.png</resp>"))},
      {"settings after the pages",
       "<qob v=\"\"><libro>" + paxina(3, "<imaxe>p.png</imaxe>") +
           "</libro><config><recursos>\\</recursos></config></qob>"},
      {"resource folder after a setting's sound",
       "<qob v=\"\"><config><correcto son=\"n.mp3\">B</correcto><recursos>s</recursos>"
       "</config></qob>"},
      {"empty picture position", libro("", paxina(2, "<imaxe posy=\"\">\\l.png</imaxe>"))},
      {"second settings element",
       "<qob v=\"\"><config><recursos>\\</recursos></config><libro>" +
           paxina(1, "<son>n.mp3</son>") + "</libro><config></config></qob>"},
      {"blank picture position", libro("", paxina(2, "<imaxe posx=\"\n\">g</imaxe>"))},
      {"blank text in CDATA", libro("", paxina(1, "<texto><![CDATA[ \t]]></texto>"))},
      {"type named after the picture",
       libro("", "<paxina id=\"1\" ><imaxe>\\i.png</imaxe><tipo>30</tipo></paxina>")},
  };
  for (const Caso& caso : casos) {
    libro_ = std::make_unique<Libro>();  // as the fuzzer reads: nothing left from the last case
    // The first save is compared only with the second, not with the hand-written input, which the
    // first save may rewrite.
    ASSERT_TRUE(cargar(*libro_, cartafoles_, escribir("orixe.qobe", caso.libro))) << caso.nome;
    ASSERT_TRUE(gardalocal(*libro_, cartafol() + "primeiro.qobe")) << caso.nome;
    ASSERT_TRUE(cargar(*libro_, cartafoles_, cartafol() + "primeiro.qobe")) << caso.nome;
    ASSERT_TRUE(gardalocal(*libro_, cartafol() + "segundo.qobe")) << caso.nome;
    EXPECT_EQ(ler(cartafol() + "segundo.qobe"), ler(cartafol() + "primeiro.qobe")) << caso.nome;
  }
}

}  // namespace
}  // namespace tovaru
