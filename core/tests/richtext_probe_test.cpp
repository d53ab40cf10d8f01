/*
 * Runs the `tovaru-probe richtext` command on temporary files and checks its exit code and printed
 * output. The checks cover normalised writer HTML, the shared character-reference cases and the
 * errors printed for unreadable input.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "arquivos_proba.h"
#include "executar_probe.h"
#include "referencias_proba.h"

namespace tovaru {
namespace {

// Runs `tovaru-probe richtext` on a file holding contido.
SaidaProbe probarrichtext(const std::string& contido) {
  const std::filesystem::path arquivo = cartafolproba("tovaru_richtext_") / "texto.html";
  // The file is written in binary mode so the `\r\n` in the input reaches the probe byte for byte.
  std::ofstream(arquivo, std::ios::binary) << contido;
  const SaidaProbe saida = executarprobe({"richtext", arquivo.string()});
  std::filesystem::remove_all(arquivo.parent_path());
  return saida;
}

// The colour is printed in upper case and a `<br>` closes the line. The stray `<li>` gets a
// paragraph of its own that keeps the centred alignment but uses the default black Arial 12 font.
TEST(ProbeRichtext, PrintsWhatTheWriterMakesOfTheText) {
  const SaidaProbe saida = probarrichtext(
      "<p align=\"center\"><font color=\"#ff0000\" face=\"Arial\" size=\"14\">"
      "<b>Hola</b> &amp;</font></p>\r\n<li>x</li>");
  EXPECT_EQ(saida.codigo, 0);
  EXPECT_EQ(saida.texto,
            "\r\n<p align=\"center\">\r\n<font color=\"#FF0000\" face=\"Arial\" size=\"14\">"
            "<b>Hola</b> &amp;<br>\r\n</font></p>\r\n<p align=\"center\">\r\n"
            "<font color=\"#000000\" face=\"Arial\" size=\"12\"><li>x</li></font></p>\r\n");
}

TEST(ProbeRichtext, DecodesCharacterReferencesOnceAndSettlesAfterOneSave) {
  for (const CasoReferencia& c : casosreferencias()) {
    const SaidaProbe gardado = probarrichtext(c.html);
    EXPECT_EQ(gardado.codigo, 0) << c.html;
    EXPECT_EQ(gardado.texto, c.saida) << c.html;
    // The probe's own output is fed back in, and it must come out the same.
    EXPECT_EQ(probarrichtext(gardado.texto).texto, gardado.texto) << c.html;
  }
}

TEST(ProbeRichtext, ReportsATextItCannotRead) {
  // `\xC3` starts a two-byte UTF-8 sequence that never ends, so the text fails decoding.
  const SaidaProbe saida = probarrichtext("a\xC3");
  EXPECT_EQ(saida.codigo, 1);
  EXPECT_EQ(saida.texto, "error: the text is not UTF-8\n");

  const SaidaProbe falta = executarprobe({"richtext", "/nonexistent/texto.html"});
  EXPECT_EQ(falta.codigo, 1);
  EXPECT_EQ(falta.texto, "error: cannot read /nonexistent/texto.html\n");
}

}  // namespace
}  // namespace tovaru
