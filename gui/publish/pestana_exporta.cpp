/*
 * Builds the publishing page at fixed positions and binds its edits and check boxes to the book's
 * export options. The kTextos and kMarcas tables drive this binding, and mostrar uses the same
 * tables to fill the widgets back from e(). The class also answers the publishing core:
 * tovaru::publicar receives *this and calls back preguntar, perdas, incluiralleos, avisar,
 * progreso and rematado while it runs. The exit and click slots pass a field through the core's
 * rule and write the result back. The Panel2 and pltempa frames cover option groups whose check
 * box is off.
 */
#include "publish/pestana_exporta.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QUrl>

#include "editors/colocar.h"
#include "editors/ranuras.h"
#include "editors/soltar.h"
#include "languages/textos_idioma.h"
#include "platform/dialogos.h"
#include "platform/edit_etiquetada.h"
#include "platform/poner_texto.h"
#include "publish/nomes_exporta.h"
#include "publish/publicar.h"

namespace {

namespace texto = tovaru::texto;

// Edits bound to an export option.
struct CampoTexto {
  const char* nome;
  // A pointer to a member of tovaru::Exporta, so one lambda per entry writes its own option.
  std::string tovaru::Exporta::*membro;
};

// Each name must match an object name given in crear or its helpers, because findChild looks the
// widget up by that name.
constexpr CampoTexto kTextos[] = {
    {"donde", &tovaru::Exporta::donde},     {"nalmacen", &tovaru::Exporta::nalmacen},
    {"nlibro", &tovaru::Exporta::nlibro},   {"txthtml", &tovaru::Exporta::txthtml},
    {"txdimx", &tovaru::Exporta::txdimx},   {"txdimy", &tovaru::Exporta::txdimy},
    {"txplant", &tovaru::Exporta::txplant}, {"txtempa", &tovaru::Exporta::txtempa},
    {"edlomes", &tovaru::Exporta::edlomes}, {"dirax", &tovaru::Exporta::dirax},
};

struct CampoMarca {
  const char* nome;
  bool tovaru::Exporta::*membro;
};

constexpr CampoMarca kMarcas[] = {
    {"sihtml", &tovaru::Exporta::sihtml},
    {"chkflash", &tovaru::Exporta::chkflash},
    {"empa", &tovaru::Exporta::empa},
    {"chscorm", &tovaru::Exporta::chscorm},
    {"chkencoded", &tovaru::Exporta::chkencoded},
};

// Labels are 16 pixels high; their text is not set here.
QLabel* etiqueta(QWidget* pai, const char* nome, int x, int y, int ancho = 300) {
  return colocar(new QLabel(pai), nome, x, y, ancho, 16);
}

}  // namespace

PestanaExporta::PestanaExporta(ContextoEditores contexto, tovaru::Cartafoles& cartafoles,
                               QWidget* paxina, QLabel* titular, AbrirCoPrograma abrir)
    : QObject(paxina),
      c_(contexto),
      cartafoles_(cartafoles),
      titular_(titular),
      abrir_(std::move(abrir)) {
  // Without an opener from the caller, folders and pages open through the desktop.
  if (!abrir_) abrir_ = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
  crear(paxina);
  // mostrar runs after crear because it fills widgets that crear makes.
  mostrar();
}

void PestanaExporta::crear(QWidget* paxina) {
  // Two columns fit the page area of the window at its default size: where
  // and what to publish on the left, attachments and licence on the right.
  paxina->setMinimumSize(720, 470);
  auto* Panel5 = colocar(new QFrame(paxina), "Panel5", 0, 0, 720, 470);
  etiqueta(Panel5, "Label31", 10, 8, 700);
  etiqueta(Panel5, "Label29", 10, 34, 440);
  donde = colocar(new QLineEdit(Panel5), "donde", 10, 52, 390, 22);
  auto* SpeedButton71 = botonPequeno(Panel5, "SpeedButton71", "…", 404, 52);
  auto* SpeedButton170 = botonPequeno(Panel5, "SpeedButton170", "↗", 428, 52);
  etiqueta(Panel5, "Label28", 10, 82, 210);
  nalmacen = colocar(new QLineEdit(Panel5), "nalmacen", 10, 100, 200, 22);
  etiqueta(Panel5, "Label30", 230, 82, 220);
  nlibro = colocar(new QLineEdit(Panel5), "nlibro", 230, 100, 200, 22);

  // These must run before the connections below: the loops find their widgets by name, and
  // txtlicencia is created in crearAdxuntos.
  crearOpcions(Panel5);
  crearAdxuntos(Panel5);

  progresoexporta = colocar(new QProgressBar(Panel5), "progresoexporta", 10, 390, 400, 20);
  progresoexporta->setRange(0, 100);
  // Hidden until tabExportarShow shows it at zero.
  progresoexporta->hide();
  // The tick stays hidden until rematado reports a correct run.
  imaxebenexporta = colocar(new QLabel("✔", Panel5), "imaxebenexporta", 420, 384, 32, 32);
  imaxebenexporta->hide();
  auto* SpeedButton83 = colocar(new QToolButton(Panel5), "SpeedButton83", 10, 425, 130, 30);
  SpeedButton83->setText("Publicar");
  SpeedButton164 = colocar(new QToolButton(Panel5), "SpeedButton164", 150, 425, 130, 30);
  SpeedButton164->setText("Vista previa");

  // Each keystroke writes into e(). mostrar's text setting fires this too, which writes back the
  // value it has just read.
  for (const auto& campo : kTextos) {
    auto* edit = Panel5->findChild<QLineEdit*>(campo.nome);
    const auto membro = campo.membro;
    connect(edit, &QLineEdit::textChanged, this,
            [this, membro](const QString& t) { e().*membro = t.toStdString(); });
  }
  for (const auto& campo : kMarcas) {
    auto* marca = Panel5->findChild<QCheckBox*>(campo.nome);
    const auto membro = campo.membro;
    connect(marca, &QCheckBox::toggled, this, [this, membro](bool si) { e().*membro = si; });
  }
  // The licence is kept in the book's config, not in the export options.
  connect(txtlicencia, &QLineEdit::textChanged, this,
          [this](const QString& t) { c_.libro.config.txtlicencia = t.toStdString(); });

  // Only the author's own typing proposes the HTML name: a book name set by
  // the program must not replace an HTML name the author chose.
  connect(nlibro, &QLineEdit::textEdited, this, [this](const QString& t) {
    // setText fires textChanged, so the proposed name also reaches e().txthtml.
    txthtml->setText(QString::fromStdString(tovaru::nlibroChange(t.toStdString())));
  });
  connect(nlibro, &QLineEdit::editingFinished, this, &PestanaExporta::nlibroExit);
  // Finishing either the book name or the licence runs the same core step.
  connect(txtlicencia, &QLineEdit::editingFinished, this, &PestanaExporta::nlibroExit);
  connect(txthtml, &QLineEdit::editingFinished, this, &PestanaExporta::txthtmlExit);
  connect(txtempa, &QLineEdit::editingFinished, this, &PestanaExporta::txtempaExit);
  connect(sihtml, &QCheckBox::clicked, this, &PestanaExporta::sihtmlClick);
  connect(empa, &QCheckBox::clicked, this, &PestanaExporta::empaClick);
  // Both the package box and the SCORM box use one slot; the cover follows only empa's state.
  connect(chscorm, &QCheckBox::clicked, this, &PestanaExporta::empaClick);
  connect(SpeedButton83, &QToolButton::clicked, this, &PestanaExporta::SpeedButton83Click);
  connect(SpeedButton164, &QToolButton::clicked, this, &PestanaExporta::SpeedButton164Click);
  // An empty result from the dialog, such as a cancel, leaves the field unchanged.
  connect(SpeedButton71, &QToolButton::clicked, this, [this] {
    const QString cartafol = c_.dialogos.escollerCartafol(c_.textos(texto::scartafoldestino));
    if (!cartafol.isEmpty()) donde->setText(cartafol);
  });
  connect(SpeedButton170, &QToolButton::clicked, this, [this] {
    const QDir cartafol(donde->text());
    // The empty field is tested first because a QDir on an empty path is the current folder. Only
    // an existing folder is opened.
    if (!donde->text().isEmpty() && cartafol.exists())
      abrir_(QUrl::fromLocalFile(cartafol.absolutePath()));
  });
}

void PestanaExporta::crearOpcions(QWidget* pai) {
  sihtml = colocar(new QCheckBox("HTML", pai), "sihtml", 10, 134, 80, 20);
  chkflash = colocar(new QCheckBox("FLASH", pai), "chkflash", 100, 134, 90, 20);
  txthtml = colocar(new QLineEdit(pai), "txthtml", 10, 180, 200, 22);
  etiqueta(pai, "Label61", 230, 162, 220);
  txdimx = colocar(new QLineEdit(pai), "txdimx", 230, 180, 60, 22);
  txdimy = colocar(new QLineEdit(pai), "txdimy", 300, 180, 60, 22);
  txplant = colocar(new EditEtiquetada(pai), "txplant", 10, 230, 350, 22);
  txplant->ponerEtiqueta("Plantilla");
  auto* botplant = botonPequeno(pai, "botplant", "…", 364, 230);
  // Covers the HTML options while no HTML is produced.
  Panel2 = colocar(new QFrame(pai), "Panel2", 5, 158, 450, 100);
  Panel2->setAutoFillBackground(true);
  // mostrar and sihtmlClick show this frame while the HTML box is off.
  Panel2->hide();

  empa = colocar(new QCheckBox("Empaquetar", pai), "empa", 10, 272, 200, 20);
  txtempa = colocar(new QLineEdit(pai), "txtempa", 10, 300, 200, 22);
  chscorm = colocar(new QCheckBox("SCORM 1.2", pai), "chscorm", 230, 301, 120, 20);
  edlomes = colocar(new EditEtiquetada(pai), "edlomes", 10, 346, 300, 22);
  edlomes->ponerEtiqueta("LOM");
  edlomes->setReadOnly(true);
  // The filter clears the read-only LOM field on any press, the only way to drop its file.
  edlomes->installEventFilter(this);
  auto* btlomes = botonPequeno(pai, "btlomes", "…", 314, 346);
  // Covers the package options while no package is made.
  pltempa = colocar(new QFrame(pai), "pltempa", 5, 294, 450, 80);
  // Not hidden here: mostrar sets it from e().empa.
  pltempa->setAutoFillBackground(true);

  connect(botplant, &QToolButton::clicked, this, [this] {
    const QString arquivo = c_.dialogos.abrirArquivo(QString());
    if (!arquivo.isEmpty()) txplant->setText(arquivo);
  });
  connect(btlomes, &QToolButton::clicked, this, [this] {
    const QString arquivo = c_.dialogos.abrirArquivo("xml (*.xml *.XML)");
    if (!arquivo.isEmpty()) edlomes->setText(arquivo);
  });
}

void PestanaExporta::crearAdxuntos(QWidget* pai) {
  etiqueta(pai, "lbadxuntos", 470, 34, 245);
  adxuntos = colocar(new QListWidget(pai), "adxuntos", 470, 52, 245, 200);
  adxuntos->setSelectionMode(QAbstractItemView::ExtendedSelection);
  auto* btadxuntosad = botonPequeno(pai, "btadxuntosad", "+", 470, 256);
  auto* btadxuntosbr = botonPequeno(pai, "btadxuntosbr", "−", 495, 256);
  etiqueta(pai, "labellicencia", 470, 290, 245);
  txtlicencia = colocar(new EditEtiquetada(pai), "txtlicencia", 470, 308, 245, 22);
  chkencoded = colocar(new QCheckBox("Encoded", pai), "chkencoded", 470, 340, 100, 20);
  chkencoded->hide();
  dirax = colocar(new EditEtiquetada(pai), "dirax", 470, 390, 245, 22);
  dirax->hide();

  // Rewrites the whole attachment list from the widget after each change, so the book keeps the
  // widget's order.
  auto gardarLista = [this] {
    auto& lista = c_.libro.config.adxuntos;
    lista.clear();
    for (int i = 0; i < adxuntos->count(); ++i)
      lista.push_back(adxuntos->item(i)->text().toStdString());
  };
  connect(btadxuntosad, &QToolButton::clicked, this, [this, gardarLista] {
    adxuntos->addItems(c_.dialogos.abrirArquivos("*.*"));
    gardarLista();
  });
  connect(btadxuntosbr, &QToolButton::clicked, this, [this, gardarLista] {
    // Goes backwards, so taking an item does not shift the indexes still to visit.
    for (int i = adxuntos->count() - 1; i >= 0; --i)
      if (adxuntos->item(i)->isSelected()) delete adxuntos->takeItem(i);
    gardarLista();
  });
  // The lambdas below hold a reference to this selection, so it must outlive the page.
  const auto& seleccion = c_.ranuras.seleccion();
  // A drop is accepted only while a resource is selected, and it adds that resource's name.
  aceptarSoltar(
      adxuntos->viewport(), [&seleccion] { return !seleccion.recursosel.empty(); },
      [this, &seleccion, gardarLista] {
        adxuntos->addItem(QString::fromStdString(seleccion.recursosel));
        gardarLista();
      });
}

void PestanaExporta::mostrar() {
  QWidget* panel = donde->parentWidget();
  for (const auto& campo : kTextos)
    ponerTexto(panel->findChild<QLineEdit*>(campo.nome), QString::fromStdString(e().*campo.membro));
  for (const auto& campo : kMarcas)
    panel->findChild<QCheckBox*>(campo.nome)->setChecked(e().*campo.membro);
  ponerTexto(txtlicencia, QString::fromStdString(c_.libro.config.txtlicencia));
  adxuntos->clear();
  for (const auto& adxunto : c_.libro.config.adxuntos)
    adxuntos->addItem(QString::fromStdString(adxunto));
  // The covers follow the stored options, because setChecked above emits toggled but not clicked.
  Panel2->setVisible(!e().sihtml);
  pltempa->setVisible(!e().empa);
}

void PestanaExporta::tabExportarShow(const std::string& nomerecursos) {
  // The core call comes first, so mostrar shows what it set.
  tovaru::tabExportarShow(c_.libro, nomerecursos, cartafoles_);
  mostrar();
  titular_->setText(c_.textos(texto::sexportar));
  SpeedButton164->setEnabled(e().sihtml);
  progresoexporta->setValue(0);
  // On each visit the bar shows at zero and any tick from an earlier run is hidden.
  progresoexporta->show();
  imaxebenexporta->hide();
}

void PestanaExporta::nlibroExit() {
  const std::string antes = c_.libro.txtlibro;
  tovaru::nlibroExit(c_.libro);
  nlibro->setText(QString::fromStdString(e().nlibro));
  // The signal is emitted only when the core changed the book's text name, compared with its value
  // before the call.
  if (c_.libro.txtlibro != antes) emit txtlibroCambiado();
}

void PestanaExporta::txthtmlExit() {
  tovaru::txthtmlExit(e());
  // Shows the name as the core's rule left it.
  txthtml->setText(QString::fromStdString(e().txthtml));
}

void PestanaExporta::txtempaExit() {
  tovaru::txtempaExit(e());
  txtempa->setText(QString::fromStdString(e().txtempa));
}

void PestanaExporta::sihtmlClick() {
  Panel2->setVisible(!sihtml->isChecked());
  // Preview needs the HTML page, so it follows the HTML box.
  SpeedButton164->setEnabled(sihtml->isChecked());
}

void PestanaExporta::empaClick() {
  // The core settles txtempa when packaging changes, and the field then shows that value.
  tovaru::empaClick(e());
  pltempa->setVisible(!empa->isChecked());
  txtempa->setText(QString::fromStdString(e().txtempa));
}

void PestanaExporta::SpeedButton83Click() {
  // Reset before each run; perdas sets it to a page when the author declines to go on.
  voltar_ = 0;
  const tovaru::ResumoPublicacion resumo = tovaru::publicar(c_.libro, cartafoles_, *this);
  // Nothing here sets it back to 0, so after one successful run the preview stays available for
  // later clicks.
  if (resumo.exportado) exportado_ = 1;
  // Refills the widgets from the options as the core left them.
  mostrar();
  // Once the publication has told how it ended, the page is shown.
  if (voltar_) emit voltarAPaxina(voltar_);
}

void PestanaExporta::SpeedButton164Click() {
  if (exportado_ == 0) {
    c_.dialogos.aviso(c_.textos(texto::snonexportado));
    return;
  }
  // The page is the HTML name inside the destination folder: donde "out" with txthtml "index.html"
  // gives out/index.html.
  const QString paxina = QDir(donde->text()).filePath(txthtml->text());
  // The empty name is tested first, since the path would then be the folder itself.
  if (!txthtml->text().isEmpty() && QFileInfo(paxina).isFile())
    abrir_(QUrl::fromLocalFile(QFileInfo(paxina).absoluteFilePath()));
  else
    c_.dialogos.aviso(c_.textos(texto::snonmostrar));
}

bool PestanaExporta::preguntar(tovaru::PreguntaPublicar pregunta) {
  // Any question other than crearDestino asks about the resources folder.
  return c_.dialogos.aceptarCancelar(c_.textos(pregunta == tovaru::PreguntaPublicar::crearDestino
                                                   ? texto::screardestino
                                                   : texto::screarrecursos));
}

bool PestanaExporta::perdas(const std::vector<tovaru::Perda>& perdas) {
  // Yes goes on publishing despite the losses.
  if (c_.dialogos.siNon(QString::fromStdString(
          tovaru::preguntaperdas(c_.mensaxes.idioma(), tovaru::Mensaxe::perdasPublicar, perdas))))
    return true;
  // No keeps the first loss's page, so SpeedButton83Click sends the author there once publishing
  // ends. front() needs perdas to hold at least one loss.
  voltar_ = perdas.front().paxina;
  return false;
}

QString PestanaExporta::conLista(tovaru::Mensaxe m, const std::vector<std::string>& lista) const {
  QStringList linas{c_.mensaxes(m)};
  // A message with two files gives three lines, each file indented by two spaces.
  for (const std::string& item : lista) linas << "  " + QString::fromStdString(item);
  return linas.join('\n');
}

bool PestanaExporta::incluiralleos(const std::vector<std::string>& arquivos) {
  // A risky choice: the safe answer, leaving them out, is the default.
  return c_.dialogos.siNon(conLista(tovaru::Mensaxe::incluirAlleos, arquivos));
}

void PestanaExporta::avisar(tovaru::AvisoPublicar aviso, const std::string& detalle,
                            std::error_code motivo) {
  using tovaru::AvisoPublicar;
  // detalle fills in the notice: a path for file failures, a name for name notices, or the whole
  // text for a template notice.
  const QString mais = QString::fromStdString(detalle);
  switch (aviso) {
    case AvisoPublicar::nomeLibro:
      c_.dialogos.aviso(c_.textos(texto::snomelibro));
      break;
    // The caption's words, then which folder and why.
    case AvisoPublicar::nonCreaDestino:
    case AvisoPublicar::nonCreaRecursos:
      c_.dialogos.aviso(
          falloArquivo(c_.textos(aviso == AvisoPublicar::nonCreaDestino ? texto::snoncreadestino
                                                                        : texto::snoncrearecursos),
                       mais, c_.mensaxes.motivo(motivo, tovaru::Acceso::escribir)));
      break;
    case AvisoPublicar::erroLibro:
      c_.dialogos.aviso(falloArquivo(c_.textos(texto::serrolibro), mais,
                                     c_.mensaxes.motivo(motivo, tovaru::Acceso::escribir)));
      break;
    case AvisoPublicar::plantilla:
      // The core's detail is the whole notice.
      c_.dialogos.aviso(mais);
      break;
    // The fixed text, then which page and why, as for the book file.
    case AvisoPublicar::erroHtml:
      c_.dialogos.aviso(falloArquivo(QString::fromUtf8(tovaru::kErroCrearHtml), mais,
                                     c_.mensaxes.motivo(motivo, tovaru::Acceso::escribir)));
      break;
    case AvisoPublicar::destinoArquivo:
      c_.dialogos.aviso(c_.mensaxes(tovaru::Mensaxe::destinoArquivo, {mais}));
      break;
    case AvisoPublicar::libroAberto:
      c_.dialogos.aviso(c_.mensaxes(tovaru::Mensaxe::libroAbertoDestino, {mais}));
      break;
    // A name as typed, its controls shown where they stand.
    case AvisoPublicar::nomeConCartafol:
    case AvisoPublicar::nomeConControl:
    case AvisoPublicar::nomeLongo:
    case AvisoPublicar::nomeOculto:
      // mensaxenome picks the message for the kind of name, and controisVisibles keeps a name that
      // holds line breaks on one line.
      c_.dialogos.aviso(c_.mensaxes(tovaru::mensaxenome(aviso), {controisVisibles(mais)}));
      break;
  }
}

void PestanaExporta::progreso(int posicion) {
  // A negative position hides the bar and leaves its value as it was.
  progresoexporta->setVisible(posicion >= 0);
  if (posicion >= 0) progresoexporta->setValue(posicion);
}

void PestanaExporta::rematado(const tovaru::ResumoPublicacion& resumo) {
  // Cancelled, the tab shows its own title again: nothing ended well or badly.
  titular_->setText(c_.textos(resumo.cancelado  ? texto::sexportar
                              : resumo.correcto ? texto::sfinalizada
                                                : texto::serrolibro));
  progresoexporta->hide();
  // The tick shows only after a correct run.
  imaxebenexporta->setVisible(resumo.correcto);
  using tovaru::Mensaxe;
  QStringList notas;
  if (resumo.flashsenxogador) notas << c_.mensaxes(Mensaxe::senReprodutorFlash);
  if (!resumo.alleos.empty()) notas << conLista(Mensaxe::publicadosAlleos, resumo.alleos);
  if (!resumo.faltan.empty()) notas << conLista(Mensaxe::faltanArquivos, resumo.faltan);
  if (!resumo.adxuntosfora.empty()) notas << conLista(Mensaxe::adxuntosFora, resumo.adxuntosfora);
  // What failed and has not had a notice of its own.
  std::vector<std::string> fallos;
  for (const tovaru::FalloPublicacion& fallo : resumo.fallos)
    if (!fallo.avisado) fallos.push_back(fallo.texto(c_.mensaxes.idioma()));
  if (!fallos.empty()) notas << conLista(Mensaxe::fallosPublicacion, fallos);
  // All the notes go in one notice, block after block; with no notes, no dialog opens.
  if (!notas.isEmpty()) c_.dialogos.aviso(notas.join('\n'));
}

bool PestanaExporta::eventFilter(QObject* obxecto, QEvent* evento) {
  // The base filter returns false, so the press still reaches the edit after it is cleared.
  if (obxecto == edlomes && evento->type() == QEvent::MouseButtonPress) edlomes->clear();
  return QObject::eventFilter(obxecto, evento);
}
