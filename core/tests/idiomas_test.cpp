/*
 * Tests Idiomas, which picks the program's language and fills its caption texts, through a
 * reference to an int that it sets to the chosen entry's kIdiomas idioma. The choice can come from
 * the locale code through idiomasistema, from a configuration file holding one three-letter code,
 * or from a caption file lingua.lng, and the configuration file outranks the caption file.
 * gardaridioma writes the choice back and calls cambiartextos. The IdiomasTest fixture builds a
 * fresh temporary folder with a datos subfolder for each test, and the last test checks how the
 * configuration folder follows XDG_CONFIG_HOME.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "languages/idiomas.h"
#include "text/linas_texto.h"

namespace tovaru {
namespace {

namespace fs = std::filesystem;

// A missing file reads as "<missing>" so a check can tell it from an empty one.
std::string ler(const fs::path& arquivo) {
  return lerarquivo(arquivo).value_or("<missing>");
}

void escribir(const fs::path& arquivo, const std::string& contido) {
  std::ofstream(arquivo, std::ios::binary) << contido;
}

// A caption file: a first line that is skipped, then one line per entry.
std::string lingua(int linas) {
  std::string contido = "cabeceira\r\n";
  // lingua(n) has n lines in all: lingua(3) is the header, "texto 0" and "texto 1", and lingua(0)
  // and lingua(1) both hold only the header.
  for (int n = 0; n + 1 < linas; ++n) contido += "texto " + std::to_string(n) + "\r\n";
  return contido;
}

class IdiomasTest : public testing::Test {
 protected:
  static fs::path novocartafol() {
    std::random_device azar;
    // A random suffix, so separate runs do not share a folder.
    const fs::path dir = fs::temp_directory_path() / ("tovaru-idiomas-" + std::to_string(azar()));
    fs::create_directories(dir / "datos");
    return dir;
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path cfg() const { return dir_ / "config" / "tovaru" / "tovaru.cfg"; }
  fs::path lng() const { return dir_ / "datos" / "lingua.lng"; }
  void escribircfg(const std::string& contido) {
    fs::create_directories(cfg().parent_path());
    escribir(cfg(), contido);
  }

  // Members are initialised in declaration order: dir_ must exist before cfg() is used, and
  // idioma_ before idiomas_ takes a reference to it.
  const fs::path dir_ = novocartafol();
  int idioma_ = 0;
  Idiomas idiomas_{idioma_, cfg(), dir_ / "datos"};
};

TEST(Idiomasistema, MapsTheLocaleCodeAndFallsBackToSpanish) {
  // Unknown codes, upper case, one letter and "ast" all fall back to index 0; index 8 is never
  // reached from a locale.
  const std::pair<const char*, int> casos[] = {
      {"es", 0}, {"gl", 1}, {"ca", 2},  {"eu", 3}, {"pt", 4}, {"en", 5}, {"fr", 6},
      {"it", 7}, {"de", 9}, {"ast", 0}, {"xx", 0}, {"", 0},   {"ES", 0}, {"e", 0},
  };
  for (const auto& [codigo, indice] : casos) EXPECT_EQ(idiomasistema(codigo), indice) << codigo;
}

TEST_F(IdiomasTest, ConfigurationFileChoosesOnlyOnAnExactSingleCode) {
  // Only one exact upper-case code, with an optional final CRLF or LF and an optional UTF-8
  // byte-order mark, selects; blanks, lower case, a second line or a leading line break give 0.
  const std::pair<std::string, int> casos[] = {
      {"GAL\r\n", 1},
      {"GAL", 1},
      {"gal\r\n", 0},
      {" GAL\r\n", 0},
      {"GAL \r\n", 0},
      {"GAL\r\n\r\n", 0},
      {"", 0},
      {"DEU\r\n", 9},
      {"BRA\r\n", 10},
      {"VAL\r\n", 11},
      {"\xEF\xBB\xBFGAL\r\n", 1},
      {"GAL\nESP", 0},
      {"ENG\n", 5},
      {"\r\nGAL", 0},
  };
  for (const auto& [contido, indice] : casos) {
    escribircfg(contido);
    // Selecting index 3 first shows that a rejected file resets the choice to 0 instead of keeping
    // the earlier one.
    idiomas_.ponidioma(3);
    idiomas_.cargarconfig(cfg());
    EXPECT_EQ(idiomas_.indiceidioma(), indice) << testing::PrintToString(contido);
    EXPECT_EQ(idioma_, kIdiomas[indice].idioma) << testing::PrintToString(contido);
    EXPECT_EQ(ler(cfg()), contido) << "the file is never rewritten";
  }
}

TEST_F(IdiomasTest, ConfigurationSelectsTheLanguageAndPlayerNumber) {
  escribircfg("GAL\r\n");
  idiomas_.iniciaidioma("es");
  EXPECT_EQ(idiomas_.indiceidioma(), 1);
  EXPECT_EQ(nomesidioma[idiomas_.indiceidioma()], "Galego");
  EXPECT_EQ(idioma_, 1);
  EXPECT_EQ(idiomas_.texto(texto::sgardar), "Gardar");
}

TEST_F(IdiomasTest, ConfigurationFileWinsOverCaptionFile) {
  escribircfg("VAL\r\n");
  // A full caption file is present, yet texto(0) differing from "texto 0" shows it was not read
  // once the configuration chose.
  escribir(lng(), lingua(221));
  idiomas_.iniciaidioma("es");
  EXPECT_EQ(idiomas_.indiceidioma(), 11);
  EXPECT_EQ(idioma_, 7);
  EXPECT_NE(idiomas_.texto(0), "texto 0");
}

TEST_F(IdiomasTest, WithoutFilesTheLocaleDecides) {
  const std::pair<const char*, int> casos[] = {{"pt", 4}, {"de", 9}, {"zh", 0}, {"", 0}};
  for (const auto& [codigo, indice] : casos) {
    idiomas_.iniciaidioma(codigo);
    EXPECT_EQ(idiomas_.indiceidioma(), indice) << codigo;
  }
}

TEST_F(IdiomasTest, UnreadableConfigurationCountsAsMissing) {
  // A folder where the file should be counts as no file, so the caption file gives the texts and,
  // once it is removed, the locale "gl" picks index 1.
  fs::create_directories(cfg());  // a folder where the file should be
  escribir(lng(), lingua(3));
  idiomas_.iniciaidioma("gl");
  EXPECT_EQ(idiomas_.texto(1), "texto 1");
  fs::remove(lng());
  idiomas_.iniciaidioma("gl");
  EXPECT_EQ(idiomas_.indiceidioma(), 1);
}

TEST_F(IdiomasTest, CaptionFileOf221LinesFillsEntries0To218) {
  // lingua(221) holds "texto 0" to "texto 219", yet only entries 0 to 218 are expected; 219 and
  // snomeaxuda stay empty.
  escribir(lng(), lingua(221) + "\r\n");
  idiomas_.iniciaidioma("gl");
  for (int n = 0; n <= 218; ++n) EXPECT_EQ(idiomas_.texto(n), "texto " + std::to_string(n));
  EXPECT_EQ(idiomas_.texto(219), "");
  EXPECT_EQ(idiomas_.texto(texto::snomeaxuda), "");
  // Although the locale is "gl", a caption file leaves the list index at 0.
  EXPECT_EQ(idiomas_.indiceidioma(), 0) << "the list still shows Español";
  EXPECT_EQ(idioma_, 0);
}

TEST_F(IdiomasTest, ShortCaptionFilesLeaveTheRestEmpty) {
  // Pairs of line count and entries set: 50 lines set 49 entries; iniciaidioma leaves every later
  // entry empty rather than keeping a built-in caption.
  const std::pair<int, int> casos[] = {{50, 49}, {2, 1}, {1, 0}, {0, 0}};
  for (const auto& [linas, fixadas] : casos) {
    int idioma = 0;
    // A fresh Idiomas for each case, so entries from the previous case cannot carry over.
    Idiomas idiomas(idioma, cfg(), dir_ / "datos");
    escribir(lng(), lingua(linas));
    idiomas.iniciaidioma("es");
    for (int n = 0; n < kNumTextos; ++n) {
      const std::string agardado = n < fixadas ? "texto " + std::to_string(n) : "";
      ASSERT_EQ(idiomas.texto(n), agardado) << linas << " lines, entry " << n;
    }
  }
}

TEST_F(IdiomasTest, CaptionFileKeepsBlanksAndCleansBadUtf8) {
  // LF line ends are accepted, the header line is dropped, and blanks around "Abrir" are kept;
  // each invalid byte \xE9 becomes U+FFFD (EF BF BD).
  escribir(lng(), "x\n  Abrir \n\xE9t\xE9\n");
  idiomas_.cargarlingua(lng());
  EXPECT_EQ(idiomas_.texto(0), "  Abrir ");
  EXPECT_EQ(idiomas_.texto(1), "\xEF\xBF\xBDt\xEF\xBF\xBD");
}

TEST_F(IdiomasTest, CaptionFileKeepsTheSelectionAndEntriesItDoesNotSet) {
  idiomas_.ponidioma(1);
  escribir(lng(), lingua(3));
  idiomas_.cargarlingua(lng());
  EXPECT_EQ(idiomas_.indiceidioma(), 1);
  // After cargarlingua, idioma_ reads 0 while the list index stays 1, and entry 2 keeps the
  // Galician caption set by ponidioma, unlike iniciaidioma above.
  EXPECT_EQ(idioma_, 0);
  EXPECT_EQ(idiomas_.texto(1), "texto 1");
  EXPECT_EQ(idiomas_.texto(2), "Gardar");
}

TEST_F(IdiomasTest, ChoiceWritesTheCodeWithCrLfAndApplies) {
  int aplicacions = 0;
  // Counts each application, so re-choosing the active language must also count.
  idiomas_.cambiartextos = [&] { ++aplicacions; };
  for (int i = 0; i < kNumIdiomas; ++i) {
    idiomas_.gardaridioma(i);
    // Each choice overwrites the file with its code followed by CRLF.
    EXPECT_EQ(ler(cfg()), std::string(codigosidioma[i]) + "\r\n");
    EXPECT_EQ(idiomas_.indiceidioma(), i);
    EXPECT_EQ(idioma_, kIdiomas[i].idioma);
  }
  idiomas_.gardaridioma(11);  // the language already active: written and applied again
  EXPECT_EQ(aplicacions, kNumIdiomas + 1);

  int idioma = 0;
  Idiomas seguinte(idioma, cfg(), dir_ / "datos");
  escribir(lng(), lingua(221));
  seguinte.iniciaidioma("es");
  EXPECT_EQ(seguinte.indiceidioma(), 11) << "the next start reads the choice";
}

TEST_F(IdiomasTest, AFailedWriteStillAppliesTheChoice) {
  // A plain file where the configuration folder should be makes the write fail.
  escribir(dir_ / "config", "a file where the folder should be");
  idiomas_.gardaridioma(5);
  EXPECT_EQ(idiomas_.indiceidioma(), 5);
  EXPECT_EQ(idioma_, 5);
  EXPECT_FALSE(fs::exists(cfg()));
}

TEST_F(IdiomasTest, ApplyingANonLanguageFillsNothing) {
  idiomas_.ponidioma(2);
  // Indices 30 and -1 lie outside the list and change nothing, so index 2 stays.
  idiomas_.ponidioma(30);
  idiomas_.ponidioma(-1);
  EXPECT_EQ(idiomas_.indiceidioma(), 2);
  EXPECT_EQ(idioma_, 2);
}

TEST(Cartafolconfiguracion, FollowsXdgConfigHome) {
  // The variable is saved and restored, so later tests see it as it was.
  const char* gardado = std::getenv("XDG_CONFIG_HOME");
  const std::string anterior = gardado ? gardado : "";
  setenv("XDG_CONFIG_HOME", "/tmp/xdg", 1);
  EXPECT_EQ(cartafolconfiguracion(), fs::path("/tmp/xdg/tovaru"));
  EXPECT_EQ(arquivoconfiguracion(), fs::path("/tmp/xdg/tovaru/tovaru.cfg"));
  // A relative value is ignored, and the folder falls back to HOME/.config, as it does when the
  // variable is unset.
  setenv("XDG_CONFIG_HOME", "relative", 1);
  EXPECT_EQ(cartafolconfiguracion(), fs::path(std::getenv("HOME")) / ".config" / "tovaru");
  unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(cartafolconfiguracion(), fs::path(std::getenv("HOME")) / ".config" / "tovaru");
  if (gardado) setenv("XDG_CONFIG_HOME", anterior.c_str(), 1);
}

}  // namespace
}  // namespace tovaru
