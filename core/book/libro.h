// The book being edited: the page table, the page texts beside it, the page
// counters and the book settings. Everything is text, as the book file is:
// numbers are decimal strings, flags "1"/"0", colours six hex digits RRGGBB.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "languages/mensaxes.h"

namespace tovaru {

constexpr int kColumnas = 42;      // columns 0..41 of a page row
constexpr int kFilas = 105;        // rows 1..105 of the page table
constexpr int kMaxPaxinas = 99;    // pages a book may hold
constexpr int kFilaReserva = 100;  // the spare row that deleting moves up
constexpr int kTextos = 6;         // rich texts 1..6 per page
constexpr int kLigasMenu = 14;     // book menu links 0..13

// Columns that mean the same in every page type.
namespace col {
constexpr int tipo = 0;
constexpr int imaxe = 14;
constexpr int modo = 26;
constexpr int nonpasar = 31;
constexpr int atras = 32;
constexpr int imaxealt = 33;
constexpr int pe = 34;
constexpr int cabeceira = 35;
constexpr int son = 36;
constexpr int sonauto = 37;
constexpr int mais = 38;
constexpr int maisir = 39;
constexpr int crt = 40;
constexpr int icrt = 41;

// Columns that several page types name alike; each type's editor and book
// lines say which of them it uses.
constexpr int imfondo = 6;      // background picture
constexpr int forma = 8;        // layout, clock face, operation ...
constexpr int fondocaixa1 = 9;  // background picture of box 1
constexpr int fondocaixa2 = 10; // background picture of box 2
constexpr int cfondo = 18;      // background colour
constexpr int valor = 18;       // a number: squares, total, text size ...
constexpr int ctexto = 19;      // text colour
constexpr int chtml = 21;       // the texts are HTML
constexpr int tempo = 28;       // time in seconds
constexpr int imaxeposx = 28;   // picture position
constexpr int imaxeposy = 29;
constexpr int ctapa = 29;       // cover colour
}  // namespace col

// One page row: 42 text columns; empty means "not set".
using paxina = std::array<std::string, kColumnas>;

// The book settings. Members the window keeps in a control of the book
// settings tab or the export tab are plain fields named after that control,
// so the writers, the reader and publishing work without a window; the tabs
// bind to them. Media members are full paths.
struct Config {
  std::string txtag;                   // config.tag
  std::string txtdirrec;               // config.recursos
  std::string txtlicencia;             // config.licencia (export tab)
  std::vector<std::string> adxuntos;   // config.adxuntos (export tab list)
  std::string tipolibro;               // config.modo
  std::string corfondo = "ffffff";     // config.corfondo
  std::string corbanda = "ffffff";     // config.corbanda, written when chbanda
  bool chbanda = false;
  std::string cornavega = "ffffff";    // config.cornavega, written when chbarra
  bool chbarra = false;
  std::string cormensaxes = "000000";  // config.cormensaxes
  std::string cortexto = "000000";     // config.cortexto
  std::string txttitulo;               // config.titulo
  std::string txtsub;                  // config.subtitulo
  std::string txtautor;                // config.autor
  std::string txtiden;                 // config.iden
  std::string logo;                    // config.logo (path)
  std::string saltologo;               // config.lnklogo
  std::string imaxefondo;              // config.imaxefondo (path)
  std::string fondox = "0";            // config.imaxefondoposx
  std::string fondoy = "0";            // config.imaxefondoposy
  std::string trpf = "100";            // config.imaxefondotrans (opacity %)
  std::string imbarra;                 // config.imbarra (path)
  std::string aspectosup;              // config.aspectosup (path, edit skin1)
  std::string aspectoinf;              // config.aspectoinf (path, edit skin2)
  bool chskin1 = false;                // no skin written when no skin1 is set
  bool chskin2 = false;                // the second built-in skin when no skin1 is set
  std::string axuda;                   // config.axuda (path or web address)
  std::string txtaxuda;                // edit axuda: the help file's name or web address;
                                       // config.axuda is written only while it holds text
  bool pel = false;                    // config.pel
  bool binfor = false;                 // config.informe
  bool bson = false;                   // config.botonson
  bool bmaxi = false;                  // config.maximizar
  bool desordenpax = false;            // config.desordenar
  std::string sonido;                  // config.sonido (path)
  std::string sonvol = "100";          // config.sonidonivel
  bool chkrepiteson = false;           // config.sonidomodo
  std::string txtben;                  // config.correcto
  bool chkben = true;                  // config.correctomodo
  std::string sonben;                  // config.sonben (path)
  std::string txtmal;                  // config.incorrecto
  bool chkmal = true;                  // config.incorrectomodo
  std::string sonmal;                  // config.sonmal (path)
  std::string txcaracter;              // config.caracteres
  bool chhorizontal = false;           // config.modomenu
  bool chdereita = false;              // config.modomenu
  std::array<std::string, kLigasMenu> txmenu;  // config.liga: caption
  std::array<std::string, kLigasMenu> txliga;  // config.liga: target
  std::string txtenlacefinal;          // config.final
};

// The export tab's options that the book reset touches and publishing reads.
struct Exporta {
  std::string nalmacen;   // resource folder name in the publication
  std::string donde;      // destination folder
  std::string nlibro;     // published book file name
  std::string txtempa;    // ZIP archive name
  std::string txthtml;    // HTML5 page name
  std::string edlomes;    // SCORM metadata file
  bool sihtml = true;     // write the HTML5 version
  bool empa = false;      // make a ZIP archive
  bool chkencoded = false;  // write the encoded envelope
  std::string dirax;      // folder of the attachments
  std::string txdimx = "100%";  // width of the Flash object
  std::string txdimy = "100%";  // height of the Flash object
  std::string txplant;    // template file of the Flash and HTML5 pages
  bool chkflash = false;  // write the Flash page and the player
  bool chscorm = false;   // add the SCORM files to the archive
};

// State of the book-file reader between calls (reset by inicializar).
struct Lectura {
  int cargacompleta = 1;  // 1 whole book, 0 page import
  int paxdesde = 0;       // first ordinal of the paxina elements taken
  int paxata = 0;         // last ordinal of the paxina elements taken
  int paxdestino = 0;     // row of the last page read
  std::string erroarquivo;  // text of the last failed read
  // Why the file of the last failed read could not be taken, for the window
  // to word in the teacher's language; none when the book is not correct.
  std::optional<Mensaxe> motivoerro;
  // The system's reason behind motivoerro, when it gave one: its message's
  // datum after the file's name.
  std::error_code motivosistema;
  int paxinasfora = 0;       // pages of the last whole book read that the table had no room for
  std::string nomerecursos;  // resource folder of the last opened book, when a bare name
};

struct Libro {
  // Rows are numbered 1..105 and texts 1..6, as everywhere in the program;
  // index 0 of each is never used.
  std::array<paxina, kFilas + 1> paxinas{};
  std::array<std::array<std::string, kTextos + 1>, kFilas + 1> textospax{};
  int numpaxinas = 1;  // start-up value; a new or opened book starts at 0
  int paxactual = 0;   // page open in the editor, 0 = none
  int tipoactual = 0;  // type whose editor is shown, 0 = none
  int idioma = 0;      // player language 0..7 of the interface language
  std::string txtlibro;  // the book's name
  Config config;
  Exporta exporta;
  Lectura lectura;
};

// Folders the program works with; native paths.
struct Cartafoles {
  std::string dirprograma;    // program data folder (templates, lingua.lng)
  std::string dirlibro;       // folder of the current book
  std::string arquivolibro;   // the book's own file: opened from or last saved to
  std::string dirrecursos;    // resource folder in use
  std::string dirtemporal;    // private temporary folder of this run
  std::string dirdestinorec;  // where publishing copies the resources
};

}  // namespace tovaru
