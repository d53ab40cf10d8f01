/*
 * Builds the main editing window and routes the user's actions into the book and page code. The
 * constructor lays out the tool bar, the resource column with its drag splitter, and the editor
 * column: title bar, heading row, tab pages, footer row and page navigation bar. A page properties
 * panel floats over these. After the controls exist it creates the page loader, the type palette,
 * the media side and the languages, in that order. Each editor tab loads its page through the
 * loader when selected and stores it through the loader when left. An application-wide event
 * filter turns keys into commands, runs them after the key's delivery, and opens a book file
 * dropped on any control of the window.
 */
#include "shell/xanela_principal.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "book/catalogo.h"
#include "languages/idiomas.h"
#include "platform/edit_etiquetada.h"
#include "platform/erros.h"
#include "platform/limite_teclado.h"
#include "platform/pestanas.h"
#include "platform/visor_html.h"
#include "shell/lista_orde.h"
#include "shell/medios.h"
#include "shell/paleta.h"
#include "shell/teclas.h"
#include "shell/version.h"

namespace {

// Put in the window palette's background by the constructor; the page properties panel fills its
// background from the palette it inherits.
const QColor kCorFondo(0x84, 0xE1, 0xFD);

// Built from the core's string_view with an explicit length, so the view need not end in a null.
// The start page shows it, and help opens it when no local help file exists.
QUrl enderezoWeb() {
  return QUrl(QString::fromUtf8(tovaru::kEnderezoWeb.data(),
                                static_cast<int>(tovaru::kEnderezoWeb.size())));
}

// The object name is how the caption table finds the panel. A height is fixed only when alto is
// positive, so the default -1 leaves the height to the layout.
QFrame* novoPanel(QWidget* pai, const char* nome, int alto = -1) {
  auto* p = new QFrame(pai);
  p->setObjectName(nome);
  p->setFrameShape(QFrame::StyledPanel);
  if (alto > 0) p->setFixedHeight(alto);
  return p;
}

// Only the icon, from the parent's style, is set here; the text and hint come later from the
// caption table, which finds the button by nome.
QToolButton* novoBoton(QWidget* pai, const char* nome, QStyle::StandardPixmap icona) {
  auto* b = new QToolButton(pai);
  b->setObjectName(nome);
  b->setIcon(pai->style()->standardIcon(icona));
  b->setAutoRaise(true);
  return b;
}

// The object name is what the caption table (buscarControl) and findChild lookups such as
// baleirarVisores match, so renaming a control silently drops its caption.
template <typename T>
T* nomeado(T* control, const char* nome) {
  control->setObjectName(nome);
  return control;
}

// For tab pages placed by absolute position with no layout: the order tab, the add-pages tab and
// the properties panel.
template <typename T>
T* nomeado(T* control, const char* nome, const QRect& lugar) {
  control->setGeometry(lugar);
  return nomeado(control, nome);
}

}  // namespace

// The window's share of emptying the book, passed on to every part of the
// program that registered controls of its own.
class XanelaPrincipal::Vistas : public tovaru::VistaInicializar {
 public:
  // Owned by the window through vista_, so the window referenced by x_ outlives it.
  explicit Vistas(XanelaPrincipal& x) : x_(x) {}
  // The window forgets its own save name and the book file path before passing the step on.
  void esquecerNomeGardar() override {
    x_.nomegardar_.clear();
    x_.cartafoles_.arquivolibro.clear();
    todas(&VistaInicializar::esquecerNomeGardar);
  }
  // Empties the page-number list of the navigation bar, then lets every registered view do its
  // share.
  void baleirarListaPaxinas() override {
    x_.numpaxinap_->clear();
    todas(&VistaInicializar::baleirarListaPaxinas);
  }
  void baleirarVisores() override {
    // The viewers of the page texts lie on their editors' tabs.
    for (const char* nome : {"visortexto", "visormenu", "visorplantilla"})
      if (auto* visor = x_.findChild<VisorHtml*>(nome)) visor->cargar(QString());
    todas(&VistaInicializar::baleirarVisores);
  }
  // These steps have no window share of their own and are only passed on.
  void quitarImaxesLibro() override { todas(&VistaInicializar::quitarImaxesLibro); }
  void pintarMostrasCores() override { todas(&VistaInicializar::pintarMostrasCores); }
  void colorcape() override { todas(&VistaInicializar::colorcape); }
  void baleirarNomesMedios() override { todas(&VistaInicializar::baleirarNomesMedios); }

 private:
  // Calls the given step on each view in vistas_ in order; with none registered it does nothing.
  void todas(void (VistaInicializar::*paso)()) {
    for (VistaInicializar* v : x_.vistas_) (v->*paso)();
  }

  XanelaPrincipal& x_;
};

// mensaxes_ asks idiomas_ for the language index only when a message is requested, so no message
// may be asked for before idiomas_ is created further down.
XanelaPrincipal::XanelaPrincipal(const QString& dirprograma, const QString& configuracion,
                                 const QString& codigolocale, QWidget* parent)
    : QMainWindow(parent),
      mensaxes_([this] { return idiomas_->indiceidioma(); }),
      dialogos_(std::make_unique<Dialogos>(this)),
      vista_(std::make_unique<Vistas>(*this)) {
  setObjectName("Form1");
  setWindowTitle(kTituloVersion);
  setAcceptDrops(true);
  // A starting size only: a small screen replaces it, and setMinimumSize below may raise it.
  resize(889, 640);
  QPalette fondo = palette();
  fondo.setColor(QPalette::Window, kCorFondo);
  setPalette(fondo);

  // dirtemporal is the path of the temporary folder held in temporal_; book and resource folders
  // both start at the current directory.
  cartafoles_.dirprograma = dirprograma.toStdString();
  cartafoles_.dirtemporal = temporal_.path().toStdString();
  cartafoles_.dirlibro = QDir::currentPath().toStdString();
  cartafoles_.dirrecursos = cartafoles_.dirlibro;
  // The page count starts empty: pages made before New or Open count from 1.
  libro_.numpaxinas = 0;
  libro_.paxactual = 0;

  // The scroll area holds Panel113_, which holds everything else: the tool bar on top, then the
  // body row.
  auto* rolo = new QScrollArea(this);
  rolo->setObjectName("rolo");
  Panel113_ = nomeado(new QWidget, "Panel113");
  auto* principal = new QVBoxLayout(Panel113_);
  principal->setContentsMargins(0, 0, 0, 0);
  principal->setSpacing(0);
  // The crear steps run in this order because each one parents its controls on panels made before
  // it. crearMenuIdiomas also connects titular_ and ToolBar2_, so it must come after them.
  crearBarra();
  principal->addWidget(ToolBar2_);
  auto* corpo = new QHBoxLayout;
  corpo->setSpacing(0);
  principal->addLayout(corpo, 1);
  // Panel1_ and the splitter sit left of the editor column; mostrarRecursos(false) below hides
  // them at start.
  crearRecursos();
  corpo->addWidget(Panel1_);
  corpo->addWidget(sprspl_);
  Panel112_ = nomeado(new QWidget(Panel113_), "Panel112");
  corpo->addWidget(Panel112_, 1);
  auto* editor = new QVBoxLayout(Panel112_);
  editor->setContentsMargins(0, 0, 0, 0);
  editor->setSpacing(0);
  // The title bar above the page; selecting the chooser tab or the version menu entry clears it.
  titular_ = nomeado(new QLabel(Panel112_), "titular");
  titular_->setFixedHeight(19);
  titular_->setAlignment(Qt::AlignCenter);
  titular_->setStyleSheet("QLabel { background: #1E6FA8; color: white; font-weight: bold; }");
  titular_->setContextMenuPolicy(Qt::CustomContextMenu);
  editor->addWidget(titular_);
  crearCabeceira();
  editor->addWidget(pcab_);
  crearPestanas();
  editor->addWidget(modelos_, 1);
  crearPe();
  editor->addWidget(ptxtpe_);
  crearNavega();
  editor->addWidget(panelsonavega_);
  // proppax_ is placed in no layout: it floats at a fixed position over Panel113_.
  crearPropiedades();
  crearMenuIdiomas();

  // Small screens get the whole editor at its designed size inside a
  // scrolled window; others lay it out to the window.
  const QScreen* pantalla = QGuiApplication::primaryScreen();
  // For example, on a screen 600 pixels high the panel is fixed at 870×630 with both scroll bars
  // always on. The 400×400 size is then raised to 790×560 by setMinimumSize.
  if (pantalla && pantalla->geometry().height() < 640) {
    Panel113_->setFixedSize(870, 630);
    rolo->setWidgetResizable(false);
    rolo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    rolo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    resize(400, 400);
  } else {
    rolo->setWidgetResizable(true);
  }
  rolo->setFrameShape(QFrame::NoFrame);
  rolo->setWidget(Panel113_);
  setCentralWidget(rolo);
  setMinimumSize(790, 560);
  // Centred only now, as the minimum size may have made the window larger;
  // on a screen smaller than the window its top-left corner stays on it.
  if (pantalla) {
    // Example: available area 1920×1040 at 0,0 and a window of 889×640 give centres (959,519) and
    // (444,319), so the corner goes to (515,200). A negative result is clamped to the area's left
    // or top.
    const QRect libre = pantalla->availableGeometry();
    const QPoint esquina = libre.center() - rect().center();
    move(std::max(esquina.x(), libre.left()), std::max(esquina.y(), libre.top()));
  }

  // Takes the common controls made by the crear steps, so it can only be created after them. It
  // calls back vercomunes to show or hide those panels and texto for captions.
  carga_ = std::make_unique<CargaPaxina>(
      libro_,
      CamposComuns{txtcabe_, txtpe_, chpasa_, chpasam_, proppaxltxt_, proppaxld_, benpax_, malpax_,
                   txtson_, autoson_, plson_, numpaxinap_, titular_, grson_, panelsonavega_},
      [this](int mostrar) { vercomunes(mostrar); }, [this](int n) { return texto(n); });
  // The palette fills paneltipos_, which crearPestanas made; choosing a type runs iniciatipo
  // inside protexido.
  paleta_ = std::make_unique<Paleta>(
      paneltipos_, [this](int n) { return texto(n); },
      [this](int indice) { protexido([this, indice] { iniciatipo(indice); }); });

  // Before the captions are written: the media side adds controls that take them.
  medios_ = new Medios(*this);

  // The language setup writes libro_.idioma. The cambiartextos hook is set before iniciaidioma
  // runs.
  idiomas_ = std::make_unique<tovaru::Idiomas>(libro_.idioma, configuracion.toStdString(),
                                               dirprograma.toStdString());
  idiomas_->cambiartextos = [this] { cambiartextos(); };
  // The combo lists nomesidioma in its order.
  for (std::string_view nome : tovaru::nomesidioma)
    comboidiomas_->addItem(QString::fromUtf8(nome.data(), static_cast<int>(nome.size())));
  // Set by code, not by the user, so the activated handler that saves a language does not run.
  comboidiomas_->setCurrentIndex(0);
  idiomas_->iniciaidioma(codigolocale.toStdString());
  // Once every edit of the window exists, none of them cuts a long field.
  senLimiteDeLonxitude(this);

  // The save, insert, save-as, properties and page-list buttons start disabled.
  for (QToolButton* b : {bgardar_, btinserir_, bgardarcomo_, bconf_, bpaxinas_})
    b->setEnabled(false);
  mostrarRecursos(false);
  // The window opens on the start tab with the common panels and navigation bar hidden.
  tipaxinas_->seleccionar(kInicio);
  vercomunes(0);
  panelsonavega_->hide();
  // Installed on the application, the filter sees events addressed to every object, which is why
  // eventFilter checks which control received each event first.
  qApp->installEventFilter(this);
  // Coming back to the application asks listeners to refresh, as changeEvent does for the window.
  connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState e) {
    if (e == Qt::ApplicationActive) emit refresca();
  });
}

// The filter is removed first, so no event reaches eventFilter while the members it reads are
// being destroyed.
XanelaPrincipal::~XanelaPrincipal() {
  qApp->removeEventFilter(this);
  // While the book still exists: the media side's handlers write into it.
  delete medios_;
}

// The core calls this view to empty the book; the window keeps ownership.
tovaru::VistaInicializar* XanelaPrincipal::vista() {
  return vista_.get();
}

// The previous dialogs object is destroyed, and later protected actions and questions use the new
// one.
void XanelaPrincipal::ponerDialogos(std::unique_ptr<Dialogos> dialogos) {
  dialogos_ = std::move(dialogos);
}

// Before idiomas_ exists, for example during construction, or for n outside 0..kNumTextos-1, it
// returns an empty string instead of asking the language table. So n = kNumTextos gives "".
QString XanelaPrincipal::texto(int n) const {
  if (!idiomas_ || n < 0 || n >= tovaru::kNumTextos) return {};
  return QString::fromStdString(idiomas_->texto(n));
}

QString XanelaPrincipal::mensaxe(tovaru::Mensaxe m, const QStringList& datos) const {
  return mensaxes_(m, datos);
}

// Every user action goes through protexer with the dialogs current at call time.
void XanelaPrincipal::protexido(const std::function<void()>& accion) {
  protexer(dialogos_.get(), accion);
}

// The member pointer is stored by value in the connection, so one helper wires any argument-free
// handler of the window to a button under protexido.
void XanelaPrincipal::conectar(QToolButton* boton, void (XanelaPrincipal::*accion)()) {
  connect(boton, &QToolButton::clicked, this,
          [this, accion] { protexido([&] { (this->*accion)(); }); });
}

// Each row stores its button through a pointer to the member field, so one loop both creates and
// keeps every button.
void XanelaPrincipal::crearBarra() {
  ToolBar2_ = nomeado(new QToolBar(Panel113_), "ToolBar2");
  ToolBar2_->setFixedHeight(36);
  ToolBar2_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  ToolBar2_->setContextMenuPolicy(Qt::CustomContextMenu);
  struct Boton {
    QToolButton** control;
    const char* nome;
    QStyle::StandardPixmap icona;
    void (XanelaPrincipal::*accion)();
  };
  const Boton botons[] = {
      {&SpeedButton135_, "SpeedButton135", QStyle::SP_FileIcon,
       &XanelaPrincipal::SpeedButton135Click},
      {&SpeedButton137_, "SpeedButton137", QStyle::SP_DialogOpenButton,
       &XanelaPrincipal::SpeedButton137Click},
      {&bconf_, "bconf", QStyle::SP_FileDialogDetailedView, &XanelaPrincipal::bconfClick},
      {&bgardar_, "bgardar", QStyle::SP_DialogSaveButton, &XanelaPrincipal::bgardars},
      {&bgardarcomo_, "bgardarcomo", QStyle::SP_ArrowUp, &XanelaPrincipal::bgardarcomoClick},
      {&bpaxinas_, "bpaxinas", QStyle::SP_FileDialogListView, &XanelaPrincipal::bpaxinasClick},
      {&btinserir_, "btinserir", QStyle::SP_FileDialogNewFolder, &XanelaPrincipal::btinserirClick},
      {&SpeedButton133_, "SpeedButton133", QStyle::SP_DialogHelpButton,
       &XanelaPrincipal::SpeedButton133Click},
      {&SpeedButton169_, "SpeedButton169", QStyle::SP_DialogCloseButton, nullptr},
  };
  // Buttons enter the bar in table order. A row without an action is left to be connected by hand.
  for (const Boton& b : botons) {
    *b.control = novoBoton(ToolBar2_, b.nome, b.icona);
    (*b.control)->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ToolBar2_->addWidget(*b.control);
    if (b.accion) conectar(*b.control, b.accion);
  }
  // Only the help button gets a fixed text; the rest take theirs from the caption table by name.
  SpeedButton133_->setText("?");
  SpeedButton169_->setToolButtonStyle(Qt::ToolButtonIconOnly);
  // Closing goes through closeEvent, which asks for confirmation.
  connect(SpeedButton169_, &QToolButton::clicked, this, &QWidget::close);
}

void XanelaPrincipal::crearRecursos() {
  // The galleries themselves come with the media side (Medios).
  Panel1_ = novoPanel(Panel113_, "Panel1");
  Panel1_->setFixedWidth(143);
  auto* capas = new QVBoxLayout(Panel1_);
  capas->setContentsMargins(2, 2, 2, 2);
  // The splitter is a plain 5-pixel strip. Its mouse moves are handled in eventFilter, which also
  // uses that width to place the properties panel.
  sprspl_ = nomeado(new QWidget(Panel113_), "sprspl");
  sprspl_->setFixedWidth(5);
  sprspl_->setCursor(Qt::SplitHCursor);
  sprspl_->installEventFilter(this);
}

// The heading row: the page heading edit between two buttons. The properties button toggles the
// floating panel.
void XanelaPrincipal::crearCabeceira() {
  pcab_ = novoPanel(Panel112_, "pcab", 24);
  auto* l = new QHBoxLayout(pcab_);
  l->setContentsMargins(2, 0, 2, 0);
  btmirar_ = novoBoton(pcab_, "btmirar", QStyle::SP_MediaPlay);
  l->addWidget(btmirar_);
  txtcabe_ = nomeado(new QLineEdit(pcab_), "txtcabe");
  l->addWidget(txtcabe_, 1);
  btproppax_ = novoBoton(pcab_, "btproppax", QStyle::SP_FileDialogInfoView);
  l->addWidget(btproppax_);
  conectar(btproppax_, &XanelaPrincipal::btproppaxClick);
}

// Tab targets of the caption table are matched by the captions given here, so a caption change
// must match the table.
void XanelaPrincipal::crearPestanas() {
  modelos_ = nomeado(new QScrollArea(Panel112_), "modelos");
  modelos_->setWidgetResizable(true);
  modelos_->setFrameShape(QFrame::NoFrame);
  tipaxinas_ = nomeado(new Pestanas, "tipaxinas");
  modelos_->setWidget(tipaxinas_);
  auto pestana = [this](const char* componente, const char* caption) {
    auto* p = nomeado(new QWidget, componente);
    tipaxinas_->engadir(p, caption);
    return p;
  };
  pestana("TabSheet3", "inicio");
  pestana("TabSheet22", "escoller");
  pestana("TabSheet2", "pasar");
  pestana("TabSheet30", "cambiarorde");
  pestana("TabSheet1", "identif");
  pestana("tabExportar", "exporta");
  pestana("TabInserir", "engadir");
  // These fill the start, order and add-pages tabs, so the tabs must already exist.
  crearInicio();
  crearOrde();
  crearEngadir();
  QWidget* escoller = tipaxinas_->widget(kEscoller);
  paneltipos_ = nomeado(new QWidget(escoller), "paneltipos");
  // The palette gets a fixed designed size on the chooser tab.
  paneltipos_->setGeometry(0, 0, 730, 560);
  paneltipos_->setMinimumSize(730, 560);
  // A window smaller than the palette scrolls the page area to every type.
  escoller->setMinimumSize(paneltipos_->minimumSize());
  // Showing the chooser hides the common panels, clears the title and hides the navigation bar;
  // its other handler re-enables the navigation tool bar.
  tipaxinas_->ponerManexadores(
      kEscoller,
      [this] {
        vercomunes(0);
        titular_->clear();
        panelsonavega_->hide();
      },
      [this] { navega_->setEnabled(true); });
  tipaxinas_->ponerManexadores(
      kIdentif,
      [this] {
        // The settings page is loaded with type 0 in configuration mode before the signal, so
        // listeners find it loaded.
        libro_.tipoactual = 0;
        carga_->entrapaxina(CargaPaxina::kModoConfig, 0);
        emit identifAmosada();
      },
      [this] { emit identifOcultada(); });
  tipaxinas_->ponerManexadores(
      kExporta, [this] { emit exportaAmosada(); }, [this] { emit exportaOcultada(); });

  // The editors fill their tabs (FabricaEditores); the tabs load and store
  // through the page loader.
  for (const tovaru::TipoPaxina& t : tovaru::catalogo()) {
    pestana(t.componente.data(), t.nome.data());
    // The type is copied into the handlers; t refers to the catalogue entry only during the loop.
    const int tipo = t.tipo;
    tipaxinas_->ponerManexadores(
        t.tab,
        [this, tipo] {
          libro_.tipoactual = tipo;
          // Another page shows from its top, its heading first; the same
          // page shown again after a save or a preview keeps the author's
          // place.
          if (!carga_->editorTenPaxinaActual()) {
            modelos_->verticalScrollBar()->setValue(0);
            modelos_->horizontalScrollBar()->setValue(0);
          }
          carga_->entrapaxina(CargaPaxina::kModoEditor, tipo);
        },
        [this] { carga_->pasar(libro_.tipoactual); });
  }
}

void XanelaPrincipal::crearInicio() {
  QWidget* inicio = tipaxinas_->widget(kInicio);
  auto* l = new QVBoxLayout(inicio);
  l->setContentsMargins(40, 30, 40, 30);
  // Label1 shows the version; Label36 and Label45 get their texts from the caption table by name.
  auto* Label1 = nomeado(new QLabel(kTituloVersion, inicio), "Label1");
  Label1->setFont(QFont("Verdana", 26, QFont::Bold));
  l->addWidget(Label1);
  auto* Label36 = nomeado(new QLabel(inicio), "Label36");
  Label36->setFont(QFont("Verdana", 12));
  l->addWidget(Label36);
  l->addSpacing(30);
  comboidiomas_ = nomeado(new QComboBox(inicio), "comboidiomas");
  comboidiomas_->setEditable(false);
  comboidiomas_->setMaximumWidth(220);
  // activated fires only on a user choice, so the setCurrentIndex in the constructor saves no
  // language.
  connect(comboidiomas_, &QComboBox::activated, this,
          [this](int indice) { protexido([this, indice] { gardaridioma(indice); }); });
  l->addWidget(comboidiomas_);
  l->addStretch(1);
  auto* Label44 = nomeado(new QLabel(inicio), "Label44");
  Label44->setText(kTituloVersion + "\n" + enderezoWeb().toString());
  l->addWidget(Label44);
  l->addWidget(nomeado(new QLabel(inicio), "Label45"));
}

void XanelaPrincipal::crearOrde() {
  QWidget* orde = tipaxinas_->widget(kCambiarorde);
  // The order list and its apply button are placed by absolute position on the order tab.
  ListBox1_ = nomeado(new ListaOrde(orde), "ListBox1", {20, 20, 420, 480});
  auto* aplicar = nomeado(new QToolButton(orde), "SpeedButton168", {460, 20, 120, 30});
  aplicar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  conectar(aplicar, &XanelaPrincipal::SpeedButton168Click);
}

void XanelaPrincipal::crearEngadir() {
  QWidget* engadir = tipaxinas_->widget(kEngadir);
  auto* titulo = nomeado(new QLabel(engadir), "labelinsert", {20, 10, 400, 28});
  titulo->setFont(QFont("Verdana", 14, QFont::Bold));
  nomeado(new QLabel(engadir), "labelinsertlibro", {20, 50, 400, 20});
  // An EditEtiquetada, so label targets of the caption table resolve to it; other widget types are
  // skipped.
  arquivoengadir_ = nomeado(new EditEtiquetada(engadir), "arquivoengadir", {20, 74, 420, 24});
  auto* escoller = novoBoton(engadir, "SpeedButton200", QStyle::SP_DialogOpenButton);
  escoller->setGeometry(446, 74, 26, 24);
  conectar(escoller, &XanelaPrincipal::SpeedButton200Click);
  nomeado(new QLabel(engadir), "labelinsertpaxinas", {20, 110, 400, 20});
  // The two page-range fields for the pages to add.
  engadedesde_ = nomeado(new QLineEdit(engadir), "engadedesde", {20, 134, 60, 24});
  engadeata_ = nomeado(new QLineEdit(engadir), "engadeata", {90, 134, 60, 24});
  btinserirxa_ = novoBoton(engadir, "btinserirxa", QStyle::SP_ArrowDown);
  btinserirxa_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  btinserirxa_->setGeometry(20, 174, 150, 30);
  conectar(btinserirxa_, &XanelaPrincipal::btinserirxaClick);
}

void XanelaPrincipal::crearPe() {
  ptxtpe_ = novoPanel(Panel112_, "ptxtpe", 26);
  auto* l = new QHBoxLayout(ptxtpe_);
  l->setContentsMargins(2, 0, 2, 0);
  txtpe_ = nomeado(new QLineEdit(ptxtpe_), "txtpe");
  l->addWidget(txtpe_, 1);
  // chpasam_ is added before chpasa_, so it sits to the left.
  chpasa_ = nomeado(new QCheckBox(QStringLiteral("»"), ptxtpe_), "chpasa");
  chpasam_ = nomeado(new QCheckBox(QStringLiteral("«"), ptxtpe_), "chpasam");
  l->addWidget(chpasam_);
  l->addWidget(chpasa_);
}

void XanelaPrincipal::crearNavega() {
  panelsonavega_ = novoPanel(Panel112_, "panelsonavega", 38);
  auto* l = new QHBoxLayout(panelsonavega_);
  l->setContentsMargins(2, 0, 2, 0);
  navega_ = nomeado(new QToolBar(panelsonavega_), "navega");
  struct Boton {
    const char* nome;
    QStyle::StandardPixmap icona;
    void (XanelaPrincipal::*accion)();
  };
  // Buttons appear in table order, each run under protexido through conectar.
  const Boton botons[] = {
      {"SpeedButton13", QStyle::SP_DialogSaveButton, &XanelaPrincipal::SpeedButton13Click},
      {"SpeedButton167", QStyle::SP_FileDialogListView, &XanelaPrincipal::SpeedButton167Click},
      {"btclona", QStyle::SP_FileDialogNewFolder, &XanelaPrincipal::btclonaClick},
      {"SpeedButton11", QStyle::SP_FileIcon, &XanelaPrincipal::SpeedButton11Click},
      {"SpeedButton8", QStyle::SP_MediaSkipBackward, &XanelaPrincipal::SpeedButton8Click},
      {"SpeedButton9", QStyle::SP_MediaSeekBackward, &XanelaPrincipal::SpeedButton9Click},
      {"SpeedButton10", QStyle::SP_MediaSeekForward, &XanelaPrincipal::SpeedButton10Click},
      {"SpeedButton12", QStyle::SP_MediaSkipForward, &XanelaPrincipal::SpeedButton12Click},
      {"SpeedButton7", QStyle::SP_TrashIcon, &XanelaPrincipal::SpeedButton7Click},
  };
  for (const Boton& b : botons) {
    QToolButton* boton = novoBoton(navega_, b.nome, b.icona);
    navega_->addWidget(boton);
    conectar(boton, b.accion);
  }
  numpaxinap_ = nomeado(new QComboBox(navega_), "numpaxinap");
  numpaxinap_->setMinimumWidth(60);
  navega_->addWidget(numpaxinap_);
  // Combo rows count from 0 and pages from 1: row 0 jumps to page 1.
  connect(numpaxinap_, &QComboBox::activated, this,
          [this](int entrada) { protexido([this, entrada] { saltaapaxina(entrada + 1); }); });
  // The tool bar keeps room for all it holds: what it cannot show goes
  // into its overflow button, which opens nothing outside a main window's
  // tool bar area. The page-sound group gives up width instead, down to
  // what its own controls need.
  navega_->setSizePolicy(QSizePolicy::Fixed, navega_->sizePolicy().verticalPolicy());
  l->addWidget(navega_);
  l->addStretch(1);
  grson_ = novoPanel(panelsonavega_, "grson");
  auto* s = new QHBoxLayout(grson_);
  s->setContentsMargins(4, 0, 4, 0);
  s->addWidget(nomeado(new QLabel(grson_), "txgrson"));
  // Read-only and labelled, so the caption table can put a label on it.
  txtson_ = nomeado(new EditEtiquetada(grson_), "txtson");
  txtson_->setReadOnly(true);
  s->addWidget(txtson_, 1);
  plson_ = novoBoton(grson_, "plson", QStyle::SP_MediaVolume);
  s->addWidget(plson_);
  s->addWidget(novoBoton(grson_, "SpeedButton21", QStyle::SP_DialogDiscardButton));
  autoson_ = nomeado(new QCheckBox(QStringLiteral("auto"), grson_), "autoson");
  s->addWidget(autoson_);
  l->addWidget(grson_);
}

// Placed by absolute position over Panel113_ and raised above the layout's panels it overlaps.
// Only btproppaxClick shows it; vercomunes(0) hides it.
void XanelaPrincipal::crearPropiedades() {
  proppax_ = novoPanel(Panel113_, "proppax");
  proppax_->setAutoFillBackground(true);
  proppax_->setGeometry(150, 80, 330, 196);
  nomeado(new QLabel(proppax_), "labelliga", {8, 4, 300, 16});
  proppaxltxt_ = nomeado(new EditEtiquetada(proppax_), "proppaxltxt", {8, 40, 150, 22});
  proppaxld_ = nomeado(new EditEtiquetada(proppax_), "proppaxld", {168, 40, 150, 22});
  nomeado(new QLabel(proppax_), "labelmensa", {8, 84, 300, 16});
  benpax_ = nomeado(new EditEtiquetada(proppax_), "benpax", {8, 122, 310, 22});
  malpax_ = nomeado(new EditEtiquetada(proppax_), "malpax", {8, 166, 310, 22});
  proppax_->raise();
}

void XanelaPrincipal::crearMenuIdiomas() {
  popm_ = nomeado(new QMenu(this), "popm");
  // kNomes is indexed by i below kNumIdiomas, so it needs at least kNumIdiomas entries; it holds
  // 12.
  static const char* kNomes[] = {"Espaol1",    "Galego1",  "Catal1",   "Euskara1",
                                 "Portugus1",  "English1", "Franais1", "Italiano1",
                                 "Asturianu1", "Deusche1", "Po1",      "Valenci1"};
  for (int i = 0; i < tovaru::kNumIdiomas; ++i) {
    // The caption comes from the language table's menu field, not from the caption table.
    const std::string_view caption = tovaru::kIdiomas[static_cast<size_t>(i)].menu;
    QAction* a =
        popm_->addAction(QString::fromUtf8(caption.data(), static_cast<int>(caption.size())));
    a->setObjectName(kNomes[i]);
    connect(a, &QAction::triggered, this, [this, i] { protexido([this, i] { gardaridioma(i); }); });
    accionsidioma_.push_back(a);
  }
  popm_->addSeparator();
  // The version entry leaves the page for the start tab (Tovaruv270Click).
  Tovaruv270_ = popm_->addAction(kTituloVersion);
  Tovaruv270_->setObjectName("Tovaruv270");
  connect(Tovaruv270_, &QAction::triggered, this,
          [this] { protexido([this] { Tovaruv270Click(); }); });
  // A right click on the title bar or the tool bar opens the language menu at the pointer.
  for (QWidget* w : {static_cast<QWidget*>(titular_), static_cast<QWidget*>(ToolBar2_)})
    connect(w, &QWidget::customContextMenuRequested, this,
            [this, w](const QPoint& p) { popm_->popup(w->mapToGlobal(p)); });
}

void XanelaPrincipal::mostrarRecursos(bool mostrar) {
  Panel1_->setVisible(mostrar);
  sprspl_->setVisible(mostrar);
}

// 0 hides header, footer, properties panel and navigation bar, and 1 shows all of them except the
// properties panel. Any other value does nothing. pcab_ serves as the marker: with pcab_ already
// shown, 1 does nothing even if the navigation bar was hidden.
void XanelaPrincipal::vercomunes(int mostrar) {
  if (mostrar == 0 && !pcab_->isHidden()) {
    for (QWidget* w : {static_cast<QWidget*>(pcab_), static_cast<QWidget*>(ptxtpe_),
                       static_cast<QWidget*>(proppax_), static_cast<QWidget*>(panelsonavega_)})
      w->hide();
  } else if (mostrar == 1 && pcab_->isHidden()) {
    for (QWidget* w : {static_cast<QWidget*>(pcab_), static_cast<QWidget*>(ptxtpe_),
                       static_cast<QWidget*>(panelsonavega_)})
      w->show();
  }
}

// The page is stored before switching. Selecting the settings tab then runs its handler, which
// loads the settings page.
void XanelaPrincipal::bconfClick() {
  panelsonavega_->hide();
  vercomunes(0);
  carga_->pasar(libro_.tipoactual);
  tipaxinas_->seleccionar(kIdentif);
}

void XanelaPrincipal::bgardarcomoClick() {
  // With no current page (0 or less) the export tab is not opened.
  if (libro_.paxactual <= 0) return;
  panelsonavega_->hide();
  tipaxinas_->seleccionar(kExporta);
}

// Stores the current page before leaving it for the start tab, then hides the editor's panels.
void XanelaPrincipal::Tovaruv270Click() {
  carga_->pasar(libro_.tipoactual);
  tipaxinas_->seleccionar(kInicio);
  panelsonavega_->hide();
  vercomunes(0);
  titular_->clear();
}

// Each click flips the panel between shown and hidden.
void XanelaPrincipal::btproppaxClick() {
  proppax_->setVisible(proppax_->isHidden());
}

// The help name is a caption, so each language can name its own file. For a caption "guide" it
// tries dirprograma/guide.htm, then guide.pdf, and only then offers the web site.
void XanelaPrincipal::SpeedButton133Click() {
  const QString nome = QDir(QString::fromStdString(cartafoles_.dirprograma))
                           .filePath(texto(tovaru::texto::snomeaxuda));
  for (const char* extension : {".htm", ".pdf"}) {
    if (QFileInfo::exists(nome + extension)) {
      QDesktopServices::openUrl(QUrl::fromLocalFile(nome + extension));
      return;
    }
  }
  if (dialogos_->siNon(texto(tovaru::texto::svisitarweb))) QDesktopServices::openUrl(enderezoWeb());
}

void XanelaPrincipal::teclaPremida(int tecla) {
  using teclas::Comando;
  // Commands with no entry here do nothing on this path.
  static const std::map<Comando, void (XanelaPrincipal::*)()> kAccions = {
      {Comando::Seguinte, &XanelaPrincipal::SpeedButton10Click},
      {Comando::Anterior, &XanelaPrincipal::SpeedButton9Click},
      {Comando::Ultima, &XanelaPrincipal::SpeedButton12Click},
      {Comando::Primeira, &XanelaPrincipal::SpeedButton8Click},
      {Comando::Axuda, &XanelaPrincipal::SpeedButton133Click},
      {Comando::NovoLibro, &XanelaPrincipal::SpeedButton135Click},
      {Comando::Abrir, &XanelaPrincipal::SpeedButton137Click},
      {Comando::Gardar, &XanelaPrincipal::bgardars},
      {Comando::Exportar, &XanelaPrincipal::bgardarcomoClick},
      {Comando::Propiedades, &XanelaPrincipal::bconfClick},
      {Comando::Paxinas, &XanelaPrincipal::bpaxinasClick},
      {Comando::NovaPaxina, &XanelaPrincipal::SpeedButton11Click},
      {Comando::Clonar, &XanelaPrincipal::btclonaClick},
      {Comando::Borrar, &XanelaPrincipal::SpeedButton7Click},
      {Comando::Ordenar, &XanelaPrincipal::SpeedButton167Click},
  };
  // Runs with editaTexto false: eventFilter already decided, with the real editing state, that
  // this key is a command.
  const auto accion =
      kAccions.find(teclas::comandoDaTecla(tecla, !panelsonavega_->isHidden(), false));
  if (accion == kAccions.end()) return;
  // A command may delete the control that had the focus.
  const QPointer<QWidget> foco = QApplication::focusWidget();
  // Judged before the command runs, as the command may change or delete the focused control.
  const bool foraDoTexto = !teclas::editaTexto(foco);
  protexido([&] { (this->*accion->second)(); });
  // Focus is moved only when it was not in a text field before the command.
  if (foraDoTexto) teclas::focoForaDoTexto(foco, tipaxinas_->currentWidget());
}

bool XanelaPrincipal::eventFilter(QObject* obxecto, QEvent* evento) {
  // Drag events are settled first, before a text control can take the file name.
  if (soltarLibroNoControl(obxecto, evento)) return true;
  if (evento->type() == QEvent::KeyPress) {
    // The window sees each key once, at the control that receives it first,
    // and passes it on. The command runs once the key has finished its way
    // up to the window: a question it asks moves the focus, and a parent
    // that took the focus would otherwise count as the first receiver again.
    auto* control = qobject_cast<QWidget*>(obxecto);
    QWidget* foco = QApplication::focusWidget();
    // The first receiver is the focused control, or the window itself when nothing has focus.
    const bool primeiro = control && (control == foco || (!foco && control == this));
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    // Keys in other windows, such as dialogs, are left to them.
    if (primeiro && control->window() == this &&
        teclas::comandoDaTecla(tecla, !panelsonavega_->isHidden(), teclas::editaTexto(control)) !=
            teclas::Comando::Nada) {
      QMetaObject::invokeMethod(
          this, [this, tecla] { teclaPremida(tecla); }, Qt::QueuedConnection);
      // A list (the page list, the language list) moves through its own
      // entries on the page keys, and opens on F4: the page would move
      // twice, or the list open over the save dialog. These keys are the
      // window's alone there.
      if (qobject_cast<QComboBox*>(control)) return true;
    }
  } else if (obxecto == sprspl_ && evento->type() == QEvent::MouseMove) {
    // Dragging the splitter widens the resource panel; the page properties
    // panel follows its edge.
    auto* rato = static_cast<QMouseEvent*>(evento);
    // position is relative to the splitter. For example, width 143 dragged 20 pixels right gives
    // 163; the result is kept within 100..400.
    const int ancho = Panel1_->width() + qRound(rato->position().x());
    Panel1_->setFixedWidth(std::clamp(ancho, 100, 400));
    // The panel's left edge follows the splitter's right edge (its x plus its 5-pixel width).
    proppax_->move(sprspl_->x() + 5, proppax_->y());
  }
  // Everything not consumed above still reaches its target.
  return QMainWindow::eventFilter(obxecto, evento);
}

void XanelaPrincipal::changeEvent(QEvent* evento) {
  QMainWindow::changeEvent(evento);
  // Both gaining activation and any state change (minimise, maximise) ask listeners to refresh.
  if (evento->type() == QEvent::ActivationChange && isActiveWindow()) emit refresca();
  if (evento->type() == QEvent::WindowStateChange) emit refresca();
}

void XanelaPrincipal::closeEvent(QCloseEvent* evento) {
  // Closing by any route asks the ssair question; a refusal ignores the event and the window stays
  // open.
  if (dialogos_->aceptarCancelar(texto(tovaru::texto::ssair)))
    evento->accept();
  else
    evento->ignore();
}

namespace {
// A drag whose first file is a book file (what the Open dialog offers).
bool arrastraLibro(const QMimeData* datos) {
  // Any missing data, no URLs or an empty list means no book.
  if (!datos || !datos->hasUrls() || datos->urls().isEmpty()) return false;
  const QUrl& primeiro = datos->urls().first();
  if (!primeiro.isLocalFile()) return false;
  const QString sufixo = QFileInfo(primeiro.toLocalFile()).suffix().toLower();
  // The suffix is lowercased, so "Libro.QOBE" counts as a book.
  return sufixo == "qobe" || sufixo == "qob" || sufixo == "xml";
}
}  // namespace

// True when the event was a book drag on a child control of this window and has been handled here.
bool XanelaPrincipal::soltarLibroNoControl(QObject* obxecto, QEvent* evento) {
  const auto tipo = evento->type();
  if (tipo != QEvent::DragEnter && tipo != QEvent::DragMove && tipo != QEvent::Drop) return false;
  // A text field would take the book file's name as text: a book dropped
  // anywhere on the window is opened by the window.
  auto* control = qobject_cast<QWidget*>(obxecto);
  // Events addressed to the window itself go to its own dragEnterEvent and dropEvent; other
  // windows' controls are left alone.
  if (!control || control == this || control->window() != this) return false;
  auto* arrastre = static_cast<QDropEvent*>(evento);
  if (!arrastraLibro(arrastre->mimeData())) return false;
  // The drop is handed to the window's dropEvent; enter and move events just accept, so the cursor
  // shows a drop is possible.
  if (tipo == QEvent::Drop)
    dropEvent(arrastre);
  else
    arrastre->acceptProposedAction();
  return true;
}

void XanelaPrincipal::dragEnterEvent(QDragEnterEvent* evento) {
  // Any URL drag is accepted here; dropEvent then ignores a first entry that is not a local file.
  if (evento->mimeData()->hasUrls()) evento->acceptProposedAction();
}

void XanelaPrincipal::dropEvent(QDropEvent* evento) {
  const QList<QUrl> arquivos = evento->mimeData()->urls();
  // Only the first file is opened; the rest of a multi-file drop is ignored.
  if (arquivos.isEmpty() || !arquivos.first().isLocalFile()) return;
  evento->acceptProposedAction();
  const QString arquivo = arquivos.first().toLocalFile();
  // Opening runs under protexido.
  protexido([&] { abrirLibro(arquivo); });
}
