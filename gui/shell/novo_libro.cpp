// New book: the question when a page is open, the reset of the book, and
// the window made ready for the new book's settings.
#include <QToolButton>

#include "languages/idiomas.h"
#include "platform/pestanas.h"
#include "shell/xanela_principal.h"

void XanelaPrincipal::SpeedButton135Click() {
  if (libro_.paxactual > 0 && !dialogos_->siNon(texto(tovaru::texto::sborrartodas))) return;
  libro_.lectura.cargacompleta = 1;
  libro_.tipoactual = 0;
  carga_->esquecerEditor();
  tovaru::inicializar(libro_, cartafoles_, vista());
  tovaru::inizrtf(libro_);
  panelsonavega_->hide();
  mostrarRecursos(true);
  habilitarLibro();
  emit ponrecursos();
  amosarIdentif();
}

void XanelaPrincipal::habilitarLibro() {
  for (QToolButton* b : {bgardar_, btinserir_, bgardarcomo_, bconf_, bpaxinas_})
    b->setEnabled(true);
}

void XanelaPrincipal::amosarIdentif() {
  if (tipaxinas_->seleccionada() == kIdentif) tipaxinas_->seleccionar(kPasar);
  tipaxinas_->seleccionar(kIdentif);
}
