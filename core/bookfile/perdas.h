// What a book file would leave out of the teacher's work. Every page is
// written as a writer writes it, read back as the reader reads it, and both
// are shown through the page's editor as its controls would show them:
// whatever the teacher typed, dropped or chose that does not come back is
// lost. A value the file keeps in another form (a flag folded into a mode)
// shows the same and is no loss; nor is what a load writes by itself. The
// window asks before it writes such a file.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "book/libro.h"
#include "bookfile/escritura.h"
#include "bookfile/volta_paxina.h"
#include "languages/lendas_xanela.h"

namespace tovaru {

// What is lost: a text (an edit, a memo, a page text), a picture, a sound,
// or a choice (a tick, an option, a colour, a place).
enum class Contido { texto, imaxe, son, escolla };

// One thing lost, and the caption of the control the window shows it in,
// when that control has one.
struct Perdido {
  Contido contido;
  std::optional<Lenda> lenda;

  bool operator==(const Perdido&) const = default;
};

struct Perda {
  int paxina = 0;  // the page's number in the book, from 1
  int item = 0;    // the item's number on its page, from 1; 0 for the page's own fields
  // What it loses, each once, in the order of the editor's controls.
  std::vector<Perdido> perdidos;

  bool operator==(const Perda&) const = default;
};

struct PerdasLibro {
  std::vector<Perda> perdas;  // by page, then item, the page's own first
  // The pages that lose anything, as a reading of the file gives them.
  std::map<int, PaxinaLida> paxinas;
};

// What a book file of form forma would lose of the book.
PerdasLibro perdaslibro(const Libro& libro, FormaLibro forma);

// The caption a field every page has, of column columna, is named by: that
// of the control beside the editor that shows it, when it shows one.
std::optional<Lenda> lendacomun(int columna);

// Puts the pages that lose anything into the book as the file holds them.
void tomarpaxinas(Libro& libro, const PerdasLibro& perdas);

// One line a thing lost, in language idioma: by the caption of its control
// ("Page 2, item 3: Caption"), else by its kind ("Page 2, item 3: text").
std::vector<std::string> linasperdas(int idioma, const std::vector<Perda>& perdas);

// The question pregunta (perdasGardar, perdasPublicar) on the losses, not
// empty, in language idioma: the lines, and the first page that loses.
std::string preguntaperdas(int idioma, Mensaxe pregunta, const std::vector<Perda>& perdas);

}  // namespace tovaru
