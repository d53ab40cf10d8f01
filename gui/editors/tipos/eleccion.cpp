// What the editors of the choice and question pages do beyond their
// descriptions: the six items of escoller with their colour, the rows of
// relaciona under their headings, and the pictures of the kinds of
// ordering a text.
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <tuple>

#include "editors/editor_tipo.h"
#include "editors/fabrica_editores.h"
#include "editors/imaxe.h"
#include "editors/tipos/controis.h"
#include "editors/tipos/mostras.h"
#include "platform/dialogos.h"
#include "platform/edit_etiquetada.h"
#include "platform/panel_cor.h"

namespace {

constexpr const char* kImaxesEscoller[] = {"Image2",  "Image19", "Image20",
                                           "Image21", "Image23", "Image24"};
constexpr const char* kBorrarEscoller[] = {"SpeedButton106", "SpeedButton126", "SpeedButton144",
                                           "SpeedButton147", "SpeedButton150", "SpeedButton153"};

QString n(const char* prefixo, int numero) {
  return prefixo + QString::number(numero);
}

QGroupBox* itemEscoller(QWidget* pai, int numero) {
  auto* grupo = new QGroupBox(QString::number(numero) + " ", pai);
  grupo->setObjectName(n("GroupBox", 59 + numero));
  grupo->setAutoFillBackground(true);
  auto* l = new QGridLayout(grupo);
  auto* imaxe = new Imaxe(grupo);
  imaxe->setObjectName(kImaxesEscoller[numero - 1]);
  imaxe->setFrameShape(QFrame::Box);
  imaxe->setFixedSize(96, 72);
  l->addWidget(imaxe, 0, 0, 3, 1);
  auto* marca = new QCheckBox(grupo);
  marca->setObjectName(n("chescolle", numero));
  l->addWidget(marca, 0, 1);
  auto* texto = editNomeado(grupo, n("txtescolle", numero));
  l->addWidget(texto->etiqueta(), 0, 2);
  l->addWidget(texto, 0, 3, 1, 2);
  auto* nome = editNomeado(grupo, n("imescolle", numero));
  nome->setReadOnly(true);
  l->addWidget(nome, 1, 1, 1, 3);
  auto* borrar = new QToolButton(grupo);
  borrar->setObjectName(kBorrarEscoller[numero - 1]);
  borrar->setText(QStringLiteral("✕"));
  l->addWidget(borrar, 1, 4);
  l->setColumnStretch(3, 1);
  return grupo;
}

// The six item boxes take the colour of the panel.
void pintarItems(EditorTipo& e) {
  const QColor cor = e.control<PanelCor>("bcescolle")->cor();
  for (int numero = 1; numero <= 6; ++numero) {
    auto* grupo = e.control<QGroupBox>(n("GroupBox", 59 + numero).toStdString());
    QPalette paleta = grupo->palette();
    paleta.setColor(QPalette::Window, cor);
    grupo->setPalette(paleta);
  }
}

void construirEscoller(EditorTipo& e, QVBoxLayout* disposicion) {
  auto* corpo = new QWidget;
  auto* items = new QGridLayout(corpo);
  for (int numero = 1; numero <= 6; ++numero)
    items->addWidget(itemEscoller(corpo, numero), (numero - 1) / 2, (numero - 1) % 2);
  auto* fondo = new PanelCor(corpo);
  fondo->setObjectName("bcescolle");
  fondo->setText(QStringLiteral("Cor de fondo"));
  fondo->setCor(EditorTipo::cor("83FE8C", Qt::white));
  items->addWidget(fondo, 3, 0, Qt::AlignLeft);
  disposicion->addWidget(corpo);
  (void)e;
}

void conectarEscoller(EditorTipo& e) {
  auto* fondo = e.control<PanelCor>("bcescolle");
  // The colour reaches column 18 with the next store.
  QObject::connect(fondo, &PanelCor::premido, &e, [&e, fondo] {
    const QColor escollida = e.contexto().dialogos.escollerCor(fondo->cor());
    if (!escollida.isValid()) return;
    fondo->setCor(escollida);
    pintarItems(e);
  });
  e.despoisCargar([&e] {
    pintarItems(e);
    // A page of texts only shows no pictures: the slots would otherwise
    // keep those of the page shown before.
    if (e.fila()[tovaru::col::modo] != "2") return;
    for (int numero = 1; numero <= 6; ++numero) {
      e.control<Imaxe>(kImaxesEscoller[numero - 1])->clear();
      e.control<EditEtiquetada>(n("imescolle", numero).toStdString())->clear();
    }
  });
}

void construirRelaciona(EditorTipo&, QVBoxLayout* disposicion) {
  auto* corpo = new QWidget;
  auto* filas = new QGridLayout(corpo);
  const char* const cabeceiras[] = {"labelrelaciona1", "labelrelaciona2", "relacionadocon"};
  for (int columna = 1; columna <= 3; ++columna) {
    auto* cabeceira = new QLabel(corpo);
    cabeceira->setObjectName(cabeceiras[columna - 1]);
    filas->addWidget(cabeceira, 0, columna);
  }
  for (int numero = 1; numero <= 6; ++numero) {
    filas->addWidget(new QLabel(QString(QChar('A' + numero - 1)), corpo), numero, 0);
    filas->addWidget(editNomeado(corpo, n("relacionatx", numero)), numero, 1);
    filas->addWidget(editNomeado(corpo, n("relaciona2tx", numero)), numero, 2);
    filas->addWidget(editNomeado(corpo, n("relaciona3tx", numero)), numero, 3);
  }
  filas->setColumnStretch(1, 2);
  filas->setColumnStretch(2, 2);
  filas->setColumnStretch(3, 1);
  disposicion->addWidget(corpo);
}

// The two options of the secret word share a box.
void construirSegreda(EditorTipo&, QVBoxLayout* disposicion) {
  auto* opcions = new QGroupBox(QStringLiteral("Opcións"));
  opcions->setObjectName("GroupBox102");
  auto* l = new QHBoxLayout(opcions);
  for (const auto& [nome, texto] : {std::pair{"chsegreda1", "Non mostrar imaxe"},
                                    std::pair{"chsegreda2", "Exacto"}}) {
    auto* marca = new QCheckBox(QString::fromUtf8(texto), opcions);
    marca->setObjectName(nome);
    l->addWidget(marca);
  }
  l->addStretch(1);
  disposicion->addWidget(opcions);
}

// The language table captions a "free order" box on this tab that no page
// column keeps; it stays out of sight so that it promises nothing.
void construirOrdea(EditorTipo&, QVBoxLayout* disposicion) {
  auto* libre = new QCheckBox;
  libre->setObjectName("modoordea");
  libre->hide();
  disposicion->addWidget(libre);
}

// Each kind of ordering has its picture beside its button, which selects
// it too.
void conectarOrdea(EditorTipo& e) {
  for (const auto& [boton, nome, tipo] :
       {std::tuple{"chordea0", "Image26", 1}, std::tuple{"chordea1", "Image72", 2}}) {
    auto* radio = e.control<QRadioButton>(boton);
    auto* fila = qobject_cast<QBoxLayout*>(radio->parentWidget()->layout());
    auto* mostra = imaxeNomeada(radio->parentWidget(), nome, 64, 32);
    mostra->setPicture(mostraOrdenar(tipo, 64, 32));
    QObject::connect(mostra, &Imaxe::premido, radio, [radio] { radio->setChecked(true); });
    fila->insertWidget(fila->indexOf(radio) + 1, mostra);
  }
}

}  // namespace

void comportamentoEleccion(Comportamentos& c) {
  c[tovaru::Tipo::segreda] = {construirSegreda, {}};
  c[tovaru::Tipo::escoller] = {construirEscoller, conectarEscoller};
  c[tovaru::Tipo::ordea_tx] = {construirOrdea, conectarOrdea};
  c[tovaru::Tipo::relaciona] = {construirRelaciona, {}};
}
