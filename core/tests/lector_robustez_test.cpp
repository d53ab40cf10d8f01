/*
 * Pushes cargar, engadir, paraengadir and the probe program past well-formed input: truncated and
 * bit-flipped copies of one full book, huge, deep and binary files, too many elements, and paths
 * the system cannot open. A failing load is checked in two ways: volcado of the open book must
 * stay unchanged, and lectura's message and motivoerro must name the real cause. The probe tests
 * run read and import in another process and check the exit code and the printed dump.
 */
#include <gtest/gtest.h>

#include <climits>
#include <random>

#include "bookfile/abrir_libro.h"
#include "bookfile/documento_libro.h"
#include "bookfile/engadir.h"
#include "languages/motivos.h"
#include "executar_probe.h"
#include "lector_libro_proba.h"

namespace tovaru {
namespace {

using LerRoto = LectorProba;
using ProbeRead = LectorProba;

// Language index handed to motivo to build the expected reason text.
constexpr int kGalego = 1;

// A book with settings, media, CDATA, escaped values and several page kinds.
std::string librocompleto(const std::string& recursos) {
  // Mixes escaped text, a link, background attributes, sound, CDATA and four page types (2, 15,
  // 25, 51), so that damage can land in each kind of reading.
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<qob version=\"5.6\">\r\n<config>\r\n" +
         recursos +
         "<titulo>T &amp; t</titulo><logo ir=\"http://x\" >rec\\l.png</logo>"
         "<imaxefondo posx=\"1\" posy=\"2\" trans=\"3\">rec\\f.jpg</imaxefondo>"
         "<sonido nivel=\"50\" modo=\"1\" >rec\\s.mp3</sonido><liga ir=\"a\">b</liga>\r\n"
         "</config>\r\n<libro>\r\n<paxina id=\"1\" ><tipo>2</tipo><imaxe "
         "posx=\"3\">rec\\i.png</imaxe>"
         "<texto posx=\"1\" "
         "largo=\"4\"><![CDATA[<p>x</p>]]></texto><cfondo>FF00FF</cfondo></paxina>\r\n"
         "<paxina id=\"2\" ><tipo>15</tipo><menu boton=\"b\" "
         "imaxe=\"rec\\m.png\"><![CDATA[m]]></menu>"
         "</paxina>\r\n<paxina id=\"3\" ><tipo>25</tipo><reloxo hora=\"3:15\">tres</reloxo>"
         "<texto>a &lt; b</texto></paxina>\r\n<paxina id=\"4\" ><tipo>51</tipo><valor>6</valor>"
         "<peza imaxe=\"rec\\a.png\">1</peza></paxina>\r\n</libro>\r\n</qob>\r\n";
}

// Every third length of the book is tried. Loading may succeed, but a refused file must leave the
// dump unchanged, and the good book is reloaded after each try so every attempt starts from the
// same state.
TEST_F(LerRoto, TruncatedAndDamagedBooksNeverCrashAndNeverHalfLoad) {
  const std::string bo = librocompleto(recursos());
  ASSERT_TRUE(cargar(*libro_, cartafoles_, escribir("bo.qobe", bo)));
  // A fixed seed makes the damaged bytes the same on every run.
  std::mt19937 azar(7);
  for (size_t lonxitude = 0; lonxitude < bo.size(); lonxitude += 3) {
    std::string roto = bo.substr(0, lonxitude);
    // Only odd lengths are damaged: one random bit of one random byte of the cut text is flipped.
    if (lonxitude % 2 && !roto.empty()) roto[azar() % roto.size()] ^= 1 << (azar() % 8);
    const std::string antes = volcado(*libro_);
    if (!cargar(*libro_, cartafoles_, escribir("roto.qobe", roto))) {
      EXPECT_EQ(volcado(*libro_), antes) << lonxitude;
    }
    ASSERT_TRUE(cargar(*libro_, cartafoles_, escribir("bo.qobe", bo)));
  }
}

// 50 000 pages load but stop at 99, while 100 000 unclosed elements, 1 MiB of random bytes, the
// same bytes behind [*], and a 64 MiB file must each be refused.
TEST_F(LerRoto, HugeAndDeepInputsAreReadOrRefused) {
  std::string moitas = "<qob v=\"1\"><libro>";
  for (int i = 0; i < 50000; ++i) moitas += "<paxina><tipo>1</tipo><resp>r</resp></paxina>";
  moitas += "</libro></qob>";
  ASSERT_TRUE(cargar(*libro_, cartafoles_, escribir("moitas.qobe", moitas)));
  EXPECT_EQ(libro_->numpaxinas, 99);

  const std::string antes = volcado(*libro_);
  std::string fondo = "<qob v=\"1\">";
  for (int i = 0; i < 100000; ++i) fondo += "<a>";
  EXPECT_FALSE(cargar(*libro_, cartafoles_, escribir("fondo.qobe", fondo)));
  std::string binario(1 << 20, '\0');
  std::mt19937 azar(3);
  for (char& c : binario) c = static_cast<char>(azar());
  EXPECT_FALSE(cargar(*libro_, cartafoles_, escribir("binario.qobe", binario)));
  EXPECT_FALSE(cargar(*libro_, cartafoles_, escribir("sobre.qob", "[*]" + binario)));
  // A well-formed book far beyond any real one: refused unread (the blanks
  // between its tags are a hole of the file, nothing is written).
  const std::string enorme = escribir("enorme.qobe", "<qob v=\"1\">");
  // 64u << 20 is 67 108 864 bytes, the size of the file.
  std::filesystem::resize_file(enorme, 64u << 20);
  std::ofstream(enorme, std::ios::binary | std::ios::app) << "</qob>";
  EXPECT_FALSE(cargar(*libro_, cartafoles_, enorme));
  EXPECT_EQ(volcado(*libro_), antes);
}

// Tiny elements would make a tree over fifty times the file's size: a file
// that makes more nodes than the bound is refused, one at the bound opens.
TEST_F(LerRoto, ABookOfTooManyElementsIsRefusedAndTheOpenBookKept) {
  // A good book is opened first, to show that the refused one does not replace it.
  ASSERT_TRUE(cargar(*libro_, cartafoles_, escribir("bo.qobe", librocompleto(recursos()))));
  const std::string antes = volcado(*libro_);
  // The root and its attribute, then empty elements up to that many nodes.
  const auto miudos = [](std::size_t nodos) {
    std::string texto = "<qob v=\"1\">";
    // Starting at 2 counts the root and its attribute, so miudos(n) makes exactly n nodes:
    // miudos(4) gives the root with two <a/>.
    for (std::size_t i = 2; i < nodos; ++i) texto += "<a/>";
    return texto + "</qob>";
  };
  EXPECT_FALSE(
      cargar(*libro_, cartafoles_, escribir("miudos.qobe", miudos(TXMLDoc::kMaxNodos + 1))));
  EXPECT_EQ(libro_->lectura.erroarquivo,
            "O arquivo :: miudos.qobe :: ten demasiados elementos para ser un libro");
  EXPECT_EQ(volcado(*libro_), antes);
  EXPECT_TRUE(cargar(*libro_, cartafoles_, escribir("limite.qobe", miudos(TXMLDoc::kMaxNodos))));
}

// For each cause, cargar, engadir and paraengadir must report the same text and the same Mensaxe;
// a plain syntax failure carries no Mensaxe.
TEST_F(LerRoto, EachFailureSaysWhatReallyHappened) {
  const std::string enorme = escribir("enorme.qobe", "<qob v=\"1\">");
  std::filesystem::resize_file(enorme, 64u << 20);
  const std::string pechado = escribir("pechado.qobe", librocompleto(recursos()));
  // With every permission removed the file cannot be read, unless the process ignores permissions;
  // lexible detects that, and the case is then left out.
  std::filesystem::permissions(pechado, std::filesystem::perms::none);
  // root reads whatever the permissions say: then the file is no unreadable case.
  const bool lexible = std::ifstream(pechado).good();
  struct Caso {
    std::string arquivo, texto;
    std::optional<Mensaxe> motivo;  // none: the book is not correct
  };
  std::vector<Caso> casos{
      {cartafol() + "non.qobe", "O arquivo :: non.qobe :: non existe", Mensaxe::arquivoNonExiste},
      {cartafol() + "rec", "O arquivo :: rec :: non é un arquivo", Mensaxe::nonEUnArquivo},
      {enorme, "O arquivo :: enorme.qobe :: é demasiado grande para ser un libro",
       Mensaxe::libroDemasiadoGrande},
      {escribir("mal.qobe", "<qob v=\"1\"><config>"),
       "O arquivo :: mal.qobe :: non é correcto. Comprobe a sintaxi", std::nullopt},
      {escribir("html.qobe", "<html/>"),
       "O arquivo :: html.qobe :: non é correcto. Comprobe a sintaxi", std::nullopt}};
  if (!lexible)
    casos.push_back(
        {pechado, "O arquivo :: pechado.qobe :: non se pode ler", Mensaxe::arquivoNonSeLe});
  for (const Caso& caso : casos) {
    EXPECT_FALSE(cargar(*libro_, cartafoles_, caso.arquivo));
    EXPECT_EQ(libro_->lectura.erroarquivo, caso.texto);
    EXPECT_EQ(libro_->lectura.motivoerro, caso.motivo);
    // engadir and paraengadir must leave the same text and reason as cargar does for the same
    // file.
    EXPECT_FALSE(engadir(*libro_, caso.arquivo, 1, 1).ok);
    EXPECT_EQ(libro_->lectura.erroarquivo, caso.texto);
    EXPECT_EQ(libro_->lectura.motivoerro, caso.motivo);
    EXPECT_EQ(paraengadir(*libro_, caso.arquivo), std::nullopt);
    EXPECT_EQ(libro_->lectura.erroarquivo, caso.texto);
    EXPECT_EQ(libro_->lectura.motivoerro, caso.motivo);
  }
}

// A file the system cannot even look at is not said to be missing: its
// reason, in the reader's language, the teacher's in the window.
TEST_F(LerRoto, AFileThatCannotBeReachedSaysTheSystemsReason) {
  // Each of these paths is reported as "cannot open" with the system's reason, not as missing: a
  // link to itself, a path through a regular file, a name one past NAME_MAX, and a closed folder
  // where permissions apply.
  const std::string bucle = cartafol() + "bucle.qobe";
  std::filesystem::create_symlink(bucle, bucle);
  const std::string arquivo = escribir("arquivo", "");
  const std::string longo(NAME_MAX + 1, 'l');
  std::filesystem::create_directory(cartafol() + "pechado");
  escribir("pechado/libro.qobe", librocompleto(recursos()));
  std::filesystem::permissions(cartafol() + "pechado", std::filesystem::perms::none);
  struct Caso {
    std::string arquivo, nome;
    std::errc motivo;
  };
  std::vector<Caso> casos{
      {bucle, "bucle.qobe", std::errc::too_many_symbolic_link_levels},
      {arquivo + "/libro.qobe", "libro.qobe", std::errc::not_a_directory},
      {cartafol() + longo, longo, std::errc::filename_too_long},
  };
  // root enters whatever the permissions say: then the folder is no such case.
  std::error_code erro;
  if (!std::filesystem::status_known(
          std::filesystem::status(cartafol() + "pechado/libro.qobe", erro)))
    casos.push_back({cartafol() + "pechado/libro.qobe", "libro.qobe", std::errc::permission_denied});
  for (const Caso& caso : casos) {
    // The expected reason is built by motivo from the same error code, so the test follows its
    // wording.
    std::string porque = motivo(kGalego, std::make_error_code(caso.motivo), Acceso::ler);
    porque.pop_back();  // its full stop, inside the brackets
    const std::string texto = "O arquivo :: " + caso.nome + " :: non se pode abrir (" + porque + ")";
    EXPECT_FALSE(cargar(*libro_, cartafoles_, caso.arquivo));
    EXPECT_EQ(libro_->lectura.erroarquivo, texto);
    EXPECT_EQ(libro_->lectura.motivoerro, Mensaxe::arquivoNonSeAbre);
    EXPECT_FALSE(engadir(*libro_, caso.arquivo, 1, 1).ok);
    EXPECT_EQ(libro_->lectura.erroarquivo, texto);
    EXPECT_EQ(paraengadir(*libro_, caso.arquivo), std::nullopt);
    EXPECT_EQ(libro_->lectura.erroarquivo, texto);
  }
  // Restores the folder's permissions so that TearDown's remove_all can delete it.
  std::filesystem::permissions(cartafol() + "pechado", std::filesystem::perms::owner_all);
}

// read prints the dump and exits 0 for a good book; for a bad one it prints "error: " with the
// message and exits 1.
TEST_F(ProbeRead, PrintsTheDumpOrTheReadError) {
  SaidaProbe saida = executarprobe({"read", escribir("bo.qobe", librocompleto(recursos()))});
  EXPECT_EQ(saida.codigo, 0);
  EXPECT_TRUE(saida.texto.starts_with("numpaxinas=4\n")) << saida.texto;
  EXPECT_NE(saida.texto.find("\ntxttitulo=T & t\n"), std::string::npos);
  EXPECT_NE(saida.texto.find("\npage 3 text 1=a < b\n"), std::string::npos);
  // Page 4's column 4 holds the peza image, resolved against the resource folder.
  EXPECT_NE(saida.texto.find("\npage 4 col 4=" + rec() + "a.png\n"), std::string::npos);

  saida = executarprobe({"read", escribir("mal.qobe", "<qob v=\"1\"><config></qob>")});
  EXPECT_EQ(saida.codigo, 1);
  EXPECT_EQ(saida.texto, "error: O arquivo :: mal.qobe :: non é correcto. Comprobe a sintaxi\n");
  EXPECT_EQ(executarprobe({"read", cartafol() + "non-existe.qobe"}).codigo, 1);
}

// Importing one page from the other book at 1 1 turns 4 pages into 5: the imported page is
// expected second, and the former page 2 (type 15) moves to third.
TEST_F(ProbeRead, ImportPrintsTheBookWithTheImportedPages) {
  std::string actual = escribir("a.qobe", librocompleto(recursos()));
  std::string outro = escribir("o.qobe", unhapaxina(29, "<pe>importada</pe>"));
  SaidaProbe saida = executarprobe({"import", actual, outro, "1", "1"});
  EXPECT_EQ(saida.codigo, 0);
  EXPECT_TRUE(saida.texto.starts_with("numpaxinas=5\n")) << saida.texto;
  EXPECT_NE(saida.texto.find("\npage 2 col 34=importada\n"), std::string::npos);
  EXPECT_NE(saida.texto.find("\npage 3 col 0=15\n"), std::string::npos);

  // A broken source book makes import fail with that book's message and exit code 1.
  saida = executarprobe({"import", actual, escribir("roto.qobe", "<qob"), "1", "1"});
  EXPECT_EQ(saida.codigo, 1);
  EXPECT_EQ(saida.texto, "error: O arquivo :: roto.qobe :: non é correcto. Comprobe a sintaxi\n");
}

}  // namespace
}  // namespace tovaru
