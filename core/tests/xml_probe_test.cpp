/*
 * Tests of the `xml` probe command: each case writes its bytes to a file, runs the probe through
 * executarprobe, and compares the exit code and the whole printed text. Input that reads to its
 * end prints "ok" and then one line per node, indented two spaces for each level of nesting. When
 * the reader fails, the probe prints "error: " and the reader's message, and exits with 1.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "arquivos_proba.h"
#include "executar_probe.h"

namespace tovaru {
namespace {

using Saida = SaidaProbe;

// Runs `tovaru-probe xml` on a file holding contido.
Saida probarxml(const std::string& contido) {
  const std::filesystem::path arquivo = cartafolproba("tovaru_probe_") / "proba.xml";
  // Binary mode keeps "\r\n" as written. The temporary stream is flushed and closed at the end of
  // this statement, so the file is complete before the probe reads it.
  std::ofstream(arquivo, std::ios::binary) << contido;
  const Saida saida = executarprobe({"xml", arquivo.string()});
  // Removes the whole folder that cartafolproba gave, not only the file.
  std::filesystem::remove_all(arquivo.parent_path());
  return saida;
}

TEST(ProbeXml, DumpsTheDeclarationAndOneIndentedLinePerNode) {
  const Saida saida = probarxml(
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
      "<!--c--><?p d\t?><libro a=\"1\" b='x\\y'>\r\n"
      "  <t>uno\r\ndous\x01 &amp;</t><![CDATA[\n]]><baleiro/>\r\n"
      "</libro>\r\n");
  EXPECT_EQ(saida.codigo, 0);
  // A text node shows its decoded text, then "|", then its raw text, both escaped as the dumps
  // escape them. Whitespace between elements prints no line.
  EXPECT_EQ(saida.texto,
            "ok\n"
            "D 1.0|utf-8|\n"
            "M c\n"
            "P p|d\\t\n"
            "E libro a=\"1\" b=\"x\\\\y\"\n"
            "  E t\n"
            "    T uno\\r\\ndous\\x01 &|uno\\r\\ndous\\x01 &amp;\n"
            "  C \\n\n"
            "  E baleiro\n");
}

TEST(ProbeXml, ReportsTheReaderMessageAndExitsWithOne) {
  const Saida saida = probarxml("<a b='1' b='2'/>");
  EXPECT_EQ(saida.codigo, 1);
  EXPECT_EQ(saida.texto, "error: Attribute b already used.\n");
}

TEST(ProbeXml, BehavesOnEmptyFilesAndBinaryGarbage) {
  const Saida baleiro = probarxml("");
  EXPECT_EQ(baleiro.codigo, 0);
  EXPECT_EQ(baleiro.texto, "ok\n");

  // A fixed seed feeds the same garbage on every run, so a failure can be repeated.
  std::mt19937 xerador(20261212);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int i = 0; i < 8; ++i) {
    // The lengths are 1, 501, 1001 and so on up to 3501 bytes.
    std::string lixo(1 + i * 500, '\0');
    for (char& c : lixo) c = static_cast<char>(byte(xerador));
    // Odd rounds first open an element and a CDATA section, so the random bytes land inside
    // markup.
    if (i % 2) lixo.insert(0, "<a b='1'><![CDATA[");
    const Saida saida = probarxml(lixo);
    EXPECT_TRUE(saida.codigo == 0 || saida.codigo == 1) << i;
    EXPECT_TRUE(saida.texto.starts_with(saida.codigo == 0 ? "ok\n" : "error: ")) << saida.texto;
  }

  std::string fondo;
  // 100000 unclosed elements go past the reader's nesting limit of 1000 levels.
  for (int i = 0; i < 100000; ++i) fondo += "<a>";
  const Saida profundo = probarxml(fondo);
  EXPECT_EQ(profundo.codigo, 1);
  EXPECT_EQ(profundo.texto, "error: Elements are nested more than 1000 levels deep.\n");
}

}  // namespace
}  // namespace tovaru
