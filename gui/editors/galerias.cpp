/*
 * Runs the resource browser: a button bar, four gallery frames stacked in one column, each a
 * header and a file list of one kind of resource, then an image preview and two sound buttons. At
 * most one gallery is open at a time, and the rest shrink to their headers. seleccion_ holds the
 * open kind and the full path of the chosen file, and the preview, delete, sound playback and
 * image adjuster request all read it. refresca reads the lists from the resource folder again
 * after each change to it, with signals blocked so refilling does not alter seleccion_.
 */
#include "editors/galerias.h"

#include <QFrame>
#include <QLabel>
#include <QMimeData>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

#include "editors/imaxe.h"
#include "editors/soltar.h"
#include "editors/son.h"
#include "languages/mensaxes.h"
#include "languages/textos_idioma.h"
#include "media/copiar_arquivo.h"
#include "media/galerias.h"
#include "platform/dialogos.h"
#include "platform/panel_boton.h"
#include "text/arquivos.h"

namespace {

struct NomesGaleria {
  const char* panel;
  const char* cabeceira;
  const char* lista;
};

// By kind 1..4.
constexpr std::array<NomesGaleria, 4> kNomes = {{
    {"pflimaxe", "ALIMAXES", "flimaxe"},
    {"pflsons", "ALSONS", "flsons"},
    {"pflanima", "ALANIMA", "flanima"},
    {"pfltextos", "ALTEXTOS", "fltextos"},
}};

// The import dialog's one entry, in the form the file dialog reads.
QString filtroDialogo() {
  // Turns a filter written as caption, bar and semicolon-separated patterns into the file dialog's
  // form, so "Media|*.png;*.wav" becomes "Media (*.png *.wav)".
  const QString filtro = QString::fromStdString(tovaru::filtro_importar());
  const int barra = filtro.indexOf('|');
  return filtro.left(barra) + " (" + filtro.mid(barra + 1).replace(';', ' ') + ")";
}

QToolButton* botonBarra(QWidget* pai, const char* nome, const char* texto) {
  auto* boton = new QToolButton(pai);
  boton->setObjectName(nome);
  boton->setText(texto);
  boton->setAutoRaise(true);
  return boton;
}

}  // namespace

ListaGaleria::ListaGaleria(QWidget* parent) : QListWidget(parent) {
  // One file at a time, dragged out only, as a copy.
  setSelectionMode(QAbstractItemView::SingleSelection);
  setDragEnabled(true);
  setDragDropMode(QAbstractItemView::DragOnly);
  setDefaultDropAction(Qt::CopyAction);
}

QMimeData* ListaGaleria::mimeData(const QList<QListWidgetItem*>& items) const {
  auto* datos = new QMimeData;
  // The drag carries just the first item's file name in UTF-8 under kMimeRecurso; no items give
  // empty data.
  datos->setData(kMimeRecurso, items.isEmpty() ? QByteArray() : items.first()->text().toUtf8());
  return datos;
}

Galerias::Galerias(tovaru::Config& config, tovaru::Cartafoles& cartafoles, Son& son,
                   Dialogos& dialogos, std::function<QString(int)> textos, Mensaxes mensaxes,
                   QWidget* parent)
    : QWidget(parent),
      config_(config),
      cartafoles_(cartafoles),
      son_(son),
      dialogos_(dialogos),
      textos_(std::move(textos)),
      mensaxes_(std::move(mensaxes)) {
  setObjectName("galerias");
  // crear must run first, since pregar needs the frames and the column layout it makes. Then every
  // gallery starts folded and neither preview shows.
  crear();
  for (int tipo = 1; tipo <= tovaru::kGalerias; ++tipo) pregar(tipo);
  amosarPrevia(0);
}

void Galerias::crear() {
  auto* columna = new QVBoxLayout(this);
  columna->setContentsMargins(0, 0, 0, 0);
  columna->setSpacing(1);

  precur_ = new QLabel("   Recursos", this);
  precur_->setObjectName("precur");
  precur_->setFixedHeight(19);
  columna->addWidget(precur_);
  auto* barra = new QHBoxLayout;
  barra->setSpacing(0);
  SpeedButton4_ = botonBarra(this, "SpeedButton4", "✕");
  SpeedButton3_ = botonBarra(this, "SpeedButton3", "⟳");
  SpeedButton2_ = botonBarra(this, "SpeedButton2", "◩");
  btraer_ = botonBarra(this, "btraer", "+");
  for (auto* boton : {SpeedButton4_, SpeedButton3_, SpeedButton2_, btraer_})
    barra->addWidget(boton);
  barra->addStretch();
  columna->addLayout(barra);

  for (int tipo = 1; tipo <= tovaru::kGalerias; ++tipo) {
    Galeria& g = galeria(tipo);
    const auto& nomes = kNomes[static_cast<size_t>(tipo - 1)];
    g.panel = new QFrame(this);
    g.panel->setObjectName(nomes.panel);
    auto* disposicion = new QVBoxLayout(g.panel);
    disposicion->setContentsMargins(0, 0, 0, 0);
    disposicion->setSpacing(0);
    g.cabeceira = new PanelBoton(g.panel);
    g.cabeceira->setObjectName(nomes.cabeceira);
    // A folded gallery is exactly its header's height, kAltopechado.
    g.cabeceira->setFixedHeight(kAltopechado);
    g.cabeceira->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    g.cabeceira->setColornormal(QColor(0x00, 0xF2, 0xFF));
    g.cabeceira->setColoractivo(QColor(0x84, 0xE1, 0xFD));
    g.lista = new ListaGaleria(g.panel);
    g.lista->setObjectName(nomes.lista);
    disposicion->addWidget(g.cabeceira);
    disposicion->addWidget(g.lista);
    columna->addWidget(g.panel);
    connect(g.cabeceira, &PanelBoton::premido, this, [this, tipo] { ALIMAXESClick(tipo); });
    // Both signals call seleccionar, so pressing an item that stays selected, which emits no
    // selection change, still updates seleccion_.
    connect(g.lista, &QListWidget::itemSelectionChanged, this, [this, tipo] { seleccionar(tipo); });
    connect(g.lista, &QListWidget::itemPressed, this, [this, tipo] { seleccionar(tipo); });
  }
  galeria(1).cabeceira->setText("  Imágenes");
  galeria(2).cabeceira->setText("  Sonidos");
  galeria(3).cabeceira->setText("  Animaciones");
  galeria(4).cabeceira->setText("  Textos");

  // Keeps folded galleries at the top; an open one takes the room first.
  columna->addStretch(0);

  previaimx_ = new QFrame(this);
  previaimx_->setObjectName("previaimx");
  auto* previa = new QVBoxLayout(previaimx_);
  previa->setContentsMargins(2, 2, 2, 2);
  Image7_ = new Imaxe(previaimx_);
  Image7_->setObjectName("Image7");
  Image7_->setFixedHeight(110);
  infoimaxe_ = new QLabel(previaimx_);
  infoimaxe_->setObjectName("infoimaxe");
  infoimaxe_->setAlignment(Qt::AlignCenter);
  infoimaxe_->setWordWrap(true);
  previa->addWidget(Image7_);
  previa->addWidget(infoimaxe_);
  columna->addWidget(previaimx_);

  auto* sons = new QHBoxLayout;
  previosonido_ = botonBarra(this, "previosonido", "▶");
  pararpreviosonido_ = botonBarra(this, "pararpreviosonido", "■");
  sons->addWidget(previosonido_);
  sons->addWidget(pararpreviosonido_);
  sons->addStretch();
  columna->addLayout(sons);

  connect(SpeedButton4_, &QToolButton::clicked, this, &Galerias::SpeedButton4Click);
  connect(SpeedButton3_, &QToolButton::clicked, this, &Galerias::refresca);
  connect(btraer_, &QToolButton::clicked, this, &Galerias::btraerClick);
  connect(SpeedButton2_, &QToolButton::clicked, this, [this] {
    // The adjust button acts only on a selected image: it asks for the adjuster and loads the
    // preview again. The lists are reread either way.
    if (seleccion_.tiporecursosel == tovaru::kArquivoImaxe && !seleccion_.recursosel.empty()) {
      const QString arquivo = QString::fromStdString(seleccion_.recursosel);
      emit axustarImaxe(arquivo);
      selecionaimaxe(arquivo);
    }
    refresca();
  });
  // Plays whatever is selected; these buttons show only while the sound gallery is open.
  connect(previosonido_, &QToolButton::clicked, this,
          [this] { son_.sonar(seleccion_.recursosel); });
  connect(pararpreviosonido_, &QToolButton::clicked, this, [this] { son_.pararson(); });
}

void Galerias::refresca() {
  for (int tipo : {2, 3, 4, 1}) {
    ListaGaleria* lista = galeria(tipo).lista;
    // The blocker keeps clear() and the refill from calling seleccionar, so seleccion_ keeps its
    // file while the list loses its highlight.
    const QSignalBlocker bloqueo(lista);
    lista->clear();
    for (const auto& nome : tovaru::listar_galeria(cartafoles_.dirrecursos, tipo))
      lista->addItem(QString::fromStdString(nome));
  }
}

void Galerias::ponrecursos() {
  // With no folder named in the settings nothing changes.
  if (config_.txtdirrec.empty()) return;
  // The settings text is replaced by the folder as resolved, so the settings edit can show the
  // full path once recursosPostos is handled.
  cartafoles_.dirrecursos = tovaru::resolver_dirrecursos(config_.txtdirrec, cartafoles_.dirlibro);
  config_.txtdirrec = cartafoles_.dirrecursos;
  setPanelVisible(true);
  baleirarPrevia();
  // The old selection and preview belong to the previous folder, so both go before the lists are
  // reread.
  seleccion_ = {};
  refresca();
  emit recursosPostos();
}

void Galerias::setPanelVisible(bool visible) {
  emit panelVisible(visible);
}

void Galerias::selecionaimaxe(const QString& arquivo) {
  ErroImaxe erro;
  // An unreadable file leaves an empty preview, with porqueNonSeVe's reason in place of a size.
  if (!Image7_->cargar(arquivo, &erro)) {
    // The picture chosen before must not pass for this one.
    Image7_->clear();
    infoimaxe_->setText(porqueNonSeVe(erro, mensaxes_));
    return;
  }
  // The caption reads, for example, "640 x 480".
  const QSize tamano = Image7_->picture().size();
  infoimaxe_->setText(QString("%1 x %2").arg(tamano.width()).arg(tamano.height()));
}

void Galerias::FormResize(int altoxanela) {
  // An open gallery may grow to the window height less 300, so a window 800 high gives 500.
  altoaberto_ = altoxanela - 300;
  const int aberta = seleccion_.tiporecursosel;
  // With no gallery open, the image gallery is opened.
  if (aberta >= 1 && aberta <= tovaru::kGalerias)
    abrir(aberta);
  else
    ALIMAXESClick(tovaru::kArquivoImaxe);
}

void Galerias::pregar(int tipo) {
  Galeria& g = galeria(tipo);
  // Equal minimum and maximum pin the frame to its header's height.
  g.panel->setMinimumHeight(kAltopechado);
  g.panel->setMaximumHeight(kAltopechado);
  g.lista->hide();
  // layout() is the vertical column built in crear.
  static_cast<QBoxLayout*>(layout())->setStretchFactor(g.panel, 0);
}

void Galerias::abrir(int tipo) {
  Galeria& g = galeria(tipo);
  g.panel->setMaximumHeight(altoaberto_);
  // With altoaberto_ at 500 the gallery ranges from 96 to 500. A window under 396 high makes
  // altoaberto_ under 96 and pins the gallery at altoaberto_.
  g.panel->setMinimumHeight(std::min(altoaberto_, 4 * kAltopechado));
  g.lista->show();
  // Only the open gallery has a stretch factor, so it takes the spare height first.
  static_cast<QBoxLayout*>(layout())->setStretchFactor(g.panel, 1);
}

void Galerias::ALIMAXESClick(int tipo) {
  Galeria& g = galeria(tipo);
  // A gallery counts as open when its maximum height equals altoaberto_. A header click folds the
  // open gallery, or opens any other and folds the rest.
  if (g.panel->maximumHeight() == altoaberto_) {
    pregar(tipo);
    // Kind 0 means none open; FormResize then opens the images.
    seleccion_.tiporecursosel = 0;
    amosarPrevia(0);
  } else {
    for (int outra = 1; outra <= tovaru::kGalerias; ++outra)
      if (outra != tipo) pregar(outra);
    abrir(tipo);
    seleccion_.tiporecursosel = tipo;
    amosarPrevia(tipo);
  }
  // Either way nothing stays selected. The list's highlight is cleared with its signals blocked so
  // that seleccionar does not pick it up again.
  seleccion_.recursosel.clear();
  const QSignalBlocker bloqueo(g.lista);
  g.lista->clearSelection();
  g.lista->setCurrentRow(-1);
}

void Galerias::amosarPrevia(int tipo) {
  // The picture preview shows only for images and is emptied for any other kind, and the sound
  // buttons show only for sounds.
  previaimx_->setVisible(tipo == tovaru::kArquivoImaxe);
  if (tipo != tovaru::kArquivoImaxe) baleirarPrevia();
  previosonido_->setVisible(tipo == tovaru::kArquivoSon);
  pararpreviosonido_->setVisible(tipo == tovaru::kArquivoSon);
}

void Galerias::baleirarPrevia() {
  Image7_->clear();
  infoimaxe_->clear();
}

void Galerias::seleccionar(int tipo) {
  ListaGaleria* lista = galeria(tipo).lista;
  const auto elixidos = lista->selectedItems();
  // An empty list or a deselection leaves the previous selection as it was.
  if (lista->count() == 0 || elixidos.isEmpty()) return;
  seleccion_.tiporecursosel = tipo;
  // The selection holds the resource folder followed by the item's name, while a drag carries the
  // name alone.
  seleccion_.recursosel = cartafoles_.dirrecursos + elixidos.first()->text().toStdString();
  if (tipo == tovaru::kArquivoImaxe) selecionaimaxe(QString::fromStdString(seleccion_.recursosel));
}

void Galerias::SpeedButton4Click() {
  if (seleccion_.recursosel.empty()) return;
  // The folder may come from a book received from someone else: name the
  // whole path so the author sees which file goes.
  const QString pregunta = textos_(tovaru::texto::sborrarelemento) + " :  " +
                           QString::fromStdString(seleccion_.recursosel);
  if (!dialogos_.siNon(pregunta)) return;
  // The file goes only after a yes to the question.
  tovaru::borrararquivo(seleccion_.recursosel);
  baleirarPrevia();
  // A deleted file must not be carried by a later drop.
  seleccion_.recursosel.clear();
  refresca();
}

void Galerias::btraerClick() {
  // A cancelled dialog gives an empty name and nothing happens.
  const QString arquivo = dialogos_.abrirArquivo(filtroDialogo());
  if (arquivo.isEmpty()) return;
  // Without a folder in the settings nothing is copied, but the lists are still reread.
  if (!config_.txtdirrec.empty()) {
    const std::filesystem::path orixe = arquivo.toStdString();
    // The copy keeps the file's own name inside the resource folder. An existing file of that name
    // gives a warning, and a failure shows the path and the error text.
    const auto copia =
        tovaru::copiararquivo(orixe, cartafoles_.dirrecursos / orixe.filename(), false);
    if (copia.estado == tovaru::ResultadoCopia::xaexiste)
      dialogos_.aviso("O arquivo xa existe no almacén");
    else if (copia.estado == tovaru::ResultadoCopia::fallou)
      dialogos_.aviso(arquivo + "\n" + QString::fromStdString(copia.erro));
  }
  refresca();
}
