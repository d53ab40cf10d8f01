// What the editors of menu, link and panel pages do beyond their
// descriptions: the link buttons placed by the mouse, the menu's six
// entries with their own text and image, and the layouts of the panel and
// the list of links.
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "editors/editor_tipo.h"
#include "editors/fabrica_editores.h"
#include "editors/imaxe.h"
#include "editors/posicionamento.h"
#include "editors/ranuras.h"
#include "editors/soltar.h"
#include "editors/tipos/ligas.h"
#include "editors/tipos/presentacion.h"
#include "media/seleccion.h"
#include "platform/edit_etiquetada.h"
#include "platform/memo.h"
#include "platform/panel_cor.h"
#include "platform/visor_html.h"

using namespace presentacion;
using tovaru::Tipo;
namespace ed = tovaru::editores;

namespace {

// liga ----------------------------------------------------------------

struct BotonLiga {
  const char* panel;
  const char* lenda;
  // On each drop, conectarLiga writes the panel's x into fila()[x] and its y into fila()[x + 10].
  // For example, Panel43 writes its left edge to column 10 and its top to column 20.
  int x;  // column of Left; Top is in column x + 10
};
// The position of each entry in this array also sets its caption's image column in conectarLiga,
// as 2 + index. Panel42 uses column 2, Panel43 column 3 and Panel44 column 4, so reordering the
// entries moves those columns. The caption suffixes 1, 2 and 4 match the target edits txtenla1,
// txtenla2 and txtenla4 built below.
constexpr BotonLiga kBotonsLiga[] = {
    {"Panel42", "txtliga1", 9}, {"Panel43", "txtliga2", 10}, {"Panel44", "txtliga4", 11}};

// This is the open height of Panel45. The memo starts at y 21 and is kTextoAberto - 24 = 236 high,
// so it ends at 257, inside the 260 px panel.
constexpr int kTextoAberto = 260;
// This is the closed height of Panel45. At 20 px only the toggle button row (y 1, height 18)
// shows, and the memo below y 21 is clipped away.
constexpr int kTextoPechado = 20;

// Builds a fixed 600×356 frame with a background picture, a collapsible text strip along its top,
// three draggable link buttons and a read-only name edit. Below it, a row holds a delete button,
// the three link targets and an image slot.
void construirLiga(EditorTipo& e, QVBoxLayout* disposicion) {
  QWidget* pestana = e.pestana();
  auto* Panel36 = new QFrame(pestana);
  Panel36->setObjectName("Panel36");
  Panel36->setFrameShape(QFrame::Box);
  Panel36->setFixedSize(600, 356);
  auto* Image35 = imaxe(Panel36, "Image35", 600, 356);
  // Proportional scaling is turned off, so the picture is stretched to fill the frame exactly,
  // even if that distorts it.
  Image35->setProporcional(false);
  Image35->move(0, 0);
  auto* Panel45 = new QFrame(Panel36);
  Panel45->setObjectName("Panel45");
  Panel45->setFrameShape(QFrame::Box);
  Panel45->setAutoFillBackground(true);
  // The strip starts closed. conectarLiga opens it after a load only when the memo has text.
  Panel45->setGeometry(11, 4, 578, kTextoPechado);
  auto* alternar = new QToolButton(Panel45);
  alternar->setObjectName("SpeedButton163");
  alternar->setGeometry(2, 1, 60, 18);
  auto* rtliga = new Memo(Panel45);
  rtliga->setObjectName("rtliga");
  // The memo sits below the toggle button, so closing the strip to 20 px hides it without removing
  // it.
  rtliga->setGeometry(2, 21, 574, kTextoAberto - 24);
  for (const BotonLiga& b : kBotonsLiga) {
    auto* panel = new QFrame(Panel36);
    panel->setObjectName(b.panel);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setAutoFillBackground(true);
    panel->setCursor(Qt::SizeAllCursor);
    // All three buttons start at the same spot. Only dropping one writes its position into the
    // row.
    panel->setGeometry(50, 300, 150, 34);
    // The panel's left edge is its handle; the edit takes the rest.
    auto* lenda = edit(panel, b.lenda);
    lenda->setGeometry(14, 5, 130, 24);
    // The I-beam cursor overrides the panel's move cursor over the edit, so the move cursor shows
    // only on the 14 px strip to its left.
    lenda->setCursor(Qt::IBeamCursor);
  }
  // The edit-text button of this tab is hidden, as designed: the menu's
  // viewer, which it would open, is not on this tab.
  auto* editar = new QPushButton(QStringLiteral("HTML..."), Panel36);
  editar->setObjectName("SpeedButton69");
  editar->hide();
  auto* nome = edit(Panel36, "txtimliga");
  // The name edit is read-only, so only code changes its text.
  nome->setReadOnly(true);
  nome->setGeometry(4, 330, 200, 22);
  disposicion->addWidget(Panel36);

  auto* abaixo = new QWidget(pestana);
  auto* l = new QHBoxLayout(abaixo);
  l->addWidget(borrar(abaixo, "SpeedButton154"));
  auto* GroupBox70 = new QGroupBox(abaixo);
  GroupBox70->setObjectName("GroupBox70");
  auto* destinos = new QHBoxLayout(GroupBox70);
  // Each target is labelled by the number of the button it belongs to.
  for (const char* numero : {"1", "2", "4"}) {
    const QString nome = QString("txtenla") + numero;
    // Each target edit is added to the group's row layout with the label text that e.lenda returns
    // for its name.
    edit(GroupBox70, nome, destinos, e.lenda(nome.toStdString()));
  }
  l->addWidget(GroupBox70, 1);
  auto* GroupBox71 = new QGroupBox(abaixo);
  GroupBox71->setObjectName("GroupBox71");
  // The image slot gets no name edit ({}), only the picture Image25 and its delete button.
  GroupBox71->setLayout(ranuraImaxe(GroupBox71, "Image25", {}, "SpeedButton155"));
  l->addWidget(GroupBox71);
  disposicion->addWidget(abaixo);
}

// Wires the built controls. Dragging moves a button, dropping records its position in the row,
// dropping a picture on a caption stores it, and the toggle and load hooks set the text strip's
// height.
void conectarLiga(EditorTipo& e) {
  auto& posicionamento = e.contexto().posicionamento;
  const auto& seleccion = e.contexto().ranuras.seleccion();
  // The loop bound of 3 matches the three entries of kBotonsLiga.
  for (int i = 0; i < 3; ++i) {
    const BotonLiga& b = kBotonsLiga[i];
    auto* panel = e.control<QWidget>(b.panel);
    // While dragging, moversin only moves the panel. The row changes only in the drop callback, so
    // it holds the last dropped position, not intermediate ones.
    posicionamento.arrastrable(panel, [&posicionamento, panel](int x, int y) {
      posicionamento.moversin(panel, x, y);
    });
    const size_t x = static_cast<size_t>(b.x);
    alSoltar(panel, [&e, panel, x] {
      // The panel's coordinates are relative to Panel36. For example, Panel42 dropped at (120, 80)
      // stores "120" in column 9 and "80" in column 19.
      e.fila()[x] = std::to_string(panel->x());
      e.fila()[x + 10] = std::to_string(panel->y());
    });
    // A picture dropped on a caption: the caption names its file, which
    // the store then writes in place of the full path.
    auto* lenda = e.control<QLineEdit>(b.lenda);
    const int columna = 2 + i;
    // The drag-over test and the drop both use seleccion, captured by reference from the context.
    // That selection must stay alive as long as the edit accepts drops.
    aceptarSoltar(
        lenda, [&seleccion] { return tovaru::logoDragOver(seleccion); },
        [&e, lenda, columna] { e.contexto().ranuras.ponerim(temimx(e), lenda, columna); });
  }
  // As designed, the hidden button opens the menu's viewer.
  abrirFonte(e, "SpeedButton69", "visormenu");
  auto* Panel45 = e.control<QWidget>("Panel45");
  QObject::connect(e.control<QAbstractButton>("SpeedButton163"), &QAbstractButton::clicked, &e,
                   [Panel45] {
                     // Any height below 40 counts as closed, so a click opens the strip to 260; at
                     // 260 the next click closes it to 20.
                     Panel45->resize(Panel45->width(),
                                     Panel45->height() < 40 ? kTextoAberto : kTextoPechado);
                   });
  // The second callback empties the memo, passing the context's messages to cargar.
  aoReiniciar(e, {},
              [&e] { e.control<Memo>("rtliga")->cargar(QString(), e.contexto().mensaxes); });
  e.despoisCargar([&e, Panel45] {
    const bool conTexto = !e.control<Memo>("rtliga")->texto().isEmpty();
    // The strip opens only when the loaded memo has text, so an empty page shows just the toggle
    // row.
    Panel45->resize(Panel45->width(), conTexto ? kTextoAberto : kTextoPechado);
    // When opened, the strip covers y 4 to 264. raise keeps it above the link buttons, which were
    // created later and would otherwise paint over it.
    Panel45->raise();
  });
}

// menu ----------------------------------------------------------------

class Menu : public QObject {
 public:
  // The object is parented to the editor, so Qt deletes it with the editor; e_ stays valid for its
  // whole life.
  explicit Menu(EditorTipo& e) : QObject(&e), e_(e) {}

  // Entry n of the page, as its button does.
  void escoller(int n) {
    // The viewer's current text is copied into the state before escollerEntrada runs, so that call
    // sees the edits made in the viewer.
    auto& estado = e_.estado();
    estado[ed::kVisorMenu] = visor()->texto().toStdString();
    // This indexes textospax with paxactual cast to size_t, so paxactual must be a valid,
    // non-negative page index.
    ed::escollerEntrada(e_.libro().textospax[static_cast<size_t>(e_.libro().paxactual)], estado, n);
    mostrar();
  }

  // The selected entry's text, mark and image.
  void mostrar() {
    const int n = ed::botonmenu(e_.estado());
    // botonmenu returns 0 when no entry is chosen. Then nothing is reloaded and the marker stays
    // where it is.
    if (!n) return;
    visor()->cargar(QString::fromStdString(e_.estado()[ed::kVisorMenu]));
    // The static_cast holds because boton1's parent is the entradas widget, whose layout
    // construirMenu creates as a QGridLayout.
    auto* grade = static_cast<QGridLayout*>(e_.control<QWidget>("boton1")->parentWidget()->layout());
    auto* marca = e_.control<QWidget>("marcamenu");
    grade->removeWidget(marca);
    // The marker moves to column 0 of row n - 1, beside its button. Entry 3, for example, goes to
    // row 2, next to boton3.
    grade->addWidget(marca, n - 1, 0);
    grade->activate();
    // Calls quitarim for this entry's image column with a last argument of 1, whereas the delete
    // button passes 0.
    e_.contexto().ranuras.quitarim(imaxe(), nome(), ed::columnaImaxeMenu(n), 1);
  }

  // With no entry chosen, botonmenu gives 0 and max raises it to 1, so drops and deletes before
  // any choice act on entry 1's column.
  int colimxmenu() const { return ed::columnaImaxeMenu(std::max(ed::botonmenu(e_.estado()), 1)); }
  VisorHtml* visor() const { return e_.control<VisorHtml>("visormenu"); }
  Imaxe* imaxe() const { return e_.control<Imaxe>("imxmenu"); }
  QLineEdit* nome() const { return e_.control<QLineEdit>("imxmenutxt"); }

 protected:
  // A click in a caption edit selects its entry.
  bool eventFilter(QObject* obxecto, QEvent* evento) override {
    if (evento->type() == QEvent::MouseButtonPress)
      escoller(obxecto->objectName().right(1).toInt());
    // Returning false lets the press still reach the edit, so it still takes focus and places its
    // cursor.
    return false;
  }

 private:
  EditorTipo& e_;
};

// The left column holds the labels, a grid of numbered buttons and caption edits with a green
// marker, the two colour panels and the entry image group. The right column holds the HTML check
// box, the edit button and the viewer.
void construirMenu(EditorTipo& e, QVBoxLayout* disposicion) {
  QWidget* pestana = e.pestana();
  auto* corpo = new QWidget(pestana);
  auto* l = new QHBoxLayout(corpo);
  auto* entradas = new QWidget(corpo);
  auto* grade = new QGridLayout(entradas);
  auto* marca = new QFrame(entradas);
  marca->setObjectName("marcamenu");
  marca->setFixedSize(12, 24);
  pintar(marca, QPalette::Window, Qt::green);
  for (int i = 1; i <= ed::kEntradasMenu; ++i) {
    auto* boton = new QPushButton(QString::number(i), entradas);
    boton->setObjectName(n("boton", i));
    boton->setFixedWidth(40);
    // Column 0 of each row is left free for the marker, which mostrar moves between rows.
    grade->addWidget(boton, i - 1, 1);
    grade->addWidget(edit(entradas, n("txtmenu", i)), i - 1, 2);
  }
  // The marker starts beside entry 1.
  grade->addWidget(marca, 0, 0);
  auto* esquerda = new QVBoxLayout;
  esquerda->addWidget(rotulo(corpo, "Label11"));
  esquerda->addWidget(entradas);
  esquerda->addWidget(rotulo(corpo, "Label7"));
  auto* cores = new QHBoxLayout;
  // These default colours match the ones the reset callback in conectarMenu sets.
  cores->addWidget(panelCor(corpo, "cboton", {}, EditorTipo::cor(ed::kCorBotonNovo, Qt::white)));
  cores->addWidget(panelCor(corpo, "cbtexto", {}, Qt::black));
  esquerda->addLayout(cores);
  auto* GroupBox104 = new QGroupBox(corpo);
  GroupBox104->setObjectName("GroupBox104");
  auto* imaxeEntrada = new QHBoxLayout(GroupBox104);
  auto* imxmenu = imaxe(GroupBox104, "imxmenu", 120, 90);
  imxmenu->setProporcional(true);
  imaxeEntrada->addWidget(imxmenu);
  edit(GroupBox104, "imxmenutxt", imaxeEntrada)->setReadOnly(true);
  imaxeEntrada->addWidget(borrar(GroupBox104, "imxmenubc"));
  esquerda->addWidget(GroupBox104);
  esquerda->addStretch(1);
  l->addLayout(esquerda);
  auto* dereita = new QVBoxLayout;
  auto* cabeza = new QHBoxLayout;
  cabeza->addWidget(rotulo(corpo, "Label12"));
  auto* mhtml = new QCheckBox(QStringLiteral("HTML"), corpo);
  mhtml->setObjectName("mhtml");
  mhtml->setChecked(true);
  // The box is checked and disabled, so it always reads as HTML and the user cannot change it.
  mhtml->setEnabled(false);
  cabeza->addWidget(mhtml);
  auto* editar = new QPushButton(QStringLiteral("HTML..."), corpo);
  editar->setObjectName("SpeedButton98");
  cabeza->addWidget(editar);
  cabeza->addStretch(1);
  dereita->addLayout(cabeza);
  auto* visor = new VisorHtml(corpo);
  visor->setObjectName("visormenu");
  visor->setMinimumSize(410, 260);
  dereita->addWidget(visor, 1);
  l->addLayout(dereita, 1);
  disposicion->addWidget(corpo);
}

// The caption edits show the buttons' colours.
void pintarLendas(EditorTipo& e) {
  // Reads both panel colours once, then sets every caption edit's Base role (background) and Text
  // role from them.
  const QColor fondo = e.control<PanelCor>("cboton")->cor();
  const QColor texto = e.control<PanelCor>("cbtexto")->cor();
  for (int i = 1; i <= ed::kEntradasMenu; ++i) {
    auto* lenda = e.control<QWidget>(n("txtmenu", i).toStdString());
    pintar(lenda, QPalette::Base, fondo);
    pintar(lenda, QPalette::Text, texto);
  }
}

void conectarMenu(EditorTipo& e) {
  // Menu is the receiver of the connections below, so they end when it is deleted with the editor.
  auto* menu = new Menu(e);
  abrirFonte(e, "SpeedButton98", "visormenu");
  // A new book's panels: the colours a new menu page then takes.
  aoReiniciar(e, [&e] {
    e.control<PanelCor>("cboton")->setCor(EditorTipo::cor(ed::kCorBotonNovo, Qt::white));
    e.control<PanelCor>("cbtexto")->setCor(Qt::black);
  });
  for (int i = 1; i <= ed::kEntradasMenu; ++i) {
    QObject::connect(e.control<QAbstractButton>(n("boton", i).toStdString()),
                     &QAbstractButton::clicked, menu, [menu, i] { menu->escoller(i); });
    // The filter makes a press inside a caption edit choose the entry, just as its numbered button
    // does.
    e.control<QWidget>(n("txtmenu", i).toStdString())->installEventFilter(menu);
  }
  for (const char* panel : {"cboton", "cbtexto"})
    QObject::connect(e.control<PanelCor>(panel), &PanelCor::premido, &e, [&e, panel] {
      // The captions are repainted only when escollerCor returns a valid colour.
      if (escollerCor(e, e.control<PanelCor>(panel)).isValid()) pintarLendas(e);
    });
  const auto& seleccion = e.contexto().ranuras.seleccion();
  aceptarSoltar(
      menu->imaxe(), [&seleccion] { return tovaru::logoDragOver(seleccion); },
      [&e, menu] { e.contexto().ranuras.ponerim(menu->imaxe(), menu->nome(), menu->colimxmenu()); });
  QObject::connect(e.control<QAbstractButton>("imxmenubc"), &QAbstractButton::clicked, menu,
                   [&e, menu] {
                     e.contexto().ranuras.quitarim(menu->imaxe(), menu->nome(), menu->colimxmenu(), 0);
                   });
  // The order after a load is: paint the captions in the loaded colours, show the chosen entry,
  // then give the viewer the book's background colour, with white as the fallback.
  e.despoisCargar([&e, menu] {
    pintarLendas(e);
    menu->mostrar();
    pintar(menu->visor(), QPalette::Base, EditorTipo::cor(e.libro().config.corfondo, Qt::white));
  });
  // Saving copies the viewer text into the same state key that escoller fills, so unsaved viewer
  // edits are kept.
  e.antesGardar([&e, menu] { e.estado()[ed::kVisorMenu] = menu->visor()->texto().toStdString(); });
}

// paneld --------------------------------------------------------------

void construirPaneld(EditorTipo& e, QVBoxLayout* disposicion) {
  QWidget* pestana = e.pestana();
  disposicion->addWidget(rotulo(pestana, "Label8"));
  auto* grade = new QGridLayout;
  static const char* const kImaxes[] = {"Image36", "Image37", "Image38", "Image39",
                                        "Image40", "Image41", "Image43", "Image47"};
  static const char* const kBorrar[] = {"SpeedButton128", "SpeedButton143", "SpeedButton145",
                                        "SpeedButton146", "SpeedButton148", "SpeedButton149",
                                        "SpeedButton151", "SpeedButton152"};
  // The two name arrays are parallel and indexed by i; the slots go into four rows of two. For
  // example, i = 5 gives row 2, column 1, title "6 ", GroupBox77, name edit impanel6 and delete
  // button SpeedButton149.
  for (int i = 0; i < 8; ++i) {
    auto* grupo = new QGroupBox(QString::number(i + 1) + " ", pestana);
    grupo->setObjectName(n("GroupBox", 72 + i));
    grupo->setLayout(ranuraImaxe(grupo, kImaxes[i], n("impanel", i + 1), kBorrar[i]));
    grade->addWidget(grupo, i / 2, i % 2);
  }
  disposicion->addLayout(grade);
  auto* Panel97 = new QWidget(pestana);
  Panel97->setObjectName("Panel97");
  auto* fondo = new QVBoxLayout(Panel97);
  fondo->addWidget(rotulo(Panel97, "labelimxfondo"));
  // A further image slot, for the background, sits below the eight.
  fondo->addLayout(ranuraImaxe(Panel97, "Image71", "imxfondopalneltx", "SpeedButton95"));
  disposicion->addWidget(Panel97);
}

// ligas2 --------------------------------------------------------------

void construirLigas2(EditorTipo& e, QVBoxLayout* disposicion) {
  QWidget* pestana = e.pestana();
  auto* grade = new QGridLayout;
  grade->addWidget(rotulo(pestana, "Label46"), 0, 1);
  grade->addWidget(rotulo(pestana, "Label47"), 0, 2);
  static const char* const kLendas[] = {"Edit4",  "Edit7",  "Edit11", "Edit13", "Edit15",
                                        "Edit32", "Edit31", "Edit30", "Edit29", "Edit17"};
  static const char* const kDestinos[] = {"Edit2",  "Edit10", "Edit12", "Edit14", "Edit16",
                                          "Edit28", "Edit27", "Edit26", "Edit25", "Edit24"};
  // Row 0 holds the headers. Row i + 1 holds the number, caption kLendas[i] and target
  // kDestinos[i], so row 1 pairs Edit4 with Edit2.
  for (int i = 0; i < 10; ++i) {
    grade->addWidget(new QLabel(QString::number(i + 1), pestana), i + 1, 0);
    grade->addWidget(edit(pestana, kLendas[i]), i + 1, 1);
    grade->addWidget(edit(pestana, kDestinos[i]), i + 1, 2);
  }
  disposicion->addLayout(grade);
  auto* GroupBox80 = new QGroupBox(pestana);
  GroupBox80->setObjectName("GroupBox80");
  GroupBox80->setLayout(ranuraImaxe(GroupBox80, "imxboton", "nomimxboton", "SpeedButton172"));
  disposicion->addWidget(GroupBox80);
}

}  // namespace

// Registers a builder and a connector for each page kind; paneld and ligas2 get no connector ({}).
void comportamentoLigas(Comportamentos& c) {
  c[Tipo::liga] = {construirLiga, conectarLiga};
  c[Tipo::menu] = {construirMenu, conectarMenu};
  c[Tipo::paneld] = {construirPaneld, {}};
  c[Tipo::ligas2] = {construirLigas2, {}};
}
