// What the editors of galleries and pairs do beyond their descriptions:
// their item boxes, the family of sound slots found by name, the large
// images of the gallery, the colours of the memory games, the mode switch
// of the pairs page and the flags of the memory grid.
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "editors/editor_tipo.h"
#include "editors/fabrica_editores.h"
#include "editors/imaxe.h"
#include "editors/ranuras.h"
#include "editors/son.h"
#include "editors/soltar.h"
#include "editors/tipos/galerias.h"
#include "editors/tipos/presentacion.h"
#include "media/seleccion.h"
#include "platform/edit_etiquetada.h"
#include "platform/panel_cor.h"

using namespace presentacion;
using tovaru::Tipo;
namespace ed = tovaru::editores;

namespace {


QGroupBox* caixaItem(QWidget* pai, const QString& nome, int numero) {
  auto* grupo = new QGroupBox(QString::number(numero) + " ", pai);
  grupo->setObjectName(nome);
  return grupo;
}

// The family of sound slots: controls named prefix + role + number, the
// number being the page column. Each handler finds the slot's other
// controls by name from the sender's.

void ponparson(EditorTipo& e, QLineEdit* emisor) {
  // A name that yields no column (0) is ignored. Otherwise the sibling play button "bp" is found
  // by name and ponerson gets it together with the edit, the selected resource and the column.
  const ed::NomeRanura nome = ed::partirNome(emisor->objectName().toStdString());
  if (!nome.columna) return;
  auto* tocar = e.control<QAbstractButton>(ed::nomeIrman(nome, "bp"));
  e.contexto().ranuras.ponerson(tocar, emisor, e.contexto().ranuras.seleccion().recursosel,
                                nome.columna);
}

// A zero column means nothing plays. Otherwise the sound played is the editor's row entry at that
// column.
void playparson(EditorTipo& e, QObject* emisor) {
  if (const int columna = ed::columnaTocar(emisor->objectName().toStdString()))
    e.contexto().son.sonar(e.fila()[static_cast<size_t>(columna)]);
}

// Clears the slot through quitarson with 0 as the last argument. The call after load in
// conectarFamilia differs only in passing 1.
void borrarparson(EditorTipo& e, QObject* emisor) {
  const ed::NomeRanura nome = ed::partirNome(emisor->objectName().toStdString());
  if (!nome.columna) return;
  e.contexto().ranuras.quitarson(e.control<QAbstractButton>(ed::nomeIrman(nome, "bp")),
                                 e.control<QLineEdit>(ed::nomeIrman(nome, "tx")), nome.columna, 0);
}

// The slots prefix + 13..18 or 1..12: wires the family's handlers, and
// shows the slots on each load while mostrar holds for the page.
void conectarFamilia(EditorTipo& e, const char* prefixo, int primeiro, int ultimo,
                     const char* papelBorrar, std::function<bool()> mostrar) {
  // Each column c builds the three names from the prefix. With "imxgaleria" and 13 these are
  // imxgaleriatx13, imxgaleriabp13 and imxgaleria + papelBorrar + 13, which must match the names
  // the build step gave.
  const auto& seleccion = e.contexto().ranuras.seleccion();
  const std::string p = prefixo;
  for (int c = primeiro; c <= ultimo; ++c) {
    const std::string numero = std::to_string(c);
    auto* tx = e.control<QLineEdit>(p + "tx" + numero);
    auto* bp = e.control<QAbstractButton>(p + "bp" + numero);
    auto* br = e.control<QAbstractButton>(p + papelBorrar + numero);
    aceptarSoltar(
        tx, [&seleccion] { return tovaru::txtsonDragOver(seleccion); },
        [&e, tx] { ponparson(e, tx); });
    // The editor is the context object of each connection, so the handlers, which hold e by
    // reference, stop with it.
    QObject::connect(bp, &QAbstractButton::clicked, &e, [&e, bp] { playparson(e, bp); });
    QObject::connect(br, &QAbstractButton::clicked, &e, [&e, br] { borrarparson(e, br); });
  }
  // p is a local string and the lambda runs after this function returns, so p, the column bounds
  // and mostrar are captured by value.
  e.despoisCargar([&e, p, primeiro, ultimo, mostrar] {
    // mostrar is read at each load. Galeriaimax always passes true, while parellas2 lets only its
    // sound mode through.
    if (!mostrar()) return;
    for (int c = primeiro; c <= ultimo; ++c)
      e.contexto().ranuras.quitarson(e.control<QAbstractButton>(p + "bp" + std::to_string(c)),
                                     e.control<QLineEdit>(p + "tx" + std::to_string(c)), c, 1);
  });
}

// Galeriaimax ---------------------------------------------------------

constexpr const char* kCaixasGaleria[] = {"grimax1",   "GroupBox3", "GroupBox4",
                                          "GroupBox7", "GroupBox6", "GroupBox5"};
// Indexed by item number minus one. These buttons clear an item's large image field, while
// kBorrarGaleria goes to the item's picture slot.
constexpr const char* kBorrarGrande[] = {"SpeedButton28", "SpeedButton30", "SpeedButton32",
                                         "SpeedButton56", "SpeedButton54", "SpeedButton52"};
constexpr const char* kBorrarGaleria[] = {"SpeedButton29", "SpeedButton31", "SpeedButton33",
                                          "SpeedButton57", "SpeedButton55", "SpeedButton53"};

// Six item boxes on a two-column grid, item i at row (i-1)/2 and column (i-1)%2: item 5 lands at
// row 2, column 0. Each box has a picture slot spanning three rows on the left; on the right come
// the large image name with its remove button, the sound slot and the caption edit.
void construirGaleriaimax(EditorTipo& e, QVBoxLayout* disposicion) {
  QWidget* pestana = e.pestana();
  auto* grade = new QGridLayout;
  for (int i = 1; i <= 6; ++i) {
    auto* grupo = caixaItem(pestana, kCaixasGaleria[i - 1], i);
    auto* g = new QGridLayout(grupo);
    g->addLayout(ranuraImaxe(grupo, n("gimax", i), {}, kBorrarGaleria[i - 1]), 0, 0, 3, 1);
    auto* grande = new QHBoxLayout;
    // Read-only, so the field changes only through the drop and the remove button wired in
    // conectarGaleriaimax.
    edit(grupo, n("txtimaxg", i), grande)->setReadOnly(true);
    grande->addWidget(borrar(grupo, kBorrarGrande[i - 1]));
    g->addLayout(grande, 0, 1);
    // The sound slots are numbered 12 + i, so 13 to 18, the range conectarFamilia wires.
    g->addLayout(ranuraSon(grupo, n("imxgaleriabp", 12 + i), n("imxgaleriatx", 12 + i),
                           n("imxgaleriabc", 12 + i), QStringLiteral("Son")),
                 1, 1);
    auto* lenda = new QHBoxLayout;
    edit(grupo, n("txtgimax", i), lenda);
    g->addLayout(lenda, 2, 1);
    grade->addWidget(grupo, (i - 1) / 2, (i - 1) % 2);
  }
  disposicion->addLayout(grade);
  auto* ver = new QCheckBox(pestana);
  ver->setObjectName("chvercimaxe");
  ver->setChecked(true);
  disposicion->addWidget(ver);
}

// A large image dropped on item i goes through ponerim into column 6 + i (item 1 into column 7).
// The remove button empties both the field and that row entry.
void conectarGaleriaimax(EditorTipo& e) {
  const auto& seleccion = e.contexto().ranuras.seleccion();
  for (int i = 1; i <= 6; ++i) {
    auto* grande = e.control<QLineEdit>(n("txtimaxg", i).toStdString());
    aceptarSoltar(
        grande, [&seleccion] { return tovaru::logoDragOver(seleccion); },
        [&e, grande, i] { e.contexto().ranuras.ponerim(temimx(e), grande, 6 + i); });
    QObject::connect(e.control<QAbstractButton>(kBorrarGrande[i - 1]), &QAbstractButton::clicked,
                     &e, [&e, grande, i] {
                       grande->clear();
                       e.fila()[static_cast<size_t>(6 + i)].clear();
                     });
  }
  conectarFamilia(e, "imxgaleria", 13, 18, "bc", [] { return true; });
}

// caras ---------------------------------------------------------------

constexpr const char* kCaixasCaras[] = {"GroupBox2",  "GroupBox46", "GroupBox47",
                                        "GroupBox48", "GroupBox49", "GroupBox50"};
constexpr const char* kBorrarCaras[] = {"SpeedButton1",  "SpeedButton16",  "SpeedButton20",
                                        "SpeedButton99", "SpeedButton100", "SpeedButton101"};

// Time, background and card back of a memory game.
QHBoxLayout* filaXogo(QWidget* pai, const char* rotuloTempo, const char* tempo,
                      const char* segundos, const char* fondo, const char* tapa) {
  // Builds a row of time label, time edit capped at 60 pixels, optional seconds label (a null name
  // skips it, as parellas2 does), a background panel starting white and a card back panel starting
  // black.
  auto* fila = new QHBoxLayout;
  fila->addWidget(rotulo(pai, rotuloTempo));
  auto* t = edit(pai, tempo);
  t->setMaximumWidth(60);
  fila->addWidget(t);
  if (segundos) fila->addWidget(rotulo(pai, segundos));
  fila->addWidget(panelCor(pai, fondo, {}, Qt::white));
  fila->addWidget(panelCor(pai, tapa, {}, Qt::black));
  fila->addStretch(1);
  return fila;
}

// Reads the colour of the caracol panel and paints it as the Window background of all six item
// boxes.
void pintarCaixasCaras(EditorTipo& e) {
  const QColor cor = e.control<PanelCor>("caracol")->cor();
  for (const char* caixa : kCaixasCaras) pintar(e.control<QWidget>(caixa), QPalette::Window, cor);
}

// Six picture slots (caraimN with name caraN) on a two-column grid, followed by the game row.
void construirCaras(EditorTipo& e, QVBoxLayout* disposicion) {
  auto* Panel65 = new QWidget(e.pestana());
  Panel65->setObjectName("Panel65");
  auto* grade = new QGridLayout(Panel65);
  for (int i = 1; i <= 6; ++i) {
    auto* grupo = caixaItem(Panel65, kCaixasCaras[i - 1], i);
    grupo->setLayout(ranuraImaxe(grupo, n("caraim", i), n("cara", i), kBorrarCaras[i - 1]));
    grade->addWidget(grupo, (i - 1) / 2, (i - 1) % 2);
  }
  disposicion->addWidget(Panel65);
  disposicion->addLayout(filaXogo(e.pestana(), "Label33", "caratempo", "Label34", "caracol", "caratapa"));
}

void conectarCaras(EditorTipo& e) {
  QObject::connect(e.control<PanelCor>("caracol"), &PanelCor::premido, &e, [&e] {
    // The boxes are repainted only when escollerCor returns a valid colour.
    if (escollerCor(e, e.control<PanelCor>("caracol")).isValid()) pintarCaixasCaras(e);
  });
  QObject::connect(e.control<PanelCor>("caratapa"), &PanelCor::premido, &e,
                   [&e] { escollerCor(e, e.control<PanelCor>("caratapa")); });
  // Repainting after each load makes the boxes match the loaded colour.
  e.despoisCargar([&e] { pintarCaixasCaras(e); });
}

// galeriasons ---------------------------------------------------------

void construirGaleriasons(EditorTipo& e, QVBoxLayout* disposicion) {
  static const char* const kCaixas[] = {"GroupBox8",  "GroupBox9",  "GroupBox10",
                                        "GroupBox13", "GroupBox12", "GroupBox11"};
  static const char* const kBorrarImaxe[] = {"SpeedButton58", "SpeedButton59", "SpeedButton60",
                                             "SpeedButton61", "SpeedButton62", "SpeedButton63"};
  static const char* const kTocar[] = {"SpeedButton35", "SpeedButton37", "SpeedButton39",
                                       "SpeedButton45", "SpeedButton43", "SpeedButton41"};
  static const char* const kBorrarSon[] = {"SpeedButton34", "SpeedButton36", "SpeedButton38",
                                           "SpeedButton44", "SpeedButton42", "SpeedButton40"};
  QWidget* pestana = e.pestana();
  auto* grade = new QGridLayout;
  // Same two-column grid as the gallery. The picture spans two rows beside the caption and sound
  // slot. comportamentoGalerias registers no wiring step for this kind.
  for (int i = 1; i <= 6; ++i) {
    auto* grupo = caixaItem(pestana, kCaixas[i - 1], i);
    auto* g = new QGridLayout(grupo);
    g->addLayout(ranuraImaxe(grupo, n("sonimx", i), {}, kBorrarImaxe[i - 1]), 0, 0, 2, 1);
    auto* lenda = new QHBoxLayout;
    edit(grupo, n("txtsonimx", i), lenda);
    g->addLayout(lenda, 0, 1);
    g->addLayout(ranuraSon(grupo, kTocar[i - 1], n("txtson", i), kBorrarSon[i - 1]), 1, 1);
    grade->addWidget(grupo, (i - 1) / 2, (i - 1) % 2);
  }
  disposicion->addLayout(grade);
  auto* ver = new QCheckBox(pestana);
  ver->setObjectName("chvercsons");
  ver->setChecked(true);
  disposicion->addWidget(ver);
}

// parellas2 -----------------------------------------------------------

void construirParellas2(EditorTipo& e, QVBoxLayout* disposicion) {
  // The sound mode box, then twelve picture items four per row, item i at row (i-1)/4 and column
  // (i-1)%4 (item 7 at row 1, column 2), with 64x48 pictures. Then twelve sound slots three per
  // row, and the game row.
  auto* Panel69 = new QWidget(e.pestana());
  Panel69->setObjectName("Panel69");
  auto* l = new QVBoxLayout(Panel69);
  auto* sons = new QCheckBox(Panel69);
  sons->setObjectName("chparson");
  l->addWidget(sons);
  auto* imaxes = new QWidget(Panel69);
  imaxes->setObjectName("imaxesparellas");
  auto* gi = new QGridLayout(imaxes);
  for (int i = 1; i <= 12; ++i) {
    auto* item = new QVBoxLayout;
    item->addLayout(
        ranuraImaxe(imaxes, n("par2imx", i), n("par2label", i), n("par2bot", i), {64, 48}));
    // Items 1-6 have a text, under its heading; 7-12 are their partners.
    if (i <= 6) {
      auto* texto = edit(imaxes, n("par2tx", i));
      item->addWidget(texto->etiqueta());
      item->addWidget(texto);
    }
    item->addStretch(1);
    gi->addLayout(item, (i - 1) / 4, (i - 1) % 4);
  }
  l->addWidget(imaxes);
  auto* panelparson = new QWidget(Panel69);
  panelparson->setObjectName("panelparson");
  auto* gs = new QGridLayout(panelparson);
  for (int i = 1; i <= 12; ++i)
    gs->addLayout(ranuraSon(panelparson, n("parsonbp", i), n("parsontx", i), n("parsonbr", i),
                            QString::number(i)),
                  (i - 1) / 3, (i - 1) % 3);
  // The sound panel starts hidden. mostrarModo sets the real visibility after load and on each
  // mode change.
  panelparson->hide();
  l->addWidget(panelparson);
  l->addLayout(filaXogo(Panel69, "Label65", "tempopar2", nullptr, "fondopar2", "carapar2"));
  disposicion->addWidget(Panel69);
}

// The texts of the items stay on the editor in both modes.
void mostrarModo(EditorTipo& e, bool sons) {
  // In sound mode the panel shows and each item's picture, name and button hide; otherwise the
  // reverse.
  e.control<QWidget>("panelparson")->setVisible(sons);
  for (int i = 1; i <= 12; ++i) {
    e.control<QWidget>(n("par2imx", i).toStdString())->setVisible(!sons);
    e.control<QWidget>(n("par2label", i).toStdString())->setVisible(!sons);
    e.control<QWidget>(n("par2bot", i).toStdString())->setVisible(!sons);
  }
}

void conectarParellas2(EditorTipo& e) {
  auto* sons = e.control<QCheckBox>("chparson");
  // Only a real change of the box by the author (mouse or keyboard) changes
  // the mode; the twelve media columns then change meaning, so the media
  // of the other kind go.
  QObject::connect(sons, &QCheckBox::clicked, &e, [&e](bool marcada) {
    // Checking clears the picture of each of the twelve columns, unchecking clears each sound.
    // Only then does cambiarModoParellas change the row's mode, and the widgets follow.
    auto& ranuras = e.contexto().ranuras;
    for (int i = 1; i <= 12; ++i) {
      if (marcada)
        ranuras.quitarim(e.control<Imaxe>(n("par2imx", i).toStdString()),
                         e.control<QLineEdit>(n("par2label", i).toStdString()), i, 0);
      else
        ranuras.quitarson(e.control<QAbstractButton>(n("parsonbp", i).toStdString()),
                          e.control<QLineEdit>(n("parsontx", i).toStdString()), i, 0);
    }
    ed::cambiarModoParellas(e.fila(), marcada);
    mostrarModo(e, marcada);
  });
  // The sound family uses the parson names 1 to 12 with "br" as remove role. It is shown after
  // load only when the loaded row is in sound mode.
  conectarFamilia(e, "parson", 1, 12, "br", [&e] { return ed::modoSons(e.fila()); });
  // The panel names are string literals, so the captured pointers stay valid for the lambdas'
  // lifetime.
  for (const char* panel : {"fondopar2", "carapar2"})
    QObject::connect(e.control<PanelCor>(panel), &PanelCor::premido, &e,
                     [&e, panel] { escollerCor(e, e.control<PanelCor>(panel)); });
  e.despoisCargar([&e] { mostrarModo(e, ed::modoSons(e.fila())); });
}

// cadros2 -------------------------------------------------------------

void construirCadros2(EditorTipo& e, QVBoxLayout* disposicion) {
  // Two panels, Panel110 and Panel111, side by side, each with a label and a picture slot. Below
  // them, spanning both, is the row with the number edit.
  auto* Panel109 = new QWidget(e.pestana());
  Panel109->setObjectName("Panel109");
  auto* l = new QGridLayout(Panel109);
  for (int i = 1; i <= 2; ++i) {
    auto* panel = new QWidget(Panel109);
    panel->setObjectName(n("Panel", 109 + i));
    auto* v = new QVBoxLayout(panel);
    v->addWidget(rotulo(panel, i == 1 ? "labelcadros2" : "labelcadros2c"));
    v->addLayout(ranuraImaxe(panel, n("cadros2imx", i), n("cadros2imxtx", i), n("cadros2imxbt", i)));
    l->addWidget(panel, 0, i - 1);
  }
  auto* numero = new QHBoxLayout;
  numero->addWidget(rotulo(Panel109, "cadros2txlabel"));
  auto* cadros = edit(Panel109, "cadros2txnumero");
  cadros->setMaximumWidth(50);
  numero->addWidget(cadros);
  numero->addStretch(1);
  l->addLayout(numero, 1, 0, 1, 2);
  disposicion->addWidget(Panel109);
}

void conectarCadros2(EditorTipo& e) {
  const auto& seleccion = e.contexto().ranuras.seleccion();
  // The drop of image i also marks column i; a clear leaves the mark.
  for (int i = 1; i <= 2; ++i) {
    auto* imaxe = e.control<Imaxe>(n("cadros2imx", i).toStdString());
    auto* nome = e.control<QLineEdit>(n("cadros2imxtx", i).toStdString());
    aceptarSoltar(
        imaxe, [&seleccion] { return tovaru::logoDragOver(seleccion); },
        [&e, imaxe, nome, i] {
          const auto& seleccion = e.contexto().ranuras.seleccion();
          e.contexto().ranuras.ponerim(imaxe, nome, 3 + i);
          // The mark is set only when the row entry 3 + i really holds the selected resource after
          // ponerim, and never for an empty selection. Dropping "a.png" as image 2 checks entry 5
          // and, if it equals "a.png", writes "2" into entry 2.
          if (!seleccion.recursosel.empty() && e.fila()[static_cast<size_t>(3 + i)] == seleccion.recursosel)
            e.fila()[static_cast<size_t>(i)] = std::to_string(i);
        });
  }
}

}  // namespace

// galeriasons registers only its build step, with an empty wiring step.
void comportamentoGalerias(Comportamentos& c) {
  c[Tipo::Galeriaimax] = {construirGaleriaimax, conectarGaleriaimax};
  c[Tipo::caras] = {construirCaras, conectarCaras};
  c[Tipo::galeriasons] = {construirGaleriasons, {}};
  c[Tipo::parellas2] = {construirParellas2, conectarParellas2};
  c[Tipo::cadros2] = {construirCadros2, conectarCadros2};
}
