// The keys of the main window: which command a key starts, given whether
// the navigation panel is set visible. The shift state plays no part.
#pragma once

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

// tecla is a Qt::Key value.
Comando comandoDaTecla(int tecla, bool panelsonavega);

}  // namespace teclas
