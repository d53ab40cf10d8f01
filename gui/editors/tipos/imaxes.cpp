// What the editors of image activities do beyond their descriptions: the
// puzzle's two pages and its grid preview, and the X-ray page with its
// background placed by mouse, its hole and its cover colour.
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QVBoxLayout>
#include <tuple>

#include "dialogs/editores_texto.h"
#include "editors/editor_tipo.h"
#include "editors/fabrica_editores.h"
#include "editors/posicionamento.h"
#include "editors/ranuras.h"
#include "editors/soltar.h"
#include "editors/tipos/imaxes.h"
#include "editors/tipos/pezas.h"
#include "platform/dialogos.h"
#include "platform/memo.h"
#include "platform/panel_boton.h"
#include "platform/panel_cor.h"
#include "text/cores.h"

using pezas::n;

namespace {

QColor corDe(const char* corhtml) {
  return EditorTipo::cor(corhtml, Qt::white);
}

// A whole number of an edit, or valor when it holds none.
int enteiro(const QLineEdit* edit, int valor) {
  bool lido = false;
  const int numero = edit->text().toInt(&lido);
  return lido ? numero : valor;
}

// --- puzle ---

constexpr QSize kPuzleBaleiro(420, 320);

QWidget* paxinaImaxe(QWidget* pai) {
  auto* paxina = new QWidget(pai);
  paxina->setObjectName("Panel23");
  auto* l = new QGridLayout(paxina);
  auto* marco = new QFrame(paxina);
  marco->setObjectName("panelpuz");
  marco->setFrameShape(QFrame::Box);
  marco->setFixedSize(420, 320);
  auto* imaxe = new Imaxe(marco);
  imaxe->setObjectName("Image1");
  imaxe->setGeometry(0, 0, 420, 320);
  auto* grade = new Imaxe(marco);
  grade->setObjectName("imagegre");
  grade->hide();
  l->addWidget(marco, 0, 0, 8, 1);
  auto* nome = pezas::nomeRanura(paxina, "impuzle", QStringLiteral("Imaxe"));
  pezas::fila(l, 0, nome, 1);
  l->addWidget(pezas::quitar(paxina, "SpeedButton79"), 0, 3);
  auto* filas = editNomeado(paxina, "filas", 1);
  auto* columnas = editNomeado(paxina, "colum", 1);
  for (auto [rotulo, texto, edit, fila] :
       {std::tuple{"Label2", "Filas ", filas, 1}, std::tuple{"Label13", "Columnas", columnas, 2}}) {
    auto* r = new QLabel(QString::fromUtf8(texto), paxina);
    r->setObjectName(rotulo);
    l->addWidget(r, fila, 1);
    edit->setMaximumWidth(40);
    l->addWidget(edit, fila, 2);
  }
  l->addWidget(botonNomeado(paxina, "SpeedButton108", QStringLiteral("#")), 1, 3, 2, 1);
  auto* reixa = new QCheckBox(QStringLiteral("Ver Liñas"), paxina);
  reixa->setObjectName("reixa");
  l->addWidget(reixa, 3, 1, 1, 3);
  // The two piece shapes, each with its picture that selects it.
  auto* formas = new QButtonGroup(paxina);
  for (int k = 1; k <= 2; ++k) {
    auto* forma = new QRadioButton(paxina);
    forma->setObjectName(n("chpuzzle", k));
    forma->setChecked(k == 1);
    formas->addButton(forma);
    l->addWidget(forma, 3 + k, 1);
    auto* mostra = imaxeNomeada(paxina, k == 1 ? "Shape29" : "Image69", 40, 30);
    QPixmap debuxo(40, 30);
    debuxo.fill(Qt::white);
    QPainter p(&debuxo);
    p.setPen(QPen(Qt::blue, 2));
    if (k == 1) {
      p.drawRect(4, 4, 32, 22);
    } else {
      p.drawRect(4, 4, 22, 22);
      p.drawEllipse(24, 11, 10, 8);  // the knob of a jigsaw piece
    }
    p.end();
    mostra->setPicture(debuxo);
    QObject::connect(mostra, &Imaxe::premido, forma, [forma] { forma->setChecked(true); });
    l->addWidget(mostra, 3 + k, 2);
  }
  l->setRowStretch(7, 1);
  return paxina;
}

QWidget* paxinaFondo(QWidget* pai) {
  auto* paxina = new QWidget(pai);
  paxina->setObjectName("Panel24");
  auto* l = new QGridLayout(paxina);
  auto* marco = new QFrame(paxina);
  marco->setObjectName("panelpfondo");
  marco->setFrameShape(QFrame::Box);
  auto* ml = new QVBoxLayout(marco);
  ml->addWidget(imaxeNomeada(marco, "Image15", 320, 240));
  l->addWidget(marco, 0, 0, 4, 1);
  pezas::fila(l, 0, pezas::nomeRanura(paxina, "impfondo", QStringLiteral("Fondo")), 1);
  l->addWidget(pezas::quitar(paxina, "SpeedButton97"), 0, 3);
  auto* rotulo = new QLabel(QStringLiteral("Opacidade"), paxina);
  rotulo->setObjectName("Label20");
  l->addWidget(rotulo, 1, 1);
  auto* opacidade = editNomeado(paxina, "tranpfondo", 3);
  opacidade->setMaximumWidth(50);
  l->addWidget(opacidade, 1, 2);
  l->addWidget(new QLabel(QStringLiteral("%"), paxina), 1, 3);
  l->setRowStretch(3, 1);
  return paxina;
}

void construirPuzle(EditorTipo&, QVBoxLayout* disposicion) {
  auto* corpo = new QWidget;
  auto* l = new QVBoxLayout(corpo);
  auto* botons = new QHBoxLayout;
  for (const char* nome : {"Panel25", "Panel26"}) {
    auto* boton = new PanelBoton(corpo);
    boton->setObjectName(nome);
    boton->setText(nome[6] == '5' ? QStringLiteral("Imaxe") : QStringLiteral("Fondo"));
    boton->setFixedSize(120, 28);
    botons->addWidget(boton);
  }
  botons->addStretch(1);
  l->addLayout(botons);
  l->addWidget(paxinaImaxe(corpo));
  l->addWidget(paxinaFondo(corpo));
  disposicion->addWidget(corpo);
}

// The grid preview: a copy of the puzzle picture with the cut lines drawn
// on it, laid over the picture.
void lineas(Imaxe* imaxe, const Imaxe* puzle, int filas, int columnas) {
  if (filas <= 0 || columnas <= 0) return;
  const QPixmap& foto = puzle->picture();
  imaxe->setGeometry(QRect(puzle->pos(), foto.size()));
  QPixmap copia = foto.copy();
  QPainter p(&copia);
  p.setPen(QPen(Qt::black, 2));
  const int ancho = copia.width();
  const int alto = copia.height();
  for (int x : tovaru::editores::lineas(ancho, columnas)) p.drawLine(x, 0, x, alto - 2);
  for (int y : tovaru::editores::lineas(alto, filas)) p.drawLine(0, y, ancho - 2, y);
  p.end();
  imaxe->setPicture(copia);
  imaxe->show();
  imaxe->raise();
}

void conectarPuzle(EditorTipo& e) {
  auto* imaxe = e.control<Imaxe>("Image1");
  auto* grade = e.control<Imaxe>("imagegre");
  auto* filas = e.control<QLineEdit>("filas");
  auto* columnas = e.control<QLineEdit>("colum");
  auto verLineas = [imaxe, grade, filas, columnas] {
    pezas::axustar(imaxe, kPuzleBaleiro);
    if (imaxe->picture().width() > 1) lineas(grade, imaxe, enteiro(filas, 1), enteiro(columnas, 1));
  };
  QObject::connect(e.control<QToolButton>("SpeedButton108"), &QToolButton::clicked, &e, verLineas);
  // A drop on the grid is a drop on the picture.
  auto& ranuras = e.contexto().ranuras;
  auto* nome = e.control<QLineEdit>("impuzle");
  const auto& seleccion = ranuras.seleccion();
  for (QWidget* destino : {static_cast<QWidget*>(imaxe), static_cast<QWidget*>(grade)})
    aceptarSoltar(
        destino, [&seleccion] { return tovaru::logoDragOver(seleccion); },
        [&ranuras, imaxe, nome, verLineas] {
          ranuras.ponerim(imaxe, nome, tovaru::col::imaxe);
          verLineas();
        });
  // Clearing the picture takes its grid with it.
  QObject::connect(e.control<QToolButton>("SpeedButton79"), &QToolButton::clicked, grade,
                   [grade] {
                     grade->clear();
                     grade->hide();
                   });
  auto* botonImaxe = e.control<PanelBoton>("Panel25");
  auto* botonFondo = e.control<PanelBoton>("Panel26");
  auto* paxinaImaxe = e.control("Panel23");
  auto* paxinaFondo = e.control("Panel24");
  auto amosar = [=](bool imaxes) {
    paxinaImaxe->setVisible(imaxes);
    paxinaFondo->setVisible(!imaxes);
    botonImaxe->setColornormal(corDe(imaxes ? "FF8040" : "84E1FD"));
    botonFondo->setColornormal(corDe(imaxes ? "84E1FD" : "FF8040"));
  };
  QObject::connect(botonImaxe, &PanelBoton::premido, &e, [amosar] { amosar(true); });
  QObject::connect(botonFondo, &PanelBoton::premido, &e, [amosar] { amosar(false); });
  amosar(true);
  e.despoisCargar([grade, verLineas, amosar] {
    grade->clear();
    grade->hide();
    verLineas();
    amosar(true);
  });
}

// --- raios ---

constexpr QSize kFondoBaleiro(84, 24);

// The X-ray background: its picture with the yellow label that names it.
class FondoRaios : public Imaxe {
 public:
  FondoRaios(QWidget* pai, std::function<QString()> lenda) : Imaxe(pai), lenda_(std::move(lenda)) {}

 protected:
  void paintEvent(QPaintEvent* evento) override {
    Imaxe::paintEvent(evento);
    QPainter p(this);
    p.setPen(Qt::black);
    p.setBrush(QColor(0xFF, 0xFF, 0x00));
    p.drawRoundedRect(QRect(QPoint(2, 2), QPoint(80, 20)), 5, 5);
    p.drawText(QRect(5, 4, 74, 16), Qt::AlignLeft | Qt::AlignVCenter, lenda_());
  }

 private:
  std::function<QString()> lenda_;
};

// The hole: a blue circle outline the size of its control.
class Burato : public QWidget {
 public:
  explicit Burato(QWidget* pai) : QWidget(pai) {
    setObjectName("cbura");
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::blue, 2));
    p.drawEllipse(rect().adjusted(1, 1, -1, -1));
  }
};

void construirRaios(EditorTipo& e, QVBoxLayout* disposicion) {
  auto* corpo = new QWidget;
  auto* l = new QHBoxLayout(corpo);
  auto* vista = new QFrame(corpo);
  vista->setObjectName("Panel27");
  vista->setFrameShape(QFrame::Box);
  vista->setFixedSize(420, 320);
  auto* oculta = imaxeNomeada(vista, "Image18", 1, 1);
  oculta->hide();
  auto textos = e.contexto().textos;
  auto* fondo = new FondoRaios(vista, [textos] { return textos(40); });
  fondo->setObjectName("Image17");
  fondo->resize(kFondoBaleiro);
  auto* burato = new Burato(vista);
  burato->setGeometry(185, 135, 50, 50);
  l->addWidget(vista, 0, Qt::AlignTop);

  auto* datos = new QWidget(corpo);
  auto* g = new QGridLayout(datos);
  pezas::fila(g, 0, pezas::nomeRanura(datos, "raitxt", QStringLiteral("Imaxe ")));
  g->addWidget(pezas::quitar(datos, "SpeedButton18"), 0, 2);
  pezas::fila(g, 1, pezas::nomeRanura(datos, "raitxtf", QStringLiteral("Fondo")));
  g->addWidget(pezas::quitar(datos, "SpeedButton80"), 1, 2);
  auto* tapa = new PanelCor(datos);
  tapa->setObjectName("raicol");
  tapa->setText(QStringLiteral("Cor"));
  tapa->setMinimumWidth(120);
  tapa->setCor(corDe("C0C0C0"));
  g->addWidget(tapa, 2, 1, Qt::AlignLeft);
  for (auto [rotulo, texto, nome, fila] :
       {std::tuple{"Label27", "Resposta", "rairesp", 3}, std::tuple{"Label32", "Burato", "raibur", 4}}) {
    auto* r = new QLabel(QString::fromUtf8(texto), datos);
    r->setObjectName(rotulo);
    g->addWidget(r, fila, 0);
    auto* edit = editNomeado(datos, nome, fila == 4 ? 3 : 0);
    if (fila == 4) edit->setText(QStringLiteral("50"));
    g->addWidget(edit, fila, 1);
  }
  g->addWidget(botonNomeado(datos, "SpeedButton107", QStringLiteral("Texto")), 5, 1, Qt::AlignLeft);
  auto* panelTexto = new QWidget(datos);
  panelTexto->setObjectName("Panel41");
  auto* pl = new QVBoxLayout(panelTexto);
  pl->setContentsMargins(0, 0, 0, 0);
  auto* memo = new Memo(panelTexto);
  memo->setObjectName("raitext");
  pl->addWidget(memo);
  g->addWidget(panelTexto, 6, 0, 1, 3);
  g->setRowStretch(7, 1);
  l->addWidget(datos, 1);
  disposicion->addWidget(corpo);
}

void conectarRaios(EditorTipo& e) {
  auto& ranuras = e.contexto().ranuras;
  auto& posicionamento = e.contexto().posicionamento;
  const auto& seleccion = ranuras.seleccion();
  auto* oculta = e.control<Imaxe>("Image18");
  auto* nomeOculta = e.control<QLineEdit>("raitxt");
  // Only a picture goes under the cover; animations are refused here.
  for (QWidget* destino : {static_cast<QWidget*>(oculta), static_cast<QWidget*>(nomeOculta)})
    aceptarSoltar(
        destino,
        [&seleccion] { return seleccion.tiporecursosel == 1 && tovaru::logoDragOver(seleccion); },
        [&ranuras, oculta, nomeOculta] { ranuras.ponerim(oculta, nomeOculta, tovaru::col::imaxe); });
  // The background lies where it is dropped.
  auto* fondo = e.control<Imaxe>("Image17");
  auto* nomeFondo = e.control<QLineEdit>("raitxtf");
  for (QWidget* destino : {static_cast<QWidget*>(fondo), static_cast<QWidget*>(nomeFondo)})
    aceptarSoltar(
        destino, [&seleccion] { return tovaru::logoDragOver(seleccion); },
        [&ranuras, fondo, nomeFondo](QPoint onde) {
          ranuras.ponerim(fondo, nomeFondo, tovaru::col::imfondo);
          pezas::axustar(fondo, kFondoBaleiro);
          fondo->move(onde);
        });
  QObject::connect(e.control<QToolButton>("SpeedButton80"), &QToolButton::clicked, fondo,
                   [fondo] { pezas::axustar(fondo, kFondoBaleiro); });
  auto* oculto = e.control<QLineEdit>("etiquetaoculta");
  posicionamento.arrastrable(fondo, [&posicionamento, fondo, oculto](int x, int y) {
    posicionamento.moverimage(fondo, oculto, oculto, x, y, 0, 0);
  });

  // The cover colour reaches the page at once.
  auto* tapa = e.control<PanelCor>("raicol");
  QObject::connect(tapa, &PanelCor::premido, &e, [&e, tapa] {
    const QColor escollida = e.contexto().dialogos.escollerCor(tapa->cor());
    if (!escollida.isValid()) return;
    tapa->setCor(escollida);
    e.fila()[tovaru::col::ctapa] =
        tovaru::ColorToHtml(tovaru::corrgb(escollida.red(), escollida.green(), escollida.blue()));
  });

  // Whatever the hole's edit is given becomes a whole number at once.
  auto* diametro = e.control<QLineEdit>("raibur");
  auto* burato = e.control("cbura");
  auto raiburExit = [diametro, burato] {
    const int n = tovaru::editores::burato(diametro->text().toStdString());
    if (diametro->text() != QString::number(n)) diametro->setText(QString::number(n));
    const QPoint centro = burato->geometry().center();
    burato->resize(n, n);
    burato->move(centro - QPoint(n / 2, n / 2));
  };
  QObject::connect(diametro, &QLineEdit::textEdited, &e, raiburExit);
  QObject::connect(diametro, &QLineEdit::editingFinished, &e, raiburExit);

  auto* panelTexto = e.control("Panel41");
  QObject::connect(e.control<QToolButton>("SpeedButton107"), &QToolButton::clicked, panelTexto,
                   [panelTexto] { panelTexto->setVisible(panelTexto->isHidden()); });
  auto* memo = e.control<Memo>("raitext");
  e.contexto().editorestexto.ponermemo(memo);
  e.despoisCargar([fondo, raiburExit, panelTexto, memo] {
    pezas::axustar(fondo, kFondoBaleiro);
    raiburExit();
    panelTexto->setVisible(!memo->texto().isEmpty());
  });
}

}  // namespace

void comportamentoImaxes(Comportamentos& c) {
  c[tovaru::Tipo::puzle] = {construirPuzle, conectarPuzle};
  c[tovaru::Tipo::raios] = {construirRaios, conectarRaios};
}
