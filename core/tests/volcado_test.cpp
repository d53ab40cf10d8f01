/*
 * Checks the book's text dump. It covers the escaping values use, which addresses count as web
 * links, the order and form of an empty book's dump, and that loading a dump and dumping again
 * gives the same text. It also checks that a bad dump raises ErroVolcado and leaves the book
 * untouched. Each book comes from libroBaleiro, which initialises a Libro with default Cartafoles,
 * so every test starts from the same settings.
 */
#include <gtest/gtest.h>

#include "book/novo_libro.h"
#include "bookfile/volcado.h"
#include "text/escapado.h"
#include "text/web.h"

namespace tovaru {
namespace {

Libro libroBaleiro() {
  Libro libro;
  inicializar(libro, Cartafoles{});
  return libro;
}

TEST(Escapado, EscapesControlBytesAndBackslashAndUndoesIt) {
  std::string texto = "a\r\nb\t\\c\x01\x1f\x7f\xc3\xa1=";
  // Control bytes and the backslash become escapes; \x7f and the bytes above it pass through
  // unchanged. Hex escapes are written in upper case but read in either case, as "\\x1f\\x1F"
  // shows.
  EXPECT_EQ(escaparvolcado(texto), "a\\r\\nb\\t\\\\c\\x01\\x1F\x7f\xc3\xa1=");
  EXPECT_EQ(desescaparvolcado(escaparvolcado(texto)), texto);
  EXPECT_EQ(desescaparvolcado("\\x1f\\x1F"), "\x1f\x1f");
  // Each of these stops in the middle of an escape or uses an unknown one. None of them yields a
  // value.
  for (const char* roto : {"a\\", "\\q", "\\x1", "\\xg0"})
    EXPECT_FALSE(desescaparvolcado(roto).has_value()) << roto;
}

TEST(EnderezoWeb, OnlyHttpAndHttpsAddressesInAnyCase) {
  // Only the scheme before the colon matters, in any letter case. "Http:x" counts even with
  // nothing after it, while a path that merely contains "http:" does not.
  for (const char* si : {"http://a.b", "https://a.b/c", "HTTPS://A", "Http:x"})
    EXPECT_TRUE(esenderezoweb(si)) << si;
  for (const char* non : {"", "http", "/home/x/http:a", "ftp://a", "recursos\\axuda.htm", "httpx:"})
    EXPECT_FALSE(esenderezoweb(non)) << non;
}

TEST(Volcado, EmptyBookListsEverySettingInTableOrder) {
  std::string texto = volcado(libroBaleiro());
  // numpaxinas is always the first line. The fixed substr lengths tie the test to these exact line
  // texts.
  EXPECT_EQ(texto.substr(0, 40), "numpaxinas=0\ntxtag=\ntxtdirrec=\nidioma=0\n");
  EXPECT_NE(texto.find("\ncorbanda=ffffff\nchbanda=0\n"), std::string::npos);
  EXPECT_NE(texto.find("\ntxtben=\nchkben=1\nsonben=\n"), std::string::npos);
  // Menu entries are written in index pairs, txmenu then txliga, from 0 to 13. The final link
  // closes the dump.
  EXPECT_NE(texto.find("\ntxmenu[0]=\ntxliga[0]=\ntxmenu[1]="), std::string::npos);
  EXPECT_NE(texto.find("\ntxliga[13]=\ntxtenlacefinal=\n"), std::string::npos);
  EXPECT_EQ(texto.substr(texto.size() - 16), "txtenlacefinal=\n");
}

TEST(Volcado, LoadsBackWhatItPrints) {
  Libro libro = libroBaleiro();
  libro.numpaxinas = 2;
  libro.idioma = 3;
  // The tab, backslash, line break and two-item attachment list test that each kind of value
  // survives a round trip. Attachments are joined with "|" on one line.
  libro.config.txttitulo = "Ti\ttle\\x";
  libro.config.adxuntos = {"/a/b.pdf", "/c d/e.txt"};
  libro.config.chkben = false;
  libro.config.chskin2 = true;
  libro.config.txmenu[13] = "last";
  libro.config.txliga[13] = "http://x";
  libro.paxinas[1][0] = "15";
  libro.paxinas[1][41] = "line\r\nbreak";
  libro.paxinas[2][0] = "2";
  libro.textospax[2][6] = "<p>six</p>";
  libro.paxinas[3][0] = "7";  // beyond numpaxinas: not a page

  std::string texto = volcado(libro);
  EXPECT_NE(texto.find("\nadxuntos=/a/b.pdf|/c d/e.txt\n"), std::string::npos);
  EXPECT_NE(texto.find("\npage 1 col 41=line\\r\\nbreak\n"), std::string::npos);
  // Cells of pages past numpaxinas are not written, so they never reach the loaded book.
  EXPECT_EQ(texto.find("page 3"), std::string::npos);

  Libro lido = libroBaleiro();
  cargarvolcado(texto, lido);
  // Dumping the loaded book again must give the same text, which compares every written setting in
  // one check.
  EXPECT_EQ(volcado(lido), texto);
  EXPECT_EQ(lido.textospax[2][6], "<p>six</p>");
  EXPECT_EQ(lido.config.adxuntos, libro.config.adxuntos);
}

TEST(Volcado, RejectsWhatDoesNotFitAndLeavesTheBookAlone) {
  const char* malos[] = {
      "txtag=x\n",                        // numpaxinas must come first
      "numpaxinas=100\n",                 // more pages than a book holds
      "numpaxinas=1\nnonsense=1\n",       // unknown key
      "numpaxinas=1\nchkben=yes\n",       // flag that is not 1 or 0
      "numpaxinas=1\npage 2 col 0=1\n",   // page beyond numpaxinas
      "numpaxinas=1\npage 1 col 42=1\n",  // column out of range
      "numpaxinas=1\npage 1 text 0=a\n",  // text out of range
      "numpaxinas=1\npage 1 cell 1=a\n",  // unknown page key
      "numpaxinas=1\ntxmenu[14]=a\n",     // a fifteenth menu link
      "numpaxinas=1\ntxtag=a\\q\n",       // broken escape
      "numpaxinas=1\nidioma=8\n",         // no such player language
  };
  // Every dump breaks exactly one rule, some only after valid lines. The book must keep its
  // prefilled txtag and its page count of zero, so nothing may be assigned before the whole text
  // is accepted.
  for (const char* malo : malos) {
    Libro libro = libroBaleiro();
    libro.config.txtag = "kept";
    EXPECT_THROW(cargarvolcado(malo, libro), ErroVolcado) << malo;
    EXPECT_EQ(libro.config.txtag, "kept") << malo;
    EXPECT_EQ(libro.numpaxinas, 0) << malo;
  }
}

}  // namespace
}  // namespace tovaru
