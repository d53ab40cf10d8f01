/*
 * Builds the two benchmark books from a fixture dump: its pages repeat up to the page limit, text
 * placeholders become sentences, media paths become generated files, and each page's texts are
 * filled with rich text sized to share a byte total. Xerador owns the resources folder, makes each
 * media file once per page and column, and counts the bytes it writes. Both books come from one
 * Xerador, so they share their media, and both are saved beside it.
 */
#include "xerador.h"

#include <array>
#include <fstream>
#include <regex>
#include <string>
#include <string_view>

#include "book/novo_libro.h"
#include "bookfile/gardar.h"
#include "bookfile/volcado.h"
#include "medios.h"
#include "text/linas_texto.h"

namespace bench {

namespace fs = std::filesystem;
using tovaru::Libro;

namespace {

// Sentences with accents and symbols, so the texts hold multibyte UTF-8.
constexpr std::array<std::string_view, 12> kFrases = {
    "A lúa crecente vese pola tarde, cara ao oeste, despois do solpor.",
    "¿Cantos planetas xiran arredor do Sol? Conta tamén os planetas ananos.",
    "El agua hierve a cien grados en el nivel del mar; en la montaña, antes.",
    "¡Muy bien! Has acertado las tres preguntas del ejercicio de fracciones.",
    "Escolleu a palabra que falta: «O can ladra ___ ao carteiro».",
    "La Península Ibérica tiene cinco lenguas: gallego, castellano, catalán, euskera y asturiano.",
    "L'àlgebra ens ajuda a resoldre problemes amb incògnites: 3·x + 2 = 11.",
    "Euskal Herriko mendiak berdeak dira, eta euria maiz egiten du udazkenean.",
    "O reloxo marca as 10:30; en vinte minutos serán as 10:50.",
    "Relaciona cada animal co seu hábitat: peixe → río, aguia → montaña.",
    "Lee el texto y responde: ¿por qué el protagonista volvió a la aldea?",
    "Multiplica 7 × 8 e resta 6: o resultado é 50. Comproba-lo coa calculadora.",
};

std::string frase(int a, int b) {
  // The index mixes both arguments: frase(2, 1) picks (14 + 3) % 12 = 5.
  return std::string(kFrases[static_cast<std::size_t>(a * 7 + b * 3) % kFrases.size()]);
}

// A rich text of about bytes bytes: paragraphs of sentences with some markup.
std::string textorico(int paxina, int texto, std::size_t bytes) {
  std::string saida;
  // Paragraphs are added until bytes is reached, so the text overshoots by at most one paragraph,
  // and bytes 0 gives an empty text. Every third paragraph opens with a bold sentence.
  for (int n = 0; saida.size() < bytes; ++n) {
    saida += n % 3 == 0 ? "<p><b>" + frase(paxina, n) + "</b> " : "<p>";
    saida += frase(paxina + texto, n + 1) + " " + frase(texto, n + 2) + "</p>\r\n";
  }
  return saida;
}

class Xerador {
 public:
  explicit Xerador(const fs::path& cartafol) : recursos_(cartafol / "recursos") {
    fs::create_directories(recursos_);
  }

  // A fixture value on page paxina, column columna, as a real book holds it.
  std::string valor(const std::string& v, int paxina, int columna) {
    // Compiled once; regex_match needs the whole value to match, as p3c1 does.
    static const std::regex kTexto("p[0-9]+c[0-9]+");
    // A /curso/ path becomes a generated file with the same extension for this page and column;
    // other values are kept as they are.
    if (v.starts_with("/curso/")) return medio(fs::path(v).extension().string(), paxina, columna);
    if (std::regex_match(v, kTexto)) return frase(paxina, columna);
    return v;
  }

  // The file for a media reference, made the first time it is asked for.
  std::string medio(const std::string& extension, int paxina, int columna, int ancho = 0,
                    int alto = 0) {
    const fs::path arquivo =
        recursos_ / ("p" + std::to_string(paxina) + "c" + std::to_string(columna) + extension);
    // A file that exists is reused and not counted again, so the second book adds no media bytes.
    if (fs::exists(arquivo)) return arquivo.string();
    // Page 3, column 2 gives seed 194: 194 % 6 = 2, so a 640 × 480 picture; 194 % 7 = 5, so a
    // 285,000-byte sound.
    const auto semente = static_cast<std::uint32_t>(paxina * 64 + columna);
    if (extension == ".jpg" || extension == ".png") {
      // Pictures of a page are screen-sized; a few are larger photographs.
      const int escala = semente % 6 == 0 ? 2 : 1;
      // Sizes passed in win; zero means the page default.
      bytes_ += xerarimaxe(arquivo, ancho ? ancho : 640 * escala, alto ? alto : 480 * escala,
                           semente);
    } else if (extension == ".mp3" || extension == ".ogg") {
      bytes_ += xerarson(arquivo, 160000 + semente % 7 * 25000, semente);
    } else {
      const std::string texto = "<html><body><p>" + frase(paxina, columna) + "</p></body></html>\n";
      std::ofstream(arquivo, std::ios::binary) << texto;
      bytes_ += texto.size();
    }
    return arquivo.string();
  }

  std::uintmax_t bytes() const { return bytes_; }
  const fs::path& recursos() const { return recursos_; }

 private:
  fs::path recursos_;
  std::uintmax_t bytes_ = 0;
};

Libro modelo() {
  Libro libro;
  tovaru::inicializar(libro, tovaru::Cartafoles{});
  const auto dump = tovaru::lerarquivo(fs::path(TOVARU_BENCH_FIXTURES) / "bookfile" / "tipos51.dump");
  // The book is initialised first; the dump then fills it.
  if (!dump) throw std::runtime_error("the 51-type fixture cannot be read");
  tovaru::cargarvolcado(*dump, libro);
  return libro;
}

// The settings' pictures are those the settings tab shows at start-up: a
// 12-megapixel background among them.
void configurar(tovaru::Config& c, Xerador& x) {
  // Page 0 names these files, so they never collide with the pages' files, which start at page 1.
  c.logo = x.medio(".png", 0, 1, 1600, 1000);
  c.imaxefondo = x.medio(".jpg", 0, 2, 4000, 3000);
  c.imbarra = x.medio(".png", 0, 3, 2400, 300);
  c.aspectosup = x.medio(".png", 0, 4, 1200, 160);
  c.aspectoinf = x.medio(".png", 0, 5, 1200, 160);
  c.sonido = x.medio(".mp3", 0, 6);
  c.sonben = x.medio(".mp3", 0, 7);
  c.sonmal = x.medio(".mp3", 0, 8);
  c.axuda = x.medio(".htm", 0, 9);
  c.adxuntos = {x.medio(".htm", 0, 10)};
  c.txtdirrec = x.recursos().string();
  c.txttitulo = "O sistema solar e os seus planetas";
  c.txtsub = "Ciencias da natureza, 4º de primaria";
}

// The book of 99 pages; the texts the fixture's pages use, some
// bytestotais bytes of them in all.
Libro librorealista(Xerador& x, std::size_t bytestotais) {
  const Libro orixe = modelo();
  int textos = 0;
  // Texts are counted on the pages as they will be after repetition, so bytestotais is shared out
  // among all of them.
  for (int i = 1; i <= tovaru::kMaxPaxinas; ++i)
    for (int t = 1; t <= tovaru::kTextos; ++t)
      textos += !orixe.textospax[(i - 1) % orixe.numpaxinas + 1][t].empty();
  const std::size_t bytestexto = bytestotais / static_cast<std::size_t>(textos);
  Libro libro = orixe;
  configurar(libro.config, x);
  libro.numpaxinas = tovaru::kMaxPaxinas;
  for (int i = 1; i <= tovaru::kMaxPaxinas; ++i) {
    // Pages cycle through the fixture's: with 3 pages, page 5 takes page (5 - 1) % 3 + 1 = 2.
    const int fonte = (i - 1) % orixe.numpaxinas + 1;
    for (int c = 0; c < tovaru::kColumnas; ++c)
      libro.paxinas[i][c] = x.valor(orixe.paxinas[fonte][c], i, c);
    for (int t = 1; t <= tovaru::kTextos; ++t)
      if (!orixe.textospax[fonte][t].empty())
        libro.textospax[i][t] = textorico(i, t, bytestexto);
  }
  return libro;
}

}  // namespace

LibrosXerados xerarlibros(const fs::path& cartafol) {
  Xerador x(cartafol);
  LibrosXerados libros{cartafol / "realista.qobe", cartafol / "texto.qobe", 0};
  // Same generator for both books: the text book gets the same pictures and sounds, with far more
  // text.
  Libro realista = librorealista(x, 40'000);
  Libro texto = librorealista(x, 10'000'000);
  if (!tovaru::gardalocal(realista, libros.realista.string()) ||
      !tovaru::gardalocal(texto, libros.texto.string()))
    throw std::runtime_error("the generated books cannot be saved in " + cartafol.string());
  // Counts each media file once, though both books use them.
  libros.medios = x.bytes();
  return libros;
}

}  // namespace bench
