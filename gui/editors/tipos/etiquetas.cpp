// What the editors of labels and movable images do beyond their
// descriptions: the previews on which the author places points, labels and
// pictures with the mouse, and the numbered placeholders of moveimx.
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QVBoxLayout>
#include <memory>

#include "editors/editor_tipo.h"
#include "editors/fabrica_editores.h"
#include "editors/posicionamento.h"
#include "editors/ranuras.h"
#include "editors/soltar.h"
#include "editors/tipos/etiquetas.h"
#include "editors/tipos/pezas.h"
#include "text/arquivos.h"

using pezas::n;
using tovaru::editores::kTamImxMov;

namespace {

QFrame* vista(QWidget* pai, const char* nome, int ancho, int alto) {
  auto* v = new QFrame(pai);
  v->setObjectName(nome);
  v->setFrameShape(QFrame::Box);
  v->setFixedSize(ancho, alto);
  return v;
}

QGroupBox* radios(QWidget* pai, const char* nome, const std::vector<const char*>& botons) {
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

void construirEtiquetas(EditorTipo&, QVBoxLayout* disposicion) {
  auto* corpo = new QWidget;
  auto* l = new QGridLayout(corpo);
  auto* previa = vista(corpo, "Panel8", 460, 380);
  auto* imaxe = imaxeNomeada(previa, "Imxetiq", 1, 1);
  imaxe->setMinimumSize(0, 0);
  imaxe->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  imaxe->resize(kEtiqImaxeBaleira);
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
  static const char* const kModos[] = {"modoetiq1", "modoetiq2", "modoetiq3",
                                       "modoetiq4", "modoetiq5", "modoetiq6",
                                       "modoetiq7", "modoetiq8", "modoetiq9"};
  auto* tipo = radios(corpo, "GroupBox55", {std::begin(kModos), std::end(kModos)});
  // The author cannot choose kind 4, though pages keep it.
  tipo->findChild<QRadioButton*>("modoetiq4")->hide();
  l->addWidget(tipo, 2, 1);
  l->setRowStretch(3, 1);
  disposicion->addWidget(corpo);
}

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
  for (int k = 1; k <= 6; ++k) {
    auto* etiqueta = e.control<QLineEdit>(n("etiq", k).toStdString());
    aceptarSoltar(
        etiqueta, [&seleccion] { return tovaru::logoDragOver(seleccion); },
        [etiqueta, &seleccion] {
          etiqueta->setText(QString::fromStdString(seleccion.recursosel));
        });
  }
  auto* imaxe = e.control<Imaxe>("Imxetiq");
  auto axustarImaxe = [imaxe] { pezas::axustar(imaxe, kEtiqImaxeBaleira); };
  e.despoisCargar(axustarImaxe);
  auto& ranuras = e.contexto().ranuras;
  auto* nome = e.control<QLineEdit>("nomimxetiq");
  aceptarSoltar(
      imaxe, [&seleccion] { return tovaru::logoDragOver(seleccion); },
      [&ranuras, imaxe, nome, axustarImaxe] {
        ranuras.ponerim(imaxe, nome, tovaru::col::imaxe);
        axustarImaxe();
      });
  QObject::connect(e.control<QToolButton>("borraimxetiq"), &QToolButton::clicked, imaxe,
                   axustarImaxe);
}

// --- moveimx ---

constexpr QSize kFondoMovBaleiro(300, 220);
constexpr const char* kOpcions[] = {"movimxver", "senorde", "libre"};

void construirMoveimx(EditorTipo&, QVBoxLayout* disposicion) {
  auto* corpo = new QWidget;
  auto* l = new QVBoxLayout(corpo);
  auto* barra = new QHBoxLayout;
  barra->addWidget(pezas::quitar(corpo, "SpeedButton81"));
  auto* fondo = pezas::nomeRanura(corpo, "imxmovnom", QStringLiteral("Imaxe"));
  barra->addWidget(fondo->etiqueta());
  barra->addWidget(fondo, 1);
  barra->addWidget(pezas::quitar(corpo, "SpeedButton103"));
  for (auto [nome, lenda] : {std::pair{"movimxcorx", "X:"}, std::pair{"movimxcory", "Y:"}}) {
    auto* posicion = pezas::nomeRanura(corpo, nome, lenda);
    posicion->setMaximumWidth(60);
    barra->addWidget(posicion->etiqueta());
    barra->addWidget(posicion);
  }
  auto* seleccionada = pezas::nomeRanura(corpo, "etiqimx");
  barra->addWidget(seleccionada->etiqueta());
  barra->addWidget(seleccionada, 1);
  l->addLayout(barra);
  auto* opcions = pezas::caixa(corpo, "GroupBox69", QStringLiteral(" Opcións "));
  auto* ol = new QHBoxLayout(opcions);
  for (const char* nome : kOpcions) {
    auto* c = new QCheckBox(opcions);
    c->setObjectName(nome);
    ol->addWidget(c);
  }
  ol->addStretch(1);
  l->addWidget(opcions);
  auto* previa = vista(corpo, "Panel18", 620, 370);
  auto* imaxe = new Imaxe(previa);
  imaxe->setObjectName("imxmov");
  imaxe->resize(kFondoMovBaleiro);
  for (int k = 1; k <= 6; ++k) {
    auto* movil = new Imaxe(previa);
    movil->setObjectName(n("imxmov", k));
    movil->resize(kTamImxMov, kTamImxMov);
    movil->setCursor(Qt::SizeAllCursor);
  }
  l->addWidget(previa);
  l->addStretch(1);
  disposicion->addWidget(corpo);
}

// Tells which of the six pictures (imxmov1..6) the mouse pressed.
class Prema : public QObject {
 public:
  Prema(QObject* pai, std::function<void(int)> premida) : QObject(pai), premida_(std::move(premida)) {}

 protected:
  bool eventFilter(QObject* obxecto, QEvent* evento) override {
    if (evento->type() == QEvent::MouseButtonPress) premida_(obxecto->objectName().mid(6).toInt());
    return false;
  }

 private:
  std::function<void(int)> premida_;
};

// The numbered square that stands for a picture the page lacks.
void marcador(Imaxe* imaxe, int numero) {
  QPixmap cadro(kTamImxMov, kTamImxMov);
  cadro.fill(Qt::white);
  QPainter p(&cadro);
  p.setPen(Qt::black);
  p.drawRect(0, 0, kTamImxMov - 1, kTamImxMov - 1);
  p.drawText(QRect(10, 10, kTamImxMov - 10, kTamImxMov - 10), Qt::AlignLeft | Qt::AlignTop,
             QString::number(numero));
  p.end();
  imaxe->setPicture(cadro);
  imaxe->resize(kTamImxMov, kTamImxMov);
}

void conectarMoveimx(EditorTipo& e) {
  auto& ranuras = e.contexto().ranuras;
  auto& posicionamento = e.contexto().posicionamento;
  const auto& seleccion = ranuras.seleccion();
  // imxmovsel: the picture last pressed, dropped on or given a placeholder.
  auto imxmovsel = std::make_shared<int>(0);
  auto* oculta = e.control<QLineEdit>("etiquetaoculta");
  auto* etiqimx = e.control<EditEtiquetada>("etiqimx");
  auto* corx = e.control<QLineEdit>("movimxcorx");
  auto* cory = e.control<QLineEdit>("movimxcory");
  auto movil = [&e](int k) { return e.control<Imaxe>(n("imxmov", k).toStdString()); };
  auto placeholder = [&ranuras, &posicionamento, oculta, movil](int k) {
    if (k >= 1 && k <= 6) {
      ranuras.quitarim(movil(k), oculta, k, 0);
      marcador(movil(k), k);
    }
    posicionamento.puntosimxno();
  };
  for (int k = 1; k <= 6; ++k) {
    Imaxe* imaxe = movil(k);
    aceptarSoltar(
        imaxe, [&seleccion] { return tovaru::logoDragOver(seleccion); },
        [&ranuras, &posicionamento, imaxe, etiqimx, imxmovsel, k] {
          ranuras.ponerim(imaxe, etiqimx, k);
          imaxe->resize(imaxe->picture().size());
          posicionamento.ponermarco(imaxe);
          *imxmovsel = k;
        });
    posicionamento.arrastrable(
        imaxe, [&posicionamento, imaxe, corx, cory](int x, int y) {
          posicionamento.moverimage(imaxe, corx, cory, x, y, 0, 0);
        });
  }
  // Pressing a picture also names it; the drag itself is Posicionamento's.
  auto* prema = new Prema(etiqimx, [&e, etiqimx, imxmovsel](int k) {
    etiqimx->etiqueta()->setText(" " + QString::number(k) + " ");
    etiqimx->setText(QString::fromStdString(
        std::string(tovaru::nomesimple(e.fila()[static_cast<size_t>(k)]))));
    *imxmovsel = k;
  });
  for (int k = 1; k <= 6; ++k) movil(k)->installEventFilter(prema);
  QObject::connect(e.control<QToolButton>("SpeedButton103"), &QToolButton::clicked, &e,
                   [placeholder, imxmovsel] { placeholder(*imxmovsel); });
  // The three options are exclusive: column 26 keeps one of them.
  for (const char* nome : kOpcions) {
    auto* opcion = e.control<QCheckBox>(nome);
    QObject::connect(opcion, &QCheckBox::toggled, &e, [&e, opcion](bool marcada) {
      if (!marcada) return;
      for (const char* outra : kOpcions)
        if (auto* c = e.control<QCheckBox>(outra); c != opcion) c->setChecked(false);
    });
  }
  auto* fondo = e.control<Imaxe>("imxmov");
  auto* nomeFondo = e.control<QLineEdit>("imxmovnom");
  auto axustarFondo = [fondo] { pezas::axustar(fondo, kFondoMovBaleiro); };
  aceptarSoltar(
      fondo, [&seleccion] { return tovaru::logoDragOver(seleccion); },
      [&ranuras, fondo, nomeFondo, axustarFondo] {
        ranuras.ponerim(fondo, nomeFondo, tovaru::col::imaxe);
        axustarFondo();
      });
  QObject::connect(e.control<QToolButton>("SpeedButton81"), &QToolButton::clicked, fondo,
                   axustarFondo);
  e.despoisCargar([&e, &posicionamento, etiqimx, corx, cory, movil, placeholder, imxmovsel,
                   axustarFondo] {
    etiqimx->clear();
    etiqimx->etiqueta()->clear();
    corx->clear();
    cory->clear();
    // The selection frame lies over the background, under the pictures.
    QWidget* marco = e.control("marcomvi");
    QWidget* previa = e.control("Panel18");
    if (marco && marco->parentWidget() != previa) marco->setParent(previa);
    posicionamento.puntosimxno();
    axustarFondo();
    for (int k = 1; k <= 6; ++k) {
      if (e.fila()[static_cast<size_t>(k)].empty()) {
        *imxmovsel = k;
        placeholder(k);
      } else {
        movil(k)->resize(movil(k)->picture().size());
      }
      movil(k)->raise();
    }
  });
}

// --- etiquetas2 ---

constexpr QSize kEtiq2ImaxeBaleira(160, 120);

void construirEtiquetas2(EditorTipo&, QVBoxLayout* disposicion) {
  auto* corpo = new QWidget;
  auto* l = new QVBoxLayout(corpo);
  auto* base = vista(corpo, "Panelbet2", 640, 360);
  auto* previa = vista(base, "Panel55", 442, 347);
  auto* imaxe = new Imaxe(previa);
  imaxe->setObjectName("imxetiq2");
  imaxe->setFrameShape(QFrame::Box);
  imaxe->resize(kEtiq2ImaxeBaleira);
  imaxe->setCursor(Qt::SizeAllCursor);
  for (int k = 1; k <= 6; ++k) {
    auto* panel = new QFrame(base);
    panel->setObjectName(n("Panel", 48 + k));
    panel->setFrameShape(QFrame::Box);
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
    auto* posicion = pezas::nomeRanura(corpo, eixo, eixo[8] == 'x' ? "X" : "Y");
    posicion->setMaximumWidth(60);
    datos->addWidget(posicion->etiqueta());
    datos->addWidget(posicion);
  }
  auto* tamano = pezas::edit(corpo, "etq2tam", {}, 2);
  tamano->setMaximumWidth(40);
  datos->addWidget(tamano);
  l->addLayout(datos);
  l->addWidget(radios(corpo, "GroupBox82", {"chetiq21", "chetiq23", "chetiq22"}), 0, Qt::AlignLeft);
  l->addStretch(1);
  disposicion->addWidget(corpo);
}

void conectarEtiquetas2(EditorTipo& e) {
  auto& ranuras = e.contexto().ranuras;
  auto& posicionamento = e.contexto().posicionamento;
  const auto& seleccion = ranuras.seleccion();
  auto* imaxe = e.control<Imaxe>("imxetiq2");
  auto* nome = e.control<QLineEdit>("nomimxetiq2");
  auto* ex = e.control<QLineEdit>("imxetiq2x");
  auto* ey = e.control<QLineEdit>("imxetiq2y");
  // The picture's corner goes where it was dropped, measured in the picture.
  aceptarSoltar(
      imaxe, [&seleccion] { return tovaru::logoDragOver(seleccion); },
      [&ranuras, imaxe, nome, ex, ey](QPoint onde) {
        ranuras.ponerim(imaxe, nome, tovaru::col::imaxe);
        pezas::axustar(imaxe, kEtiq2ImaxeBaleira);
        ex->setText(QString::number(onde.x()));
        ey->setText(QString::number(onde.y()));
        imaxe->move(onde);
      });
  QObject::connect(e.control<QToolButton>("SpeedButton173"), &QToolButton::clicked, imaxe,
                   [imaxe] {
                     imaxe->move(0, 0);
                     pezas::axustar(imaxe, kEtiq2ImaxeBaleira);
                   });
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

void comportamentoEtiquetas(Comportamentos& c) {
  c[tovaru::Tipo::etiquetas] = {construirEtiquetas, conectarEtiquetas};
  c[tovaru::Tipo::moveimx] = {construirMoveimx, conectarMoveimx};
  c[tovaru::Tipo::etiquetas2] = {construirEtiquetas2, conectarEtiquetas2};
}
