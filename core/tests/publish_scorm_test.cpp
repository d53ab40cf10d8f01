/*
 * Tests SCORM packaging: `manifesto` fills a manifest template with the book's names, its title
 * and one `file` element per zip entry, escaping each value for XML. `crearscorm` adds the player
 * script and the manifest to the zip. It takes them from `tpl/scorm` under the program folder when
 * present, and otherwise uses the built-in texts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "publish/recursos_embebidos.h"
#include "publish/scorm.h"

namespace tovaru {
namespace {

namespace fs = std::filesystem;

// With the built-in template, the metadata location keeps only the file name of `edlomes` with its
// quotes escaped. The title and each entry name are escaped too. Entries become `file` elements in
// the order they were added.
TEST(Scorm, ManifestFromTheBuiltInTemplate) {
  ArquivoZip zip;
  zip.engadirdatos("x", "recursos/a&b.png");
  zip.engadirdatos("x", "libro.html");
  Libro libro;
  libro.exporta.nlibro = "libro.qob";
  libro.exporta.txthtml = "libro.html";
  libro.exporta.edlomes = "/meta/lom \"1\".xml";
  EXPECT_EQ(manifesto(std::string(qobxml()), zip, libro, "Sol & <Lúa>"),
            "<?xml version=\"1.0\"?>\r\n"
            "<manifest identifier=\"QOB\" version=\"1.1\" "
            "xmlns=\"http://www.imsproject.org/xsd/imscp_rootv1p1p2\" "
            "xmlns:adlcp=\"http://www.adlnet.org/xsd/adlcp_rootv1p2\" "
            "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
            "xsi:schemaLocation=\"http://www.imsproject.org/xsd/imscp_rootv1p1p2 "
            "imscp_rootv1p1p2.xsd http://www.adlnet.org/xsd/adlcp_rootv1p2 "
            "adlcp_rootv1p2.xsd\">\r\n"
            "  <metadata>\r\n"
            "    <schema>ADL SCORM</schema>\r\n"
            "    <schemaversion>1.2</schemaversion>\r\n"
            "    <adlcp:location>lom &quot;1&quot;.xml</adlcp:location>\r\n"
            "  </metadata>\r\n"
            "  <organizations default=\"TOC1\">\r\n"
            "    <organization identifier=\"TOC1\">\r\n"
            "      <title>QOB</title>\r\n"
            "      <item identifier=\"ITEM1\" identifierref=\"RESOURCE1\">\r\n"
            "        <title>Sol &amp; &lt;Lúa&gt;</title>\r\n"
            "      </item>\r\n"
            "    </organization>\r\n"
            "  </organizations>\r\n"
            "  <resources>\r\n"
            "    <resource identifier=\"RESOURCE1\" type=\"webcontent\" adlcp:scormtype=\"sco\" "
            "href=\"libro.html\">\r\n"
            "      <metadata>\r\n"
            "        <schema>ADL SCORM</schema>\r\n"
            "        <schemaversion>1.2</schemaversion>\r\n"
            "      </metadata>\r\n"
            "      <file href=\"recursos/a&amp;b.png\" />\r\n"
            "<file href=\"libro.html\" />\r\n"
            "\r\n"
            "    </resource>\r\n"
            "  </resources>\r\n"
            "</manifest>\r\n");
}

// A value put in for a placeholder is not searched again, so names that contain `[[nomeweb]]` or
// `[[ficheiros]]` come out unchanged.
TEST(Scorm, NamesHoldingPlaceholdersOrBreaksStayThemselves) {
  ArquivoZip zip;
  zip.engadirdatos("x", "recursos/[[nomeweb]].png");
  zip.engadirdatos("x", "recursos/a\tb\nc.png");
  Libro libro;
  libro.exporta.nlibro = "libro.qob";
  libro.exporta.txthtml = "[[ficheiros]].html";
  // `\x01` and `\x0b` are dropped from the title. A tab or newline in an entry name becomes `&#9;`
  // or `&#10;`. With a title set, `[[nomeqob]]` gives that title rather than `nlibro`.
  libro.config.txttitulo = "T\x01\x0b[[titulo]]";
  const std::string texto = manifesto("[[nomeqob]]|[[nomeweb]]|[[ficheiros]]", zip, libro, "");
  EXPECT_EQ(texto,
            "T[[titulo]]|[[ficheiros]].html|<file href=\"recursos/[[nomeweb]].png\" />\r\n"
            "<file href=\"recursos/a&#9;b&#10;c.png\" />\r\n\r\n");
}

// `TempDir` may already hold the folder from an earlier run, and `create_directories` then does
// nothing.
TEST(Scorm, DataFolderTemplatesTakePrecedence) {
  const fs::path data = fs::path(::testing::TempDir()) / "scorm_data";
  fs::create_directories(data / "tpl" / "scorm");
  std::ofstream(data / "tpl" / "scorm" / "scormqob.js") << "propio";
  std::ofstream(data / "tpl" / "scorm" / "imsmanifest.xml") << "[[nomeqob]]|[[nomeweb]]|[[TITULO]]";
  Cartafoles cartafoles;
  cartafoles.dirprograma = data.string();
  Libro libro;
  libro.exporta.nlibro = "l.qob";
  libro.exporta.txthtml = "l.html";
  ArquivoZip zip;
  // A false result is what `crearscorm` gives when it builds the package.
  ASSERT_FALSE(crearscorm(zip, libro, cartafoles, ""));
  ASSERT_EQ(zip.entradas().size(), 2u);
  EXPECT_EQ(zip.entradas()[0].nome, "scormqob.js");
  // A script found in the data folder goes in by its path, while the manifest goes in as generated
  // data.
  EXPECT_EQ(zip.entradas()[0].orixe, (data / "tpl" / "scorm" / "scormqob.js").string());
  EXPECT_EQ(zip.entradas()[1].nome, "imsmanifest.xml");
  // Placeholders of the manifest keep their letter case.
  EXPECT_EQ(zip.entradas()[1].datos, "l.qob|l.html|[[TITULO]]\r\n");
}

// The program folder does not exist here, so the script entry holds the built-in `qobscorm()` text
// as data.
TEST(Scorm, BuiltInScriptWithoutADataFolder) {
  Cartafoles cartafoles;
  cartafoles.dirprograma = (fs::path(::testing::TempDir()) / "sen_datos").string();
  Libro libro;
  ArquivoZip zip;
  ASSERT_FALSE(crearscorm(zip, libro, cartafoles, ""));
  EXPECT_EQ(zip.entradas()[0].datos, std::string(qobscorm()));
}

}  // namespace
}  // namespace tovaru
