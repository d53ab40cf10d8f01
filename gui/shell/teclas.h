// The keys of the main window: which command a key starts, given whether
// the navigation panel is set visible and whether a text has the focus.
// The shift state plays no part.
#pragma once

class QWidget;

namespace teclas {

enum class Comando {
  Nada,
  Seguinte,     // next page
  Anterior,     // previous page
  Ultima,       // last page
  Primeira,     // first page
  Axuda,        // help
  NovoLibro,    // new book
  Abrir,        // open a book
  Gardar,       // save with the file dialog
  Exportar,     // export tab
  Propiedades,  // book settings
  Paxinas,      // pages
  NovaPaxina,   // new page (the chooser)
  Clonar,       // clone the page
  Borrar,       // delete the page
  Ordenar,      // page order
};

// tecla is a Qt::Key value. notexto: a text control has the focus (see
// editaTexto); the keys that move through a text are then the text's
// alone, since the typing after them would otherwise land in another page.
Comando comandoDaTecla(int tecla, bool panelsonavega, bool notexto);

// Whether control is one whose text the keys move through: a one-line
// edit, a memo, a rich text, a spin box or a list one types into, read-only
// or not.
bool editaTexto(const QWidget* control);

// After a command that a key started outside a text. Hiding the old page's
// editor hands the focus on, maybe to a text of the page shown, which would
// keep the next page key: the focus then goes back to antes when it is
// shown, else to paxina, the tab shown, which takes no text.
void focoForaDoTexto(QWidget* antes, QWidget* paxina);

}  // namespace teclas
