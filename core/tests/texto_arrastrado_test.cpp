/*
 * Tests `lerlinas`, which reads a text file as lines and reports through an error code why it
 * could not, and `htmldelinas`, which joins lines with `<br>` inside a font element.
 */
#include "media/texto_arrastrado.h"

#include <gtest/gtest.h>

#include <fstream>

#include "arquivos_proba.h"
#include "fifos_proba.h"

namespace tovaru {
namespace {

using Linas = std::vector<std::string>;

TEST(Lerlinas, ReadsUtf8OrLatin1LinesWhateverTheirEnds) {
  const auto cartafol = cartafolproba("tovaru_arrastre_");
  // A leading byte order mark is dropped, and `\r\n`, `\n` or a lone `\r` end a line without
  // leaving an empty last line. A file that is not UTF-8, such as `\xF1`, is read as Latin-1 and
  // turned into UTF-8 (`\xC3\xB1`). An empty file gives no lines.
  const std::pair<std::string, Linas> casos[] = {
      {"\xEF\xBB\xBFuno\r\ndous\nTr\xC3\xAAs\r", {"uno", "dous", "Tr\xC3\xAAs"}},
      {"ca\xF1"
       "a\r\nfin",
       {"ca\xC3\xB1"
        "a",
        "fin"}},
      {"", {}},
  };
  for (const auto& [contido, linas] : casos) {
    std::ofstream(cartafol / "t.txt", std::ios::binary) << contido;
    std::error_code motivo;
    EXPECT_EQ(lerlinas(cartafol / "t.txt", motivo), linas) << contido;
  }
}

TEST(Lerlinas, SaysWhyAFileCannotBeRead) {
  const auto cartafol = cartafolproba("tovaru_arrastre_");
  std::error_code motivo;
  EXPECT_FALSE(lerlinas(cartafol / "non.txt", motivo));
  EXPECT_EQ(motivo, std::errc::no_such_file_or_directory);
  EXPECT_FALSE(lerlinas(cartafol, motivo));
  EXPECT_EQ(motivo, std::errc::is_a_directory);
}

TEST(Lerlinas, AFifoIsAMissingFileNeverOpened) {
  const auto cartafol = cartafolproba("tovaru_arrastre_");
  // `FifosProba` watches the pipe for 20 seconds, so reading it must fail at once as a missing
  // file and never open it.
  FifosProba fifo({cartafol / "tubo.txt"}, std::chrono::seconds(20));
  std::error_code motivo;
  EXPECT_FALSE(lerlinas(cartafol / "tubo.txt", motivo));
  EXPECT_EQ(motivo, std::errc::no_such_file_or_directory);
  EXPECT_FALSE(fifo.abertos());
}

TEST(Htmldelinas, JoinsTheLinesWithBreaksInsideTheTwelvePointFont) {
  EXPECT_EQ(htmldelinas({"uno", "dous"}), "<font size=\"12\">uno<br>dous</font>");
  // Lines that already begin with a font element are not wrapped in the 12-point one.
  EXPECT_EQ(htmldelinas({"<font size=\"3\">a", "b</font>"}), "<font size=\"3\">a<br>b</font>");
  EXPECT_EQ(htmldelinas({}), "<font size=\"12\"></font>");
}

}  // namespace
}  // namespace tovaru
