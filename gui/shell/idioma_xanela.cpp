// Switching the interface language from the title bar's menu or the start
// page's list, and putting the new captions on the window.
#include <QComboBox>

#include "languages/idiomas.h"
#include "platform/pestanas.h"
#include "shell/paleta.h"
#include "shell/textos_xanela.h"
#include "shell/xanela_principal.h"

void XanelaPrincipal::gardaridioma(int indiceidioma) {
  idiomas_->gardaridioma(indiceidioma);
}

void XanelaPrincipal::cambiartextos() {
  // A language outside the list (a caption file) leaves the selection.
  const int indice = idiomas_->indiceidioma();
  const bool daLista = indice >= 0 && indice < comboidiomas_->count();
  if (daLista) comboidiomas_->setCurrentIndex(indice);
  traducionqt_.poner(daLista ? tovaru::codigosidioma[static_cast<size_t>(indice)] : "");
  paleta_->crearpaneltipos();
  ponerTextosXanela(
      this, *tipaxinas_, [this](int n) { return texto(n); },
      [this](tovaru::Mensaxe m) { return mensaxe(m); });
}
