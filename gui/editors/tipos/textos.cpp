// What the editors of text and presentation pages do beyond their
// descriptions: the text-and-picture page placed by the mouse, the
// external activity's file, the colours of the text pages and the
// template page's pictures.
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "editors/editor_tipo.h"
#include "editors/fabrica_editores.h"
#include "editors/imaxe.h"
#include "editors/posicionamento.h"
#include "editors/ranuras.h"
#include "editors/soltar.h"
#include "editors/tipos/mostras.h"
#include "editors/tipos/presentacion.h"
#include "editors/tipos/textos.h"
#include "media/seleccion.h"
#include "platform/edit_etiquetada.h"
#include "platform/memo.h"
#include "platform/panel_cor.h"
#include "platform/visor_html.h"
#include "text/numeros.h"

using namespace presentacion;
using tovaru::Tipo;

namespace {

// The book's configured background colour, with white as the fallback passed to EditorTipo::cor.
QColor corFondoLibro(EditorTipo& e) {
  return EditorTipo::cor(e.libro().config.corfondo, Qt::white);
}

// A background colour panel with its own-background box, a text colour
// panel, and the control (viewer or memo) that shows both.
struct Cores {
  // The three fields are object names: filaCores creates controls with them and conectarCores
  // looks them up, so both must get the same triple.
  const char* fondo;
  const char* marca;
  const char* texto;
};

// The colour handlers every text page shares: a chosen background is the
// page's own at once, a chosen text colour is the page's at once, and the
// box switches between the page's background and the book's.
void conectarCores(EditorTipo& e, const Cores& c, QWidget* mostra) {
  auto* fondo = e.control<PanelCor>(c.fondo);
  auto* marca = e.control<QCheckBox>(c.marca);
  auto* texto = e.control<PanelCor>(c.texto);
  // With the box ticked, the preview shows the page's background colour; unticked, it shows the
  // book's. The text colour always comes from the text panel.
  auto pintarMostra = [&e, fondo, marca, texto, mostra] {
    pintar(mostra, QPalette::Base, marca->isChecked() ? fondo->cor() : corFondoLibro(e));
    pintar(mostra, QPalette::Text, texto->cor());
  };
  QObject::connect(fondo, &PanelCor::premido, &e, [&e, fondo, marca, pintarMostra] {
    const QColor cor = escollerCor(e, fondo);
    if (!cor.isValid()) return;
    // Picking a background ticks the box, so the new colour shows in the preview at once instead
    // of the book's.
    e.fila()[tovaru::col::cfondo] = corhtml(cor);
    marca->setChecked(true);
    pintarMostra();
  });
  QObject::connect(texto, &PanelCor::premido, &e, [&e, texto, pintarMostra] {
    const QColor cor = escollerCor(e, texto);
    if (!cor.isValid()) return;
    e.fila()[tovaru::col::ctexto] = corhtml(cor);
    pintarMostra();
  });
  // clicked is emitted only for the user's clicks, not for setChecked, so the ticking in the
  // background handler does not reach here; that handler calls pintarMostra itself.
  QObject::connect(marca, &QCheckBox::clicked, &e, pintarMostra);
  // After a load, the preview takes the loaded colours and the loaded state of the box.
  e.despoisCargar(pintarMostra);
}

// Builds the background panel (starting white), the box and the text panel (starting black) under
// the names in c; the legends may be empty.
QWidget* filaCores(QWidget* pai, const Cores& c, const QString& lendaFondo,
                   const QString& lendaTexto) {
  auto* fila = new QWidget(pai);
  auto* l = new QHBoxLayout(fila);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(panelCor(fila, c.fondo, lendaFondo, Qt::white));
  auto* marca = new QCheckBox(fila);
  marca->setObjectName(c.marca);
  l->addWidget(marca);
  l->addWidget(panelCor(fila, c.texto, lendaTexto, Qt::black));
  l->addStretch(1);
  return fila;
}

QPushButton* botonEditar(QWidget* pai, const char* nome) {
  auto* b = new QPushButton(QStringLiteral("HTML..."), pai);
  b->setObjectName(nome);
  return b;
}

// imaxetext -----------------------------------------------------------

constexpr int kMarxeVisor = 12;

// The image frame takes the picture's size, or minimo when a side is
// smaller than umbral.
void medirMarco(EditorTipo& e, int umbral, int minimo) {
  // Each side is tested on its own: with umbral 20 and minimo 20, a 15 by 300 picture gives a 20
  // by 300 frame.
  const QSize tamano = e.control<Imaxe>("Image3")->picture().size();
  e.control<QWidget>("bimax")->resize(tamano.width() < umbral ? minimo : tamano.width(),
                                      tamano.height() < umbral ? minimo : tamano.height());
}

// The viewer sits inside the text frame with half of kMarxeVisor on each side: a 200 by 200 frame
// gives a viewer at (6,6) sized 188 by 188.
void axustarVisor(EditorTipo& e) {
  auto* caixa = e.control<QWidget>("basetext");
  auto* visor = e.control<VisorHtml>("visortexto");
  visor->setGeometry(kMarxeVisor / 2, kMarxeVisor / 2, caixa->width() - kMarxeVisor,
                     caixa->height() - kMarxeVisor);
  visor->cargar(visor->texto());
  // The red handle was created before the viewer, so it is raised to stay above the viewer and
  // keep receiving drags.
  e.control<QWidget>("movtext")->raise();
}

// The text frame follows the pointer with its lower-right corner while the
// left button alone is held; the viewer takes the size on release.
class RedimensionarTexto : public QObject {
 public:
  // Parented to the editor, so the filter is deleted along with it.
  explicit RedimensionarTexto(EditorTipo& e) : QObject(&e), e_(e) {}

 protected:
  bool eventFilter(QObject* obxecto, QEvent* evento) override {
    auto* caixa = static_cast<QWidget*>(obxecto);
    // Only a press on the frame itself resizes it: the moves of a drag of
    // its handle reach the frame too.
    if (evento->type() == QEvent::MouseButtonPress) {
      const auto* rato = static_cast<QMouseEvent*>(evento);
      // From press to release, propio_ records whether the press hit the frame itself rather than
      // a child such as the handle or the viewer; moves and releases are ignored otherwise.
      propio_ = !caixa->childAt(rato->position().toPoint());
    } else if (evento->type() == QEvent::MouseMove && propio_) {
      const auto* rato = static_cast<QMouseEvent*>(evento);
      const QPoint p = rato->position().toPoint();
      // Only the left button alone resizes, and only while both coordinates exceed
      // kMinimoCaixaTexto. A move below that is skipped, not clamped, so the frame never gets that
      // small.
      if (rato->buttons() == Qt::LeftButton && rato->modifiers() == Qt::NoModifier &&
          p.x() > tovaru::editores::kMinimoCaixaTexto && p.y() > tovaru::editores::kMinimoCaixaTexto) {
        caixa->resize(p.x(), p.y());
        // The width is stored in column 11 and the height in column 10.
        e_.fila()[11] = std::to_string(p.x());
        e_.fila()[10] = std::to_string(p.y());
      }
    } else if (evento->type() == QEvent::MouseButtonRelease && propio_) {
      propio_ = false;
      // The viewer is refitted once, on release, not on each move.
      axustarVisor(e_);
    }
    // Always false, so the frame and its children still receive every event.
    return false;
  }

 private:
  EditorTipo& e_;
  bool propio_ = false;
};

// baseim has no layout: the picture frame and the text frame are placed by geometry inside its
// fixed 600 by 300 area and moved by dragging.
void construirImaxetext(EditorTipo& e, QVBoxLayout* disposicion) {
  QWidget* pestana = e.pestana();
  auto* baseim = new QFrame(pestana);
  baseim->setObjectName("baseim");
  baseim->setFrameShape(QFrame::Box);
  baseim->setFixedSize(600, 300);
  auto* bimax = new QFrame(baseim);
  bimax->setObjectName("bimax");
  bimax->setGeometry(0, 0, 40, 40);
  auto* Image3 = imaxe(bimax, "Image3");
  Image3->setMinimumSize(1, 1);
  Image3->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  // Not proportional, and filling bimax through the layout, so the picture stretches to whatever
  // size medirMarco gives the frame.
  Image3->setProporcional(false);
  Image3->setCursor(Qt::SizeAllCursor);
  auto* encher = new QVBoxLayout(bimax);
  encher->setContentsMargins(0, 0, 0, 0);
  encher->addWidget(Image3);
  auto* basetext = new QFrame(baseim);
  basetext->setObjectName("basetext");
  basetext->setFrameShape(QFrame::Box);
  basetext->setCursor(Qt::SizeFDiagCursor);
  basetext->setGeometry(50, 50, 200, 200);
  auto* movtext = new QFrame(basetext);
  movtext->setObjectName("movtext");
  movtext->setGeometry(0, 0, 24, 22);
  movtext->setCursor(Qt::SizeAllCursor);
  // A red 24 by 22 handle at the text frame's top-left corner; dragging it moves the whole frame.
  pintar(movtext, QPalette::Window, Qt::red);
  auto* visor = new VisorHtml(basetext);
  visor->setObjectName("visortexto");
  disposicion->addWidget(baseim);

  auto* controis = new QWidget(pestana);
  auto* g = new QGridLayout(controis);
  auto* fila1 = new QHBoxLayout;
  // The picture's name edit is read-only; it is filled by a drop on the picture.
  edit(controis, "txtimtxt", fila1)->setReadOnly(true);
  fila1->addWidget(borrar(controis, "SpeedButton22"));
  auto* autoimx = new QCheckBox(controis);
  autoimx->setObjectName("autoimx");
  fila1->addWidget(autoimx);
  edit(controis, "altimtx", fila1, e.lenda("altimtx"));
  g->addLayout(fila1, 0, 0, 1, 3);
  auto* fila2 = new QHBoxLayout;
  fila2->addWidget(rotulo(controis, "Label9"));
  fila2->addWidget(filaCores(controis, {"ctfondo", "snfd", "cttexto"}, {}, {}));
  auto* shtml = new QCheckBox(QStringLiteral("HTML"), controis);
  shtml->setObjectName("shtml");
  shtml->setChecked(true);
  // HTML is always on here; the box only shows it and cannot be changed.
  shtml->setEnabled(false);
  fila2->addWidget(shtml);
  fila2->addWidget(botonEditar(controis, "editar"));
  fila2->addStretch(1);
  g->addLayout(fila2, 1, 0, 1, 3);
  // The frames' positions, kept as the positioning steps write them.
  for (const char* oculta : {"imtextox", "imtextoy", "textx", "texty"}) edit(controis, oculta)->hide();
  disposicion->addWidget(controis);
}

void conectarImaxetext(EditorTipo& e) {
  auto& posicionamento = e.contexto().posicionamento;
  auto* bimax = e.control<QWidget>("bimax");
  auto* basetext = e.control<QWidget>("basetext");
  auto* imtextox = e.control<QLineEdit>("imtextox");
  auto* imtextoy = e.control<QLineEdit>("imtextoy");
  auto* textx = e.control<QLineEdit>("textx");
  auto* texty = e.control<QLineEdit>("texty");
  // Dragging the picture moves its frame bimax, whose position moverimaxe writes into imtextox and
  // imtextoy.
  posicionamento.arrastrable(
      e.control<QWidget>("Image3"),
      [&posicionamento, bimax, imtextox, imtextoy](int x, int y) {
        posicionamento.moverimaxe(bimax, imtextox, imtextoy, x, y, 0, 0, false);
      },
      bimax);
  posicionamento.arrastrable(
      e.control<QWidget>("movtext"),
      [&posicionamento, basetext, textx, texty](int x, int y) {
        posicionamento.moverimaxe(basetext, textx, texty, x, y, 0, 0, false);
      },
      basetext);
  // The filter lets a drag on the text frame's own border resize it from the lower-right corner.
  basetext->installEventFilter(new RedimensionarTexto(e));
  // A frame let go is on the page at once.
  alSoltar(e.control<QWidget>("Image3"), [&e, bimax] {
    e.fila()[tovaru::col::imaxeposx] = std::to_string(bimax->x());
    e.fila()[tovaru::col::imaxeposy] = std::to_string(bimax->y());
  });
  alSoltar(e.control<QWidget>("movtext"), [&e, basetext] {
    // The text frame's position goes to columns 8 and 9.
    e.fila()[8] = std::to_string(basetext->x());
    e.fila()[9] = std::to_string(basetext->y());
  });
  // The drop also sizes the frame to the new picture.
  auto* Image3 = e.control<Imaxe>("Image3");
  auto* nome = e.control<QLineEdit>("txtimtxt");
  const auto& seleccion = e.contexto().ranuras.seleccion();
  aceptarSoltar(
      Image3, [&seleccion] { return tovaru::logoDragOver(seleccion); },
      [&e, Image3, nome] {
        e.contexto().ranuras.ponerim(Image3, nome, tovaru::col::imaxe);
        // A newly dropped picture is measured with 20 as both threshold and minimum, while a load
        // uses a threshold of 10 and a minimum of 40.
        medirMarco(e, 20, 20);
      });
  auto* visor = e.control<VisorHtml>("visortexto");
  // The text viewer serves as the preview for the colours.
  conectarCores(e, {"ctfondo", "snfd", "cttexto"}, visor);
  abrirFonte(e, "editar", "visortexto");
  // A reset brings the colour panels back to a white background and black text.
  aoReiniciar(e, [&e] {
    e.control<PanelCor>("ctfondo")->setCor(Qt::white);
    e.control<PanelCor>("cttexto")->setCor(Qt::black);
  });
  e.despoisCargar([&e] {
    medirMarco(e, 10, 40);
    // After a load, the picture frame is measured first, and then the viewer is fitted to the text
    // frame.
    axustarVisor(e);
  });
}

// externa -------------------------------------------------------------

void construirExterna(EditorTipo& e, QVBoxLayout* disposicion) {
  auto* grupo = new QGroupBox(e.pestana());
  grupo->setObjectName("GroupBox35");
  auto* g = new QGridLayout(grupo);
  auto* icona = new QLabel(grupo);
  icona->setObjectName("Image42");
  // The icon is the style's standard file icon at 32 by 32.
  icona->setPixmap(grupo->style()->standardIcon(QStyle::SP_FileIcon).pixmap(32, 32));
  auto* ficheiro = new QHBoxLayout;
  ficheiro->addWidget(icona);
  edit(grupo, "txtext", ficheiro);
  auto* shp1 = new QFrame(grupo);
  shp1->setObjectName("shp1");
  shp1->hide();
  ficheiro->addWidget(borrar(grupo, "SpeedButton96"));
  ficheiro->addStretch(1);
  g->addLayout(ficheiro, 0, 0, 1, 4);
  g->addWidget(rotulo(grupo, "Label14"), 1, 0);
  auto* variables = new QHBoxLayout;
  variables->addWidget(rotulo(grupo, "Label15"));
  edit(grupo, "Edit53", variables);
  variables->addWidget(rotulo(grupo, "Label16"));
  edit(grupo, "Edit54", variables);
  g->addLayout(variables, 1, 1, 1, 3);
  g->addWidget(rotulo(grupo, "Label75"), 2, 0);
  auto* medidas = new QHBoxLayout;
  for (const char* nome : {"dimxexterna", "dimyexterna", "altimxexterna"})
    edit(grupo, nome, medidas, e.lenda(nome));
  g->addLayout(medidas, 2, 1, 1, 3);
  auto* memo = new Memo(grupo);
  memo->setObjectName("txexterna");
  g->addWidget(memo, 3, 0, 1, 4);
  // The controls the description hides, and their labels.
  for (const tovaru::editores::Campo& c : e.descricion().campos())
    if (c.oculto) grupo->findChild<QWidget*>(QString::fromStdString(c.control))->hide();
  for (const char* rotulo : {"Label14", "Label15", "Label16"})
    grupo->findChild<QWidget*>(rotulo)->hide();
  disposicion->addWidget(grupo);
}

void conectarExterna(EditorTipo& e) {
  auto* txtext = e.control<QLineEdit>("txtext");
  auto* icona = e.control<QWidget>("Image42");
  const auto& seleccion = e.contexto().ranuras.seleccion();
  // The edit shows nomeArquivo of the selected resource, while column 1 keeps the full selected
  // path.
  auto soltar = [&e, txtext, icona, &seleccion] {
    icona->show();
    txtext->setText(nomeArquivo(seleccion.recursosel));
    e.fila()[1] = seleccion.recursosel;
  };
  auto acepta = [&seleccion] { return tovaru::logoDragOver(seleccion); };
  aceptarSoltar(txtext, acepta, soltar);
  aceptarSoltar(e.control<QWidget>("shp1"), acepta, soltar);
  // What the author types is the file at once; an emptied edit leaves the
  // file to the clear button.
  QObject::connect(txtext, &QLineEdit::textEdited, &e, [&e, icona](const QString& texto) {
    if (texto.isEmpty()) return;
    icona->show();
    e.fila()[1] = texto.toStdString();
  });
  QObject::connect(e.control<QAbstractButton>("SpeedButton96"), &QAbstractButton::clicked, &e,
                   [&e, txtext, icona] {
                     // Clearing empties both variable edits and the file name, hides the icon, and
                     // empties columns 1 to 3 of the row.
                     for (const char* nome : {"Edit53", "Edit54"}) e.control<QLineEdit>(nome)->clear();
                     txtext->clear();
                     icona->hide();
                     for (int c : {1, 2, 3}) e.fila()[static_cast<size_t>(c)].clear();
                   });
  // The icon shows only when column 1 holds a file.
  e.despoisCargar([&e, icona] { icona->setVisible(!e.fila()[1].empty()); });
}

// textos --------------------------------------------------------------

void construirTextos(EditorTipo& e, QVBoxLayout* disposicion) {
  auto* fila = new QWidget(e.pestana());
  auto* l = new QHBoxLayout(fila);
  l->addWidget(rotulo(fila, "Label48"));
  l->addWidget(filaCores(fila, {"Panel48", "sfdicta", "Panel56"}, {}, {}));
  disposicion->addWidget(fila);
}

// The letter size the memo shows the text in: the page's size, no larger
// than a letter the memo can show whole; 0 when the edit holds no number.
int tamanoLetra(const QString& texto) {
  constexpr int kLetraMaior = 200;
  // An edit holding "abc" has no number and gives 0.
  return tovaru::enteiroAcoutado(texto.toStdString(), 0, kLetraMaior).value_or(0);
}

void conectarTextos(EditorTipo& e) {
  auto* memo = e.control<Memo>("txdicta");
  conectarCores(e, {"Panel48", "sfdicta", "Panel56"}, memo);
  // textChanged fires also when the text is set in code, so a loaded size reaches the memo just as
  // a typed one does.
  QObject::connect(e.control<QLineEdit>("tamtextos"), &QLineEdit::textChanged, &e,
                   [memo](const QString& texto) {
                     const int tamano = tamanoLetra(texto);
                     QFont letra = memo->font();
                     // Zero, as from an empty or non-numeric edit, falls back to 12 points.
                     letra.setPointSize(tamano > 0 ? tamano : 12);
                     memo->setFont(letra);
                   });
}

// plantilla -----------------------------------------------------------

constexpr const char* kImaxesPlantilla[] = {"Image56", "Image65", "Image66", "Image67"};

void construirPlantilla(EditorTipo& e, QVBoxLayout* disposicion) {
  auto* panel = new QWidget(e.pestana());
  panel->setObjectName("Panel67");
  auto* g = new QGridLayout(panel);
  g->addWidget(rotulo(panel, "labelplan"), 0, 0);
  auto* visor = new VisorHtml(panel);
  visor->setObjectName("visorplantilla");
  visor->setMinimumSize(305, 200);
  g->addWidget(visor, 1, 0, 4, 1);
  g->addWidget(botonEditar(panel, "SpeedButton104"), 5, 0, Qt::AlignLeft);
  auto* resposta = new QHBoxLayout;
  edit(panel, "resplan", resposta);
  g->addLayout(resposta, 6, 0);
  auto* Panel68 = new QWidget(panel);
  Panel68->setObjectName("Panel68");
  Panel68->setLayout(ranuraImaxe(Panel68, "planimx", "txplanimx", "btplanimx"));
  g->addWidget(Panel68, 1, 1);
  auto* alt = new QHBoxLayout;
  edit(panel, "altimxplantilla", alt, e.lenda("altimxplantilla"));
  g->addLayout(alt, 2, 1);
  g->addWidget(filaCores(panel, {"corfondoplan", "scorfondoplan", "cortexplan"}, {}, {}), 3, 1);
  auto* modelos = new QGridLayout;
  // Four radio buttons, each followed by a 48 by 36 sample drawn by mostraPlantilla for index i;
  // the first starts checked, so a model is chosen from the start.
  for (int i = 0; i < 4; ++i) {
    auto* boton = new QRadioButton(panel);
    boton->setObjectName(n("opplan", i + 1));
    boton->setChecked(i == 0);
    modelos->addWidget(boton, 0, 2 * i);
    auto* mostra = imaxe(panel, kImaxesPlantilla[i], 48, 36);
    mostra->setPicture(mostraPlantilla(i, 48, 36));
    modelos->addWidget(mostra, 0, 2 * i + 1);
  }
  g->addLayout(modelos, 4, 1);
  auto* boton = new QGridLayout;
  boton->addWidget(rotulo(panel, "labelboton"), 0, 0);
  boton->addWidget(rotulo(panel, "textobtplantilla"), 1, 0);
  auto* texto = new QHBoxLayout;
  edit(panel, "botonplantillatx", texto);
  boton->addLayout(texto, 1, 1);
  auto* destino = new QHBoxLayout;
  edit(panel, "botonplantillair", destino, QStringLiteral("→"));
  boton->addLayout(destino, 2, 1);
  g->addLayout(boton, 5, 1, 2, 1);
  disposicion->addWidget(panel);
}

void conectarPlantilla(EditorTipo& e) {
  conectarCores(e, {"corfondoplan", "scorfondoplan", "cortexplan"},
                e.control<VisorHtml>("visorplantilla"));
  abrirFonte(e, "SpeedButton104", "visorplantilla");
  for (int i = 0; i < 4; ++i) {
    auto* boton = e.control<QRadioButton>(n("opplan", i + 1).toStdString());
    // A click on a sample picture checks the radio button beside it; the connection is tied to
    // that button's lifetime.
    QObject::connect(e.control<Imaxe>(kImaxesPlantilla[i]), &Imaxe::premido, boton,
                     [boton] { boton->setChecked(true); });
  }
}

}  // namespace

// Registers the build and connect steps of the four page types in c.
void comportamentoTextos(Comportamentos& c) {
  c[Tipo::imaxetext] = {construirImaxetext, conectarImaxetext};
  c[Tipo::externa] = {construirExterna, conectarExterna};
  c[Tipo::textos] = {construirTextos, conectarTextos};
  c[Tipo::plantilla] = {construirPlantilla, conectarPlantilla};
}
