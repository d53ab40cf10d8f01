// What the editors of classifying and dragging activities do beyond their
// descriptions: their boxes as the window's design groups them, and the
// item boxes that take the colour of the background panel.
#include <QCheckBox>
#include <array>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "editors/editor_tipo.h"
#include "editors/fabrica_editores.h"
#include "editors/tipos/pezas.h"
#include "platform/dialogos.h"
#include "platform/panel_cor.h"
#include "shell/xanela_principal.h"

using pezas::n;

namespace {

// The two boxes of a classification, each with its name, background
// picture and opacity: {group box, name, picture, clear button, opacity}.
using NomesCaixa = std::array<const char*, 5>;

// Lays the two target boxes side by side in row 0 of l, box 1 at column 0 and box 2 at column 1.
// Inside each box the name label spans row 0, and the edit, picture and clear button sit in
// columns 1 and 2. The opacity edit and its % sign fill row 3.
void caixasDestino(QGridLayout* l, QWidget* pai, const std::array<NomesCaixa, 2>& caixas) {
  for (int k = 0; k < 2; ++k) {
    const NomesCaixa& c = caixas[static_cast<size_t>(k)];
    auto* g = pezas::caixa(pai, c[0], k == 0 ? "Caixa 1" : "Caixa 2");
    auto* gl = new QGridLayout(g);
    // The name's label over its edit: the box is narrow.
    auto* nome = pezas::edit(g, c[1]);
    gl->addWidget(nome->etiqueta(), 0, 0, 1, 3);
    gl->addWidget(nome, 1, 1);
    gl->addWidget(imaxeNomeada(g, c[2]), 2, 1);
    gl->addWidget(pezas::quitar(g, c[3]), 2, 2);
    pezas::fila(gl, 3, pezas::edit(g, c[4], QStringLiteral("Opacidade ")));
    gl->addWidget(new QLabel(QStringLiteral("%"), g), 3, 2);
    l->addWidget(g, 0, k);
  }
}

// The two radio buttons that put an item into box 1 or box 2.
void botonsCaixa(QWidget* pai, QBoxLayout* l, const QString& caixa1, const QString& caixa2) {
  // Both buttons share pai, so Qt makes them exclusive, and the first one is checked, so a new
  // item starts in box 1.
  for (const QString& nome : {caixa1, caixa2}) {
    auto* b = new QRadioButton(nome == caixa1 ? "Caixa 1" : "Caixa 2", pai);
    b->setObjectName(nome);
    b->setChecked(nome == caixa1);
    l->addWidget(b);
  }
}

void construirTxtclasifica(EditorTipo&, QVBoxLayout* disposicion) {
  auto* corpo = new QWidget;
  auto* l = new QGridLayout(corpo);
  caixasDestino(l, corpo,
                {{{"GroupBox27", "nomcaixa1", "caixaimx1", "SpeedButton88", "trp1"},
                  {"GroupBox28", "nomcaixa2", "caixaimx2", "SpeedButton89", "trp2"}}});
  auto* rotulo = new QLabel(QStringLiteral("Textos para clasificar."), corpo);
  rotulo->setObjectName("Label25");
  l->addWidget(rotulo, 1, 0, 1, 2);
  // Six items go in rows 2 to 4, two per row: row 1+(item+1)/2 and column (item-1)%2 give item 1
  // (2,0), item 2 (2,1), item 3 (3,0) and item 6 (4,1). Item 1's edit is named Edit45 literally,
  // while items 2 to 6 pass 46 to 50. The buttons pass 3+2*item and 4+2*item, so item 1 gets 5 and
  // 6 and item 6 gets 15 and 16.
  for (int item = 1; item <= 6; ++item) {
    auto* g = new QGroupBox(corpo);
    auto* fila = new QHBoxLayout(g);
    fila->addWidget(pezas::edit(g, item == 1 ? QString("Edit45") : n("edit", 44 + item)), 1);
    botonsCaixa(g, fila, n("checkbox", 3 + 2 * item), n("checkbox", 4 + 2 * item));
    l->addWidget(g, 1 + (item + 1) / 2, (item - 1) % 2);
  }
  disposicion->addWidget(corpo);
}

// The builder and conectarImgclasifica both use this array, so the boxes painted are exactly the
// boxes built.
constexpr const char* kCaixasImgclasifica[] = {"GroupBox31", "GroupBox32", "GroupBox33",
                                               "GroupBox36", "GroupBox57", "GroupBox99"};
constexpr const char* kBorrarImgclasifica[] = {"SpeedButton92", "SpeedButton93",
                                               "SpeedButton94", "SpeedButton78",
                                               "SpeedButton105", "SpeedButton109"};

void construirImgclasifica(EditorTipo&, QVBoxLayout* disposicion) {
  auto* corpo = new QWidget;
  auto* l = new QGridLayout(corpo);
  caixasDestino(l, corpo,
                {{{"GroupBox29", "nomcaixaim1", "caimclimx1", "SpeedButton90", "trp3"},
                  {"GroupBox30", "nomcaixaim2", "caimclimx2", "SpeedButton91", "trp4"}}});
  // The colour panel sits at the top of column 2, beside the two target boxes.
  auto* fondo = new PanelCor(corpo);
  fondo->setObjectName("imcorfondo");
  fondo->setText(QStringLiteral("Cor de fondo"));
  fondo->setMinimumWidth(120);
  l->addWidget(fondo, 0, 2, Qt::AlignTop);
  for (int item = 1; item <= 6; ++item) {
    auto* g = pezas::caixa(corpo, kCaixasImgclasifica[item - 1], QString::number(item) + " ");
    auto* gl = new QGridLayout(g);
    gl->addWidget(imaxeNomeada(g, n("climx", item), 72, 60), 0, 0, 2, 1);
    gl->addWidget(pezas::quitar(g, kBorrarImgclasifica[item - 1]), 0, 1);
    auto* botons = new QVBoxLayout;
    // Item 1 names its box-1 button first; the others their box-2 one.
    const int caixa1 = item == 1 ? 17 : 16 + 2 * item;
    const int caixa2 = item == 1 ? 18 : 15 + 2 * item;
    botonsCaixa(g, botons, n("checkbox", caixa1), n("checkbox", caixa2));
    gl->addLayout(botons, 0, 2, 2, 1);
    // Items 1 to 3 fill row 1 and items 4 to 6 fill row 2, three per row.
    l->addWidget(g, 1 + (item - 1) / 3, (item - 1) % 3);
  }
  // Two check boxes with no text go in row 3, at columns 0 and 1.
  for (int k : {0, 1}) {
    auto* c = new QCheckBox(corpo);
    c->setObjectName(k == 0 ? "chimxclac" : "chimxcla");
    l->addWidget(c, 3, k);
  }
  disposicion->addWidget(corpo);
}

// The item boxes take the colour of the background panel.
void seguirCor(EditorTipo& e, const char* panel, const std::vector<const char*>& caixas) {
  // caixas is copied into the lambda, so the vector outlives this call. e is captured by reference
  // and must outlive every copy of pintar.
  auto pintar = [&e, panel, caixas] {
    const QColor cor = e.control<PanelCor>(panel)->cor();
    for (const char* caixa : caixas) pezas::pintar(e.control(caixa), cor);
  };
  auto* fondo = e.control<PanelCor>(panel);
  // The connection's context is e, so it ends when the editor is destroyed. A cancelled dialog
  // gives an invalid colour and leaves the panel and the boxes unchanged.
  QObject::connect(fondo, &PanelCor::premido, &e, [&e, fondo, pintar] {
    const QColor escollida = e.contexto().dialogos.escollerCor(fondo->cor());
    if (!escollida.isValid()) return;
    fondo->setCor(escollida);
    pintar();
  });
  // pintar is also handed to despoisCargar, so the boxes are repainted from the panel's colour at
  // that point too, not only after a pick.
  e.despoisCargar(pintar);
}

void conectarImgclasifica(EditorTipo& e) {
  seguirCor(e, "imcorfondo", {std::begin(kCaixasImgclasifica), std::end(kCaixasImgclasifica)});
}

void construirTxtarrastra(EditorTipo&, QVBoxLayout* disposicion) {
  auto* corpo = new QWidget;
  auto* l = new QHBoxLayout(corpo);
  // (text to drag, fixed text), row by row.
  static const char* const kFilas[][2] = {{"Edit35", "Edit38"},
                                          {"Edit37", "Edit36"},
                                          {"Edit39", "Edit40"},
                                          {"Edit42", "Edit41"},
                                          {"Edit44", "Edit43"}};
  auto* arrastrar = pezas::caixa(corpo, "GroupBox52", QStringLiteral("  Textos que se arrastran  "));
  auto* fixos = pezas::caixa(corpo, "GroupBox51", QStringLiteral(" Textos fixos  "));
  auto* la = new QVBoxLayout(arrastrar);
  auto* lf = new QVBoxLayout(fixos);
  // Each pair adds one edit to each column, so row k of the dragged texts sits level with row k of
  // the fixed ones. The pairs decide which edits face each other, not the numbers in the names.
  for (const auto& fila : kFilas) {
    la->addWidget(pezas::edit(arrastrar, fila[0]));
    lf->addWidget(pezas::edit(fixos, fila[1]));
  }
  l->addWidget(arrastrar);
  l->addWidget(fixos);
  disposicion->addWidget(corpo);
}

// This is the drag panel's design colour. The builder and CorInicialArrastra both use it, so the
// colour set at build time and the colour restored for a new book agree.
constexpr char kCorArrastra[] = "84E1FD";
constexpr const char* kCaixasImgarrastra[] = {"GroupBox17", "GroupBox23", "GroupBox37",
                                              "GroupBox39", "GroupBox40", "GroupBox54"};

void construirImgarrastra(EditorTipo&, QVBoxLayout* disposicion) {
  static const char* const kBorrar[] = {"SpeedButton102", "SpeedButton85", "SpeedButton84",
                                        "SpeedButton82",  "SpeedButton86", "SpeedButton87"};
  // Play and sound-clear buttons exist only for items 1 to 3, so these arrays have three entries,
  // indexed by item-1 inside the item<=3 branch.
  static const char* const kTocar[] = {"SpeedButton156", "SpeedButton158", "SpeedButton160"};
  static const char* const kQuitar[] = {"SpeedButton157", "SpeedButton159", "SpeedButton161"};
  auto* corpo = new QWidget;
  auto* l = new QVBoxLayout(corpo);
  auto* fixas = pezas::caixa(corpo, "GroupBox53", QStringLiteral("  Imaxes fixas  "));
  auto* arrastrar = pezas::caixa(corpo, "GroupBox38", QStringLiteral("  Imaxes que se arrastran  "));
  auto* lfixas = new QHBoxLayout(fixas);
  auto* larrastrar = new QHBoxLayout(arrastrar);
  for (int item = 1; item <= 6; ++item) {
    // Items 1 to 3 go into the fixed-pictures box and items 4 to 6 into the dragged-pictures box.
    QGroupBox* fila = item <= 3 ? fixas : arrastrar;
    auto* g = pezas::caixa(fila, kCaixasImgarrastra[item - 1], {});
    auto* gl = new QGridLayout(g);
    gl->addWidget(imaxeNomeada(g, n("arrimx", item)), 0, 0, 1, 2);
    gl->addWidget(pezas::nomeRanura(g, n("imarrtxt", item)), 1, 0);
    gl->addWidget(pezas::quitar(g, kBorrar[item - 1]), 1, 1);
    // Only fixed pictures carry a text, a play button and a sound slot; items 4 to 6 get only a
    // picture, a name and a clear button.
    if (item <= 3) {
      pezas::fila(gl, 2, pezas::edit(g, n("txtarrastra", item), QStringLiteral("Texto")));
      auto* tocar = botonNomeado(g, kTocar[item - 1], QStringLiteral("▶"));
      // Play starts disabled, since no sound is in the slot yet.
      tocar->setEnabled(false);
      gl->addWidget(tocar, 3, 0, Qt::AlignLeft);
      gl->addWidget(pezas::nomeRanura(g, n("txtarson", item)), 4, 0);
      gl->addWidget(pezas::quitar(g, kQuitar[item - 1]), 4, 1);
    }
    (item <= 3 ? lfixas : larrastrar)->addWidget(g);
  }
  l->addWidget(fixas);
  l->addWidget(arrastrar);
  auto* fondo = new PanelCor(corpo);
  fondo->setObjectName("bcarrastra");
  fondo->setText(QStringLiteral("Cor de fondo"));
  fondo->setMinimumWidth(120);
  fondo->setCor(EditorTipo::cor(kCorArrastra, Qt::white));
  l->addWidget(fondo, 0, Qt::AlignLeft);
  disposicion->addWidget(corpo);
}

// A new or opened book shows the panel's design colour again, which an
// empty page then takes.
class CorInicialArrastra : public QObject, public tovaru::VistaInicializar {
 public:
  // The object is parented to the panel, so it is deleted with the panel.
  explicit CorInicialArrastra(PanelCor* panel) : QObject(panel), panel_(panel) {}
  void pintarMostrasCores() override { panel_->setCor(EditorTipo::cor(kCorArrastra, Qt::white)); }

 private:
  PanelCor* panel_;
};

void conectarImgarrastra(EditorTipo& e) {
  seguirCor(e, "bcarrastra", {std::begin(kCaixasImgarrastra), std::end(kCaixasImgarrastra)});
  auto* panel = e.control<PanelCor>("bcarrastra");
  // When the tab's window is not a XanelaPrincipal, the cast gives null and no reset view is
  // added.
  if (auto* xanela = qobject_cast<XanelaPrincipal*>(e.pestana()->window()))
    xanela->engadirVista(new CorInicialArrastra(panel));
}

void construirClasifica2(EditorTipo&, QVBoxLayout* disposicion) {
  auto* corpo = new QWidget;
  auto* l = new QGridLayout(corpo);
  auto* cajas = new QLabel(QStringLiteral("Cajas"), corpo);
  cajas->setObjectName("cajas");
  l->addWidget(cajas, 0, 0, 1, 2);
  // Four box names go in rows 1 to 4 of column 1, each numbered in column 0.
  for (int k = 1; k <= 4; ++k) {
    l->addWidget(new QLabel(QString::number(k), corpo), k, 0);
    l->addWidget(pezas::edit(corpo, n("clasifica2catx", k)), k, 1);
  }
  auto* palabras = new QLabel(QStringLiteral("Palabras"), corpo);
  palabras->setObjectName("palabras");
  l->addWidget(palabras, 0, 2);
  auto* grupo = new QLabel(corpo);
  grupo->setObjectName("labelgrupo");
  l->addWidget(grupo, 0, 3);
  // Six words go in rows 1 to 6 of column 2, each with a narrow category edit in column 3.
  for (int k = 1; k <= 6; ++k) {
    l->addWidget(pezas::edit(corpo, n("clasifica2paltx", k)), k, 2);
    auto* categoria = pezas::edit(corpo, n("clasifica2detx", k));
    categoria->setMaximumWidth(40);
    l->addWidget(categoria, k, 3);
  }
  // Only the two name columns stretch; the number and category columns keep their sizes.
  l->setColumnStretch(1, 1);
  l->setColumnStretch(2, 1);
  disposicion->addWidget(corpo);
}

}  // namespace

void comportamentoClasificar(Comportamentos& c) {
  // Each kind maps to its builder and its connecting step; {} gives a kind no connecting step.
  c[tovaru::Tipo::txtclasifica] = {construirTxtclasifica, {}};
  c[tovaru::Tipo::imgclasifica] = {construirImgclasifica, conectarImgclasifica};
  c[tovaru::Tipo::txtarrastra] = {construirTxtarrastra, {}};
  c[tovaru::Tipo::imgarrastra] = {construirImgarrastra, conectarImgarrastra};
  c[tovaru::Tipo::clasifica2] = {construirClasifica2, {}};
}
