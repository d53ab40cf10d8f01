// Open and the import tab. They arrive with the book file's reader; until
// then the buttons do nothing.
#include "shell/xanela_principal.h"

void XanelaPrincipal::SpeedButton137Click() {}
void XanelaPrincipal::abrirLibro(const QString&) {}
bool XanelaPrincipal::cargar(const QString&) {
  return false;
}
void XanelaPrincipal::btinserirClick() {}
void XanelaPrincipal::SpeedButton200Click() {}
void XanelaPrincipal::paraengadir(const QString&) {}
void XanelaPrincipal::btinserirxaClick() {}
