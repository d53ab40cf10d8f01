// Checks every translation of the caption table against what must not vary:
// the built entries, the given texts, the structure captions are composed
// with, and that a translated caption is never left in Spanish by mistake.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "languages/taboa_idiomas.h"
#include "languages/textos_idioma.h"

namespace tovaru {
namespace {

TextosIdioma encher(int indice) {
  TextosIdioma textos;
  int idioma = 0;
  encheridioma(indice, textos, idioma);
  return textos;
}

int indicede(std::string_view codigo) {
  return static_cast<int>(std::find(codigosidioma.begin(), codigosidioma.end(), codigo) -
                          codigosidioma.begin());
}

const std::set<int> kConstruidas = {163, 164, 192, 198, 202, 203, 204, 207, 220};

// Entries that are the same word in the language and in Spanish.
const std::map<std::string_view, std::set<int>> kIguaisAoEspanol = {
    {"ENG", {97, 100, 172}},           // Variables, Visible, Tag
    {"FRA", {97, 100, 155, 172}},      // Variables, Visible, Libre, Tag
    {"ITA", {46, 85, 127, 145, 172}},  // Barra, Frase, Tipo, Forma, Tag
    {"DEU", {172}},                    // Tag
};

TEST(Traducions, NoTranslatedEntryIsLeftInSpanish) {
  const TextosIdioma espanol = encher(0);
  for (const auto& [codigo, iguais] : kIguaisAoEspanol) {
    const TextosIdioma textos = encher(indicede(codigo));
    for (int n = 0; n < kNumTextos; ++n) {
      if (kConstruidas.count(n)) continue;
      EXPECT_EQ(textos[n] == espanol[n], iguais.count(n) == 1)
          << codigo << " entry " << n << ": " << textos[n];
    }
  }
}

TEST(Traducions, GivenTextsOfTheLinkAndLabelVariants) {
  const std::map<std::string_view, std::pair<std::string, std::string>> dados = {
      {"ITA", {"Indice ", "Tag 2"}},          {"AST", {"Indiz ", "Etiquetes-2"}},
      {"DEU", {"Verzeichnis", "Etikette 2"}}, {"BRA", {"Índice ", "Etiquetas 2"}},
      {"VAL", {"Índex ", "Etiquetes-2"}},
  };
  for (const auto& [codigo, textos] : dados) {
    if (!kIguaisAoEspanol.count(codigo)) continue;  // not translated yet
    const TextosIdioma t = encher(indicede(codigo));
    EXPECT_EQ(t[texto::sligas2], textos.first) << codigo;
    EXPECT_EQ(t[texto::setiquetas2], textos.second) << codigo;
  }
}

TEST(Traducions, KeepTheBlanksAndMarksCaptionsAreComposedWith) {
  for (const auto& [codigo, iguais] : kIguaisAoEspanol) {
    const TextosIdioma t = encher(indicede(codigo));
    SCOPED_TRACE(std::string(codigo));
    // 115 is followed by the page number; 182 follows "Addition " and "Subtraction ".
    EXPECT_TRUE(t[115].ends_with(' ') && !t[115].ends_with("  ")) << t[115];
    EXPECT_TRUE(t[182].starts_with(' ') && !t[182].starts_with("  ")) << t[182];
    EXPECT_TRUE(t[146].ends_with("(hh:mm)")) << t[146];
    EXPECT_TRUE(t[136].ends_with("...")) << t[136];
    EXPECT_TRUE(t[215].ends_with(':')) << t[215];
    EXPECT_TRUE(t[55].ends_with('.')) << t[55];
    EXPECT_EQ(t[79].back(), '1');
    EXPECT_EQ(t[80].back(), '2');
    for (int n : {116, 117, 119, 121, 143, 144, 159, 195}) {
      EXPECT_TRUE(t[n].ends_with('?')) << n << ": " << t[n];
    }
    for (int n = 0; n < kNumTextos; ++n) {
      EXPECT_FALSE(t[n].empty()) << n;
      if (n == 115 || n == 163 || n == 182 || n == 204) continue;
      EXPECT_FALSE(t[n].starts_with(' ') || t[n].ends_with(' ')) << n << ": '" << t[n] << "'";
    }
  }
}

TEST(Traducions, ClosingQuestionNamesTheProgramExceptInEnglishItalianAndGerman) {
  for (int i = 0; i < kNumIdiomas; ++i) {
    const std::string_view codigo = codigosidioma[i];
    const bool sen_nome = codigo == "ENG" || codigo == "ITA" || codigo == "DEU";
    EXPECT_EQ(encher(i)[texto::ssair].find("Tovaru") == std::string::npos, sen_nome) << codigo;
  }
}

TEST(Traducions, EveryTranslationCarriesACredit) {
  for (const auto& [codigo, iguais] : kIguaisAoEspanol) {
    const std::string credito = encher(indicede(codigo))[162];
    EXPECT_NE(credito.find("Tovaru"), std::string::npos) << codigo << ": " << credito;
    EXPECT_EQ(credito.find('\n'), std::string::npos);
  }
}

}  // namespace
}  // namespace tovaru
