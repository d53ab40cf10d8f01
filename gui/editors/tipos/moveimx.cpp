// The movable-images editor's own behaviour: six pictures placed on the
// background by mouse, the numbered placeholders of the pictures a page
// lacks, the selection frame and the three exclusive options.
#include <QCheckBox>
#include <QEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <memory>

#include "editors/editor_tipo.h"
#include "editors/posicionamento.h"
#include "editors/ranuras.h"
#include "editors/tipos/etiquetas.h"
#include "editors/tipos/moveimx.h"
#include "editors/tipos/pezas.h"
#include "platform/poner_texto.h"
#include "text/arquivos.h"

using pezas::n;
using tovaru::editores::kTamImxMov;

namespace {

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
  auto* previa = pezas::vista(corpo, "Panel18", 620, 370);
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
    pezas::soltarImaxe(e, imaxe, imaxe, etiqimx, k, [&posicionamento, imaxe, imxmovsel, k](QPoint) {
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
    etiqimx->ponerEtiqueta(" " + QString::number(k) + " ");
    ponerTexto(etiqimx, QString::fromStdString(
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
  pezas::soltarImaxe(e, fondo, fondo, nomeFondo, tovaru::col::imaxe,
                     [axustarFondo](QPoint) { axustarFondo(); });
  QObject::connect(e.control<QToolButton>("SpeedButton81"), &QToolButton::clicked, fondo,
                   axustarFondo);
  e.despoisCargar([&e, &posicionamento, etiqimx, corx, cory, movil, placeholder, imxmovsel,
                   axustarFondo] {
    etiqimx->clear();
    etiqimx->ponerEtiqueta(QString());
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

}  // namespace

ComportamentoTipo comportamentoMoveimx() {
  return {construirMoveimx, conectarMoveimx};
}
