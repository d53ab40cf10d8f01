// What the editors of labels and movable images do beyond their
// descriptions: the previews on which the author places points, labels and
// pictures with the mouse (moveimx in its own file).
#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
#include <vector>

#include "editors/editor_tipo.h"
#include "editors/fabrica_editores.h"
#include "editors/posicionamento.h"
#include "editors/ranuras.h"
#include "editors/soltar.h"
#include "editors/tipos/moveimx.h"
#include "editors/tipos/pezas.h"

using pezas::n;

namespace {

// The box of the kinds of activity, the first kind selected as designed.
QGroupBox* radios(QWidget* pai, const char* nome, const std::vector<const char*>& botons) {
  // Builds a titled box with one radio button per entry of botons, stacked vertically, each
  // carrying its entry as object name so callers can find it with findChild. The QButtonGroup is
  // parented to the box and makes all the buttons one exclusive set. botons must not be empty,
  // since front() is called on the group's buttons.
  auto* g = pezas::caixa(pai, nome, QStringLiteral("Tipo"));
  auto* l = new QVBoxLayout(g);
  auto* grupo = new QButtonGroup(g);
  for (const char* boton : botons) {
    auto* b = new QRadioButton(g);
    b->setObjectName(boton);
    grupo->addButton(b);
    l->addWidget(b);
  }
  grupo->buttons().front()->setChecked(true);
  return g;
}

// --- etiquetas ---

constexpr QSize kEtiqImaxeBaleira(200, 150);

// Lays the editor out on a grid. The 460x380 preview spans rows 0 to 3 of column 0. The right
// column holds the picture's name slot (row 0), the six label edits (row 1) and the kind box (row
// 2).
void construirEtiquetas(EditorTipo&, QVBoxLayout* disposicion) {
  auto* corpo = new QWidget;
  auto* l = new QGridLayout(corpo);
  auto* previa = pezas::vista(corpo, "Panel8", 460, 380);
  auto* imaxe = imaxeNomeada(previa, "Imxetiq", 1, 1);
  // Both size limits are lifted so that the resize below, and any later resize, takes effect
  // whatever limits imaxeNomeada set.
  imaxe->setMinimumSize(0, 0);
  imaxe->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  imaxe->resize(kEtiqImaxeBaleira);
  // Six numbered yellow points start stacked at x 400, 30 pixels apart: point 1 at y 10, point 6
  // at y 160. The author drags them onto the picture, and the name built by n is how
  // conectarEtiquetas finds each one.
  for (int k = 1; k <= 6; ++k) {
    auto* punto = new QLabel(QString::number(k), previa);
    punto->setObjectName(n("punto", k));
    punto->setAlignment(Qt::AlignCenter);
    punto->setFrameShape(QFrame::Box);
    punto->setAutoFillBackground(true);
    pezas::pintar(punto, QColor(0xFF, 0xFF, 0x80));
    punto->setGeometry(400, 10 + 30 * (k - 1), 20, 20);
    punto->setCursor(Qt::SizeAllCursor);
  }
  l->addWidget(previa, 0, 0, 4, 1, Qt::AlignTop);
  auto* slot = new QHBoxLayout;
  auto* nome = pezas::nomeRanura(corpo, "nomimxetiq", QStringLiteral("Imaxe"));
  slot->addWidget(nome->etiqueta());
  slot->addWidget(nome, 1);
  slot->addWidget(pezas::quitar(corpo, "borraimxetiq"));
  l->addLayout(slot, 0, 1);
  auto* etiquetas = pezas::caixa(corpo, "GroupBox34", QStringLiteral("Etiquetas"));
  auto* el = new QGridLayout(etiquetas);
  for (int k = 1; k <= 6; ++k)
    pezas::fila(el, k, pezas::edit(etiquetas, n("etiq", k), QString::number(k) + "  "));
  l->addWidget(etiquetas, 1, 1);
  std::vector<const char*> modos;
  // Nine kinds, passed as a vector built from the array's range. The first, modoetiq1, starts
  // checked.
  static const char* const kModos[] = {"modoetiq1", "modoetiq2", "modoetiq3",
                                       "modoetiq4", "modoetiq5", "modoetiq6",
                                       "modoetiq7", "modoetiq8", "modoetiq9"};
  auto* tipo = radios(corpo, "GroupBox55", {std::begin(kModos), std::end(kModos)});
  // The author cannot choose kind 4, though pages keep it.
  tipo->findChild<QRadioButton*>("modoetiq4")->hide();
  l->addWidget(tipo, 2, 1);
  // Row 3 takes the spare height, so the three boxes stay at the top of the right column.
  l->setRowStretch(3, 1);
  disposicion->addWidget(corpo);
}

// Wires the editor. Each point becomes draggable through the context's posicionamento, each label
// edit accepts dropped pictures, and the picture is resized after load, after a drop and after
// removal.
void conectarEtiquetas(EditorTipo& e) {
  auto& posicionamento = e.contexto().posicionamento;
  for (int k = 1; k <= 6; ++k) {
    QWidget* punto = e.control(n("punto", k).toStdString());
    posicionamento.arrastrable(
        punto, [&posicionamento, punto](int x, int y) { posicionamento.moversin(punto, x, y); });
  }
  // A picture dropped on a label makes the label that picture: the label
  // holds its path, as a media column does, and publishing gives it the
  // picture's published name.
  const auto& seleccion = e.contexto().ranuras.seleccion();
  // The drop handlers hold seleccion by reference, so both the test and the text read whatever is
  // selected at the moment of the drop.
  for (int k = 1; k <= 6; ++k) {
    auto* etiqueta = e.control<QLineEdit>(n("etiq", k).toStdString());
    aceptarSoltar(
        etiqueta, [&seleccion] { return tovaru::logoDragOver(seleccion); },
        [etiqueta, &seleccion] {
          etiqueta->setText(QString::fromStdString(seleccion.recursosel));
        });
  }
  auto* imaxe = e.control<Imaxe>("Imxetiq");
  // One lambda is shared by load, drop and removal, so all three size the picture the same way
  // through pezas::axustar with kEtiqImaxeBaleira.
  auto axustarImaxe = [imaxe] { pezas::axustar(imaxe, kEtiqImaxeBaleira); };
  e.despoisCargar(axustarImaxe);
  auto* nome = e.control<QLineEdit>("nomimxetiq");
  // The picture is passed as both drop target and display. The drop point handed to the last
  // argument is ignored here.
  pezas::soltarImaxe(e, imaxe, imaxe, nome, tovaru::col::imaxe,
                     [axustarImaxe](QPoint) { axustarImaxe(); });
  // The picture is the context object, so the connection ends if the picture is destroyed.
  QObject::connect(e.control<QToolButton>("borraimxetiq"), &QToolButton::clicked, imaxe,
                   axustarImaxe);
}

// --- etiquetas2 ---

constexpr QSize kEtiq2ImaxeBaleira(160, 120);

// Builds a 640x360 base holding a 442x347 preview with a framed, movable picture, plus six framed
// text panels to its right. Below come a row with the picture's name, remove button, X and Y
// fields and size field, then the choice box.
void construirEtiquetas2(EditorTipo&, QVBoxLayout* disposicion) {
  auto* corpo = new QWidget;
  auto* l = new QVBoxLayout(corpo);
  auto* base = pezas::vista(corpo, "Panelbet2", 640, 360);
  auto* previa = pezas::vista(base, "Panel55", 442, 347);
  auto* imaxe = new Imaxe(previa);
  imaxe->setObjectName("imxetiq2");
  imaxe->setFrameShape(QFrame::Box);
  imaxe->resize(kEtiq2ImaxeBaleira);
  imaxe->setCursor(Qt::SizeAllCursor);
  for (int k = 1; k <= 6; ++k) {
    auto* panel = new QFrame(base);
    // 48 + k names the panels Panel49 to Panel54, the range conectarEtiquetas2 looks up.
    panel->setObjectName(n("Panel", 48 + k));
    panel->setFrameShape(QFrame::Box);
    // Panels are 144x28 at x 470, 40 pixels apart: panel 1 at y 50, panel 6 at y 250.
    panel->setGeometry(470, 50 + 40 * (k - 1), 144, 28);
    panel->setCursor(Qt::SizeAllCursor);
    auto* edit = editNomeado(panel, n("Edit", 17 + k));
    // The panel's left edge is left free for the mouse to take it.
    edit->setGeometry(14, 3, 127, 22);
  }
  l->addWidget(base);
  auto* datos = new QHBoxLayout;
  auto* nome = pezas::nomeRanura(corpo, "nomimxetiq2", QStringLiteral("Imaxe"));
  datos->addWidget(nome->etiqueta());
  datos->addWidget(nome, 1);
  datos->addWidget(pezas::quitar(corpo, "SpeedButton173"));
  for (const char* eixo : {"imxetiq2x", "imxetiq2y"}) {
    // Index 8 is the last character of "imxetiq2x" and "imxetiq2y", which picks the label X or Y.
    auto* posicion = pezas::nomeRanura(corpo, eixo, eixo[8] == 'x' ? "X" : "Y");
    posicion->setMaximumWidth(60);
    datos->addWidget(posicion->etiqueta());
    datos->addWidget(posicion);
  }
  auto* tamano = pezas::edit(corpo, "etq2tam");
  tamano->setMaximumWidth(40);
  datos->addWidget(tamano->etiqueta());
  datos->addWidget(tamano);
  l->addLayout(datos);
  // chetiq21 is first in the list, so it starts checked.
  l->addWidget(radios(corpo, "GroupBox82", {"chetiq21", "chetiq23", "chetiq22"}), 0, Qt::AlignLeft);
  l->addStretch(1);
  disposicion->addWidget(corpo);
}

// Wires the picture's drop, remove and drag, the six panels' drags, and the resize after load.
void conectarEtiquetas2(EditorTipo& e) {
  auto& posicionamento = e.contexto().posicionamento;
  auto* imaxe = e.control<Imaxe>("imxetiq2");
  auto* nome = e.control<QLineEdit>("nomimxetiq2");
  auto* ex = e.control<QLineEdit>("imxetiq2x");
  auto* ey = e.control<QLineEdit>("imxetiq2y");
  // The picture's corner goes where it was dropped, measured in the picture.
  pezas::soltarImaxe(e, imaxe, imaxe, nome, tovaru::col::imaxe, [imaxe, ex, ey](QPoint onde) {
    // After a drop at (30, 40) the picture is resized, the X and Y fields read "30" and "40", and
    // its corner moves to (30, 40).
    pezas::axustar(imaxe, kEtiq2ImaxeBaleira);
    ex->setText(QString::number(onde.x()));
    ey->setText(QString::number(onde.y()));
    imaxe->move(onde);
  });
  QObject::connect(e.control<QToolButton>("SpeedButton173"), &QToolButton::clicked, imaxe,
                   [imaxe] {
                     // Removal puts the picture back at the preview's corner before resizing it.
                     imaxe->move(0, 0);
                     pezas::axustar(imaxe, kEtiq2ImaxeBaleira);
                   });
  // moverimage is given the X and Y edits along with the picture, so a drag can write the new
  // position into them.
  posicionamento.arrastrable(imaxe, [&posicionamento, imaxe, ex, ey](int x, int y) {
    posicionamento.moverimage(imaxe, ex, ey, x, y, 0, 0);
  });
  for (int k = 49; k <= 54; ++k) {
    QWidget* panel = e.control(n("Panel", k).toStdString());
    posicionamento.arrastrable(
        panel, [&posicionamento, panel](int x, int y) { posicionamento.moversin(panel, x, y); });
  }
  e.despoisCargar([imaxe] { pezas::axustar(imaxe, kEtiq2ImaxeBaleira); });
}

}  // namespace

// Registers the build and wiring pair of each kind. moveimx takes the whole pair from
// comportamentoMoveimx.
void comportamentoEtiquetas(Comportamentos& c) {
  c[tovaru::Tipo::etiquetas] = {construirEtiquetas, conectarEtiquetas};
  c[tovaru::Tipo::moveimx] = comportamentoMoveimx();
  c[tovaru::Tipo::etiquetas2] = {construirEtiquetas2, conectarEtiquetas2};
}
