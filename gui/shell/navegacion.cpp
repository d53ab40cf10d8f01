// Moving through the book: next, previous, first, last, jump, the pages
// button, inserting from the palette, delete, clone and the page order.
// Every move selects tab 2 first, which stores the open page, then the tab
// of the target page's type, which loads it.
#include <QComboBox>
#include <QLabel>
#include <QToolBar>
#include <climits>

#include "book/catalogo.h"
#include "languages/idiomas.h"
#include "platform/pestanas.h"
#include "shell/lista_orde.h"
#include "shell/operacions_paxinas.h"
#include "shell/xanela_principal.h"
#include "text/numeros.h"

namespace {
constexpr int kTipoMaximo = tovaru::kNumTipos;

// The type stored in a page's column 0. A number above 51 is rewritten "51",
// as it always was; anything that is not a number an int holds gives 0.
int tipoDaPaxina(tovaru::paxina& fila) {
  std::string& columna = fila[tovaru::col::tipo];
  if (tovaru::enteiroEntre(columna, kTipoMaximo + 1, INT_MAX))
    columna = std::to_string(kTipoMaximo);
  return tovaru::tipodecolumna(columna);
}
}  // namespace

void XanelaPrincipal::amosarTipo(int tipo) {
  if (const tovaru::TipoPaxina* t = tovaru::tipopaxina(tipo)) tipaxinas_->seleccionar(t->tab);
}

void XanelaPrincipal::abrirPaxinaActual(SenTipo sen_tipo) {
  const int tipo = libro_.paxactual >= 1 ? tipoDaPaxina(libro_.paxinas[libro_.paxactual]) : 0;
  if (tipo != 0)
    amosarTipo(tipo);
  else if (sen_tipo == SenTipo::Escoller)
    tipaxinas_->seleccionar(kEscoller);
}

void XanelaPrincipal::seleccionarListaPaxinas() {
  numpaxinap_->setCurrentIndex(libro_.paxactual - 1);
}

void XanelaPrincipal::encherListaPaxinas() {
  numpaxinap_->clear();
  for (int i = 1; i <= libro_.numpaxinas; ++i) numpaxinap_->addItem(QString::number(i));
  seleccionarListaPaxinas();
}

void XanelaPrincipal::irAPaxina(int n) {
  tipaxinas_->seleccionar(kPasar);
  libro_.paxactual = n;
  seleccionarListaPaxinas();
  abrirPaxinaActual(SenTipo::QuedaPasar);
}

void XanelaPrincipal::SpeedButton10Click() {
  if (libro_.numpaxinas <= 0 || libro_.paxactual >= libro_.numpaxinas ||
      libro_.paxactual >= tovaru::kFilaReserva)
    return;
  irAPaxina(libro_.paxactual + 1);
}

void XanelaPrincipal::SpeedButton9Click() {
  if (libro_.paxactual > 1) irAPaxina(libro_.paxactual - 1);
}

void XanelaPrincipal::SpeedButton12Click() {
  if (libro_.paxactual > 0 && libro_.paxactual < tovaru::kFilaReserva) irAPaxina(libro_.numpaxinas);
}

void XanelaPrincipal::SpeedButton8Click() {
  if (libro_.paxactual > 1) irAPaxina(1);
}

void XanelaPrincipal::saltaapaxina(int n) {
  if (n == libro_.paxactual || libro_.numpaxinas < 1) return;
  irAPaxina(std::max(std::min(n, libro_.numpaxinas), 1));
}

void XanelaPrincipal::bpaxinasClick() {
  mostrarRecursos(true);
  if (libro_.paxactual <= 0) return tipaxinas_->seleccionar(kEscoller);
  seleccionarListaPaxinas();
  if (tipoDaPaxina(libro_.paxinas[libro_.paxactual]) == 0)
    return tipaxinas_->seleccionar(kEscoller);
  panelsonavega_->show();
  tipaxinas_->seleccionar(kPasar);
  abrirPaxinaActual(SenTipo::Escoller);
}

void XanelaPrincipal::avisoLibroCheo() {
  dialogos_->aviso(mensaxe(tovaru::Mensaxe::libroCheo));
}

void XanelaPrincipal::SpeedButton11Click() {
  // A full book takes no page: the palette would offer one for nothing.
  if (libro_.numpaxinas >= tovaru::kMaxPaxinas)
    avisoLibroCheo();
  else
    tipaxinas_->seleccionar(kEscoller);
}

void XanelaPrincipal::iniciatipo(int indice) {
  const int tipo = indice + 1;
  if (!tovaru::tipopaxina(tipo)) return;
  if (!tovaru::paxinanova(libro_, 1)) {
    avisoLibroCheo();
    return;
  }
  numpaxinap_->addItem(QString::number(libro_.numpaxinas));
  tovaru::paxina& fila = libro_.paxinas[libro_.paxactual];
  fila[tovaru::col::tipo] = std::to_string(tipo);
  if (tipo == tovaru::numero(tovaru::Tipo::parellas2)) fila[tovaru::col::modo] = "1";
  amosarTipo(tipo);
}

void XanelaPrincipal::SpeedButton7Click() {
  if (libro_.paxactual <= 0) return;
  const QString pregunta =
      texto(tovaru::texto::sborrarpaxina) + QString::number(libro_.paxactual) + "?";
  if (!dialogos_->aceptarCancelar(pregunta)) return;
  tovaru::borrarpaxina(libro_);
  seleccionarListaPaxinas();
  numpaxinap_->removeItem(numpaxinap_->count() - 1);
  // The editor's controls hold the deleted page: nothing may store them.
  libro_.tipoactual = 0;
  carga_->esquecerEditor();
  tipaxinas_->seleccionar(kPasar);
  if (libro_.paxactual > 0)
    abrirPaxinaActual(SenTipo::QuedaPasar);
  else
    SpeedButton11Click();
}

void XanelaPrincipal::btclonaClick() {
  const int orixinal = libro_.paxactual;
  tipaxinas_->seleccionar(kPasar);
  if (orixinal < 1) return;
  if (!tovaru::paxinanova(libro_, 1)) {
    avisoLibroCheo();
    return;
  }
  numpaxinap_->addItem(QString::number(libro_.numpaxinas));
  tovaru::copiarpaxina(libro_, orixinal, libro_.paxactual);
  abrirPaxinaActual(SenTipo::QuedaPasar);
}

void XanelaPrincipal::SpeedButton167Click() {
  ListBox1_->clear();
  tipaxinas_->seleccionar(kCambiarorde);
  for (int i = 1; i <= libro_.numpaxinas; ++i)
    ListBox1_->addItem(QString::fromStdString(tovaru::entradaorde(libro_, i)));
  titular_->setText(texto(tovaru::texto::spaxinas));
  vercomunes(0);
  panelsonavega_->hide();
}

void XanelaPrincipal::SpeedButton168Click() {
  if (libro_.numpaxinas > 1) {
    std::vector<int> orixes;
    for (int fila = 0; fila < ListBox1_->count(); ++fila)
      orixes.push_back(tovaru::orixedaentrada(ListBox1_->item(fila)->text().toStdString()));
    tovaru::aplicarorde(libro_, orixes);
    // paxactual keeps its number while its row changed: the last editor's
    // controls no longer hold the page of that number.
    carga_->esquecerEditor();
  }
  SpeedButton167Click();
}
