// One row of a page-type editor's description: a control (named as on the
// window), what it shows of the page and how, in both directions. A page
// editor is mostly such a table; what is real behaviour goes into hooks
// (Gancho) that run in the table's order.
#pragma once

#include <climits>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "book/libro.h"

namespace tovaru::editores {

// What the controls of one editor hold, by control name, as text: edits and
// memos their text, check and radio buttons "1"/"0", colour panels RRGGBB,
// positions and sizes (name + ".Left", ".Top", ".Width", ".Height") a
// decimal. The window and the tests keep one per editor: what a load does
// not touch keeps what the previous page left, as the controls do.
using Estado = std::map<std::string, std::string>;

enum class Clase {
  texto,     // edit, labelled edit or memo: column or page text as it is
  nome,      // edit showing only the file name of a column; never stored
  visor,     // HTML viewer of a page text; gives back exactly what it loaded
  marca,     // check box
  radio,     // group of radio buttons, each standing for a value
  lista,     // drop-down list selecting the item equal to the column
  cor,       // colour panel
  posicion,  // Left, Top, Width or Height of a control
  imaxe,     // picture slot: written by its drop and clear handlers only
  son,       // sound slot: written by its handlers only
  rotulo,    // a label or box that shows a caption; holds nothing
  gancho,    // a step of real behaviour
};

enum class Eixo { Left, Top, Width, Height };

// Where a colour panel's empty column takes its colour from on load.
enum class CorInicial {
  ningunha,    // the column is shown as it is (an empty one as the default)
  actual,      // the colour the panel shows at that moment
  fondoLibro,  // the book's background colour (book settings)
  textoLibro,  // the book's text colour
};

struct Contexto;

struct Campo {
  Clase clase = Clase::texto;
  std::string control;  // object name; radio: the group's name, may be empty
  int columna = -1;     // page column, or -1
  int texto = 0;        // page text 1..6 instead of a column, or 0
  // The value a load shows for an empty column, and for a number or colour
  // it cannot read: a load never stops halfway.
  std::string defecto;
  bool gardase = true;  // false: shown on load, never stored
  // The window never shows it: the page keeps what a book file brings.
  bool oculto = false;
  int lonxitudeMaxima = 0;  // typing limit of an edit; 0 none
  bool multilina = false;   // texto: a memo rather than an edit
  // texto: the column holds a whole number, as the type's column table
  // says (columnadenumero), so the author can type or paste only digits
  // into the edit.
  bool cifras = false;
  // texto: the character at which the editor or the book file parts the
  // column or page text this field is kept in, which the field therefore
  // cannot hold: the author can type or paste none. '\0' for none.
  char separador = '\0';
  // texto: the edit holds a whole number that the editor works with; one
  // outside [minimo, maximo] below (what the edit can hold) loads as the
  // nearer end. Any other text loads as it is.
  bool numero = false;
  // Loaded only when this holds for the page (escoller's pictures).
  std::function<bool(const paxina&)> condicion;

  // marca: ticked when the column equals (or, with marcadaSeIgual false,
  // differs from) clave; stores siMarcada or siNon.
  std::string clave = "1";
  bool marcadaSeIgual = true;
  std::string siMarcada = "1";
  std::string siNon = "0";

  // radio: (button name, value) in store order. With enteiro set, the
  // column is read as an integer (an unreadable one as *enteiro) and
  // compared with the values as integers. A value no button stands for
  // selects outro when it is set, else keeps the button selected before.
  std::vector<std::pair<std::string, std::string>> botons;
  bool porEnteiro = false;
  int enteiro = 0;
  std::string outro;

  // lista: the items in order.
  std::vector<std::string> elementos;

  // cor
  CorInicial corInicial = CorInicial::ningunha;
  int columnaPropia = -1;   // the initial colour is also taken when this column is not "1"
  std::string marcaPropia;  // store the empty text while this check box is unticked

  // posicion: the axis, a minimum below which the default is taken, and
  // whether an empty column is written with the default on load. A
  // position beyond +-kLimiteArea, more than a page area can show, loads as
  // the nearer end. minimo and maximo also bound a texto with numero.
  Eixo eixo = Eixo::Left;
  int minimo = INT_MIN;
  int maximo = INT_MAX;
  bool escribeDefecto = false;

  // rotulo: the numbered family (its name less the number) whose column
  // the label heads, or the one control it stands beside, when it names
  // one; a box: the family or control that lies in it, which its title
  // names; any other control with a caption: the control without one of
  // its own that it stands beside, and so names.
  std::string encabeza;

  // imaxe and son: the slot's name edit and clear button.
  std::string nomeControl;
  std::string borrar;

  // gancho: what it does on load and on store, and the columns it touches.
  std::function<void(Contexto&)> alCargar;
  std::function<void(Contexto&)> alGardar;
  std::vector<int> columnasGancho;
};

// What a hook sees: the book, the page row and texts, and the controls.
struct Contexto {
  Libro& libro;
  paxina& fila;
  std::array<std::string, kTextos + 1>& textos;
  Estado& estado;
};

// The key under which a control's position or size is kept in an Estado.
std::string chavePosicion(const std::string& control, Eixo eixo);

}  // namespace tovaru::editores
