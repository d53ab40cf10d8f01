/*
 * Checks the caption table that encheridioma fills for each language. It covers entries built from
 * other entries, some literal Spanish and Galician texts, that no caption is empty, the fixed
 * codes, names, player numbers and help stems, and what the probe program prints. The encher
 * helper calls encheridioma and returns both the filled texts and the player language number it
 * writes. Most tests loop over every index below kNumIdiomas.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>

#include "languages/taboa_idiomas.h"
#include "languages/textos_idioma.h"

namespace tovaru {
namespace {

// Holds both outputs of encheridioma. idioma starts at -1, which matches none of the expected
// player numbers, so a call that never wrote it would fail.
struct Enchido {
  TextosIdioma textos;
  int idioma = -1;
};

Enchido encher(int indice) {
  Enchido enchido;
  encheridioma(indice, enchido.textos, enchido.idioma);
  return enchido;
}

// Languages whose entries 163 and 164 are texts of their own, not built from 149 and 25 with "-2".
// The formula check below skips them.
bool propios163e164(std::string_view codigo) {
  return codigo == "ITA" || codigo == "AST" || codigo == "DEU" || codigo == "BRA" ||
         codigo == "VAL";
}

TEST(Encheridioma, BuiltEntriesFollowTheirFormulasInEveryLanguage) {
  for (int i = 0; i < kNumIdiomas; ++i) {
    const std::string_view codigo = codigosidioma[i];
    const auto [t, idioma] = encher(i);
    SCOPED_TRACE(std::string(codigo));
    EXPECT_EQ(t[192], t[191] + "-2");
    EXPECT_EQ(t[198], t[16] + "-2");
    EXPECT_EQ(t[202], t[151] + "-2");
    EXPECT_EQ(t[203], t[171] + " " + t[33]);
    EXPECT_EQ(t[207], t[13] + "-2");
    // Asturian and Valencian build entry 204 without a trailing blank. The other languages keep
    // it; for example Spanish gives "Parejas-2 ".
    const bool sen_branco = codigo == "AST" || codigo == "VAL";
    EXPECT_EQ(t[204], t[10] + (sen_branco ? "-2" : "-2 "));
    if (!propios163e164(codigo)) {
      EXPECT_EQ(t[163], t[149] + "-2");
      EXPECT_EQ(t[164], t[25] + "-2");
    }
    EXPECT_EQ(t[220], kIdiomas[i].axuda);
    EXPECT_EQ(idioma, kIdiomas[i].idioma);
  }
}

TEST(Encheridioma, SpanishAndGalicianEdgeTexts) {
  const auto esp = encher(0).textos;
  EXPECT_EQ(esp[204], "Parejas-2 ");
  EXPECT_EQ(esp[203], "Ordenar Imágenes");
  EXPECT_EQ(esp[163], "Enlaces-2");
  EXPECT_EQ(esp[182], " llevando");
  EXPECT_EQ(esp[115], "Borrar página ");
  EXPECT_EQ(esp[195], "¿Cerrar Tovaru?");
  const auto gal = encher(1).textos;
  EXPECT_EQ(gal[32], "  Recursos");
  EXPECT_EQ(gal[121], "O cartafol de recursos non  existe,desea crealo?");
  EXPECT_EQ(gal[220], "tovaru_gz");
  for (const auto& t : {esp, gal}) EXPECT_EQ(t[162], "") << "no credit line";
}

TEST(Encheridioma, NoLanguageLeavesACaptionEmpty) {
  for (int i = 0; i < kNumIdiomas; ++i) {
    const auto t = encher(i).textos;
    for (int n = 0; n < kNumTextos; ++n) {
      if (n == 162 && i <= 1) continue;  // no translation credit in Spanish and Galician
      EXPECT_FALSE(t[n].empty()) << codigosidioma[i] << " entry " << n;
    }
  }
}

// The table starts filled with "old" and the number starts at 9. Passing this test shows that
// encheridioma overwrites every entry and the number, and leaves nothing stale.
TEST(Encheridioma, FillingReplacesEveryEntry) {
  TextosIdioma textos;
  textos.fill("old");
  int idioma = 9;
  encheridioma(1, textos, idioma);
  EXPECT_EQ(textos, encher(1).textos);
  EXPECT_EQ(idioma, 1);
}

TEST(LanguageTable, FixedNamesAndCodes) {
  // Codes are what tovaru.cfg holds, player numbers what books carry and help
  // stems the names of installed documents: none may drift.
  const DatosIdioma agardado[kNumIdiomas] = {
      {"ESP", "Español", "Español", 0, "es", "tovaru_es"},
      {"GAL", "Galego", "Galego", 1, "gl", "tovaru_gz"},
      {"CAT", "Català", "Català", 2, "ca", "tovaru_cat"},
      {"EUS", "Euskara", "Euskara", 3, "eu", "tovaru_ek"},
      {"POR", "Português", "Português", 4, "pt", "tovaru_pt"},
      {"ENG", "English", "English", 5, "en", "tovaru_en"},
      {"FRA", "Français", "Français", 5, "fr", "tovaru_fr"},
      {"ITA", "Italiano", "Italiano", 5, "it", "tovaru_it"},
      {"AST", "Asturianu", "Asturianu", 6, "", "tovaru_as"},
      {"DEU", "Deusche", "Deusche", 5, "de", "tovaru_de"},
      {"BRA", "Português-Brasil", "Português_Brasil", 4, "", "tovaru_pt"},
      {"VAL", "Valencià", "Valencià", 7, "", "tovaru_va"},
  };
  for (int i = 0; i < kNumIdiomas; ++i) {
    const DatosIdioma& a = agardado[i];
    const DatosIdioma& d = kIdiomas[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(codigosidioma[i], a.codigo);
    EXPECT_EQ(nomesidioma[i], a.nome);
    EXPECT_EQ(d.menu, a.menu);
    EXPECT_EQ(d.idioma, a.idioma);
    EXPECT_EQ(d.sistema, a.sistema);
    EXPECT_EQ(encher(i).textos[texto::snomeaxuda], a.axuda);
  }
}

// Runs a shell command and collects all it writes to standard output, reading 4096 bytes at a
// time. The exit code goes out through saida. The pipe is released from the smart pointer before
// the explicit pclose, so it is closed only once.
std::string executar(const std::string& orde, int& saida) {
  std::unique_ptr<FILE, int (*)(FILE*)> tubo(popen(orde.c_str(), "r"), pclose);
  std::string texto;
  std::array<char, 4096> bloque;
  std::size_t lido;
  while ((lido = fread(bloque.data(), 1, bloque.size(), tubo.get())) > 0)
    texto.append(bloque.data(), lido);
  saida = WEXITSTATUS(pclose(tubo.release()));
  return texto;
}

// Run with "GAL", the probe must print each Galician caption on its own line and then "idioma=1".
// Run with "gal", it must exit with status 1, so codes are matched with their exact case.
TEST(ProbeCaptions, PrintsTheTableEscapedThenIdioma) {
  int saida = -1;
  const std::string texto = executar(std::string(TOVARU_PROBE_PATH) + " captions GAL", saida);
  EXPECT_EQ(saida, 0);
  std::string agardado;
  for (const std::string& t : encher(1).textos) agardado += t + "\n";
  EXPECT_EQ(texto, agardado + "idioma=1\n");

  executar(std::string(TOVARU_PROBE_PATH) + " captions gal", saida);
  EXPECT_EQ(saida, 1);
}

}  // namespace
}  // namespace tovaru
