// The puzzle editor's own behaviour: its two pages, the piece pictures
// that select their shape, and the grid preview laid over the picture.
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QVBoxLayout>
#include <climits>
#include <tuple>

#include "editors/editor_tipo.h"
#include "editors/tipos/comportamentos_imaxes.h"
#include "editors/tipos/imaxes.h"
#include "editors/tipos/pezas.h"
#include "platform/panel_boton.h"
#include "text/numeros.h"

using pezas::n;

namespace {

QColor corDe(const char* corhtml) {
  return EditorTipo::cor(corhtml, Qt::white);
}

// The count of rows or columns an edit holds, or 1 when it holds none.
int partes(const QLineEdit* edit) {
  return tovaru::enteiroAcoutado(edit->text().toStdString(), INT_MIN, INT_MAX).value_or(1);
}

// The box the puzzle picture is shown in; without a picture it fills it.
constexpr QSize kCaixaPuzle(420, 320);

// The picture is shown whole in its box: at its own size when it fits,
// else scaled down to fit.
QSize tamanoAmosado(const QPixmap& foto) {
  if (foto.isNull()) return kCaixaPuzle;
  QSize tamano = foto.size();
  if (tamano.width() > kCaixaPuzle.width() || tamano.height() > kCaixaPuzle.height())
    tamano.scale(kCaixaPuzle, Qt::KeepAspectRatio);
  return tamano;
}

QWidget* paxinaImaxe(QWidget* pai) {
  auto* paxina = new QWidget(pai);
  paxina->setObjectName("Panel23");
  auto* l = new QGridLayout(paxina);
  auto* marco = pezas::vista(paxina, "panelpuz", kCaixaPuzle.width(), kCaixaPuzle.height());
  auto* imaxe = new Imaxe(marco);
  imaxe->setObjectName("Image1");
  imaxe->setGeometry(QRect(QPoint(), kCaixaPuzle));
  auto* grade = new Imaxe(marco);
  grade->setObjectName("imagegre");
  grade->hide();
  l->addWidget(marco, 0, 0, 8, 1);
  auto* nome = pezas::nomeRanura(paxina, "impuzle", QStringLiteral("Imaxe"));
  pezas::fila(l, 0, nome, 1);
  l->addWidget(pezas::quitar(paxina, "SpeedButton79"), 0, 3);
  auto* filas = editNomeado(paxina, "filas");
  auto* columnas = editNomeado(paxina, "colum");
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
  auto* opacidade = editNomeado(paxina, "tranpfondo");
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

// The grid preview: a copy of the puzzle picture as it is shown, with the
// cut lines drawn on it, laid over the picture.
void lineas(Imaxe* imaxe, const Imaxe* puzle, int filas, int columnas) {
  if (filas <= 0 || columnas <= 0) return;
  const QRect amosada = puzle->areaAmosada();
  if (amosada.isEmpty()) return;
  imaxe->setGeometry(amosada.translated(puzle->pos()));
  QPixmap copia =
      puzle->picture().scaled(amosada.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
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
    imaxe->resize(tamanoAmosado(imaxe->picture()));
    if (imaxe->picture().width() > 1) lineas(grade, imaxe, partes(filas), partes(columnas));
  };
  QObject::connect(e.control<QToolButton>("SpeedButton108"), &QToolButton::clicked, &e, verLineas);
  // A drop on the grid is a drop on the picture.
  auto* nome = e.control<QLineEdit>("impuzle");
  for (QWidget* destino : {static_cast<QWidget*>(imaxe), static_cast<QWidget*>(grade)})
    pezas::soltarImaxe(e, destino, imaxe, nome, tovaru::col::imaxe,
                       [verLineas](QPoint) { verLineas(); });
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

}  // namespace

ComportamentoTipo comportamentoPuzle() {
  return {construirPuzle, conectarPuzle};
}
