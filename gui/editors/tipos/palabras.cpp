// What the editors of sound and word activities do beyond their
// descriptions: the word search's two kinds of clue, the sentence boxes
// and the text drops on the memos.
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "dialogs/editores_texto.h"
#include "editors/editor_tipo.h"
#include "editors/fabrica_editores.h"
#include "editors/imaxe.h"
#include "editors/ranuras.h"
#include "editors/tipos/controis.h"
#include "platform/edit_etiquetada.h"
#include "platform/memo.h"

namespace {

constexpr const char* kImaxesSopa[] = {"Image31", "Image32", "Image33", "Image34",
                                       "Image27", "Image28", "Image29", "Image30"};
constexpr const char* kBorrarSopa[] = {"SpeedButton139", "SpeedButton140", "SpeedButton141",
                                       "SpeedButton142", "SpeedButton132", "SpeedButton134",
                                       "SpeedButton136", "SpeedButton138"};

QString n(const char* prefixo, int numero) {
  return prefixo + QString::number(numero);
}

QLabel* rotulo(QWidget* pai, const char* nome) {
  auto* l = new QLabel(pai);
  l->setObjectName(nome);
  return l;
}

QWidget* pistasTexto(QWidget* pai) {
  auto* panel = new QFrame(pai);
  panel->setObjectName("Panel63");
  auto* l = new QGridLayout(panel);
  l->addWidget(rotulo(panel, "Label22"), 0, 0, 1, 2);
  for (int numero = 1; numero <= 8; ++numero)
    l->addWidget(editNomeado(panel, n("sopae", numero), 40), 1 + (numero - 1) % 4, (numero - 1) / 4);
  return panel;
}

QWidget* pistasImaxe(QWidget* pai) {
  auto* panel = new QFrame(pai);
  panel->setObjectName("Panel21");
  auto* l = new QGridLayout(panel);
  for (int i = 0; i < 8; ++i) {
    auto* celda = new QHBoxLayout;
    celda->addWidget(new QLabel(QString::number(i + 1), panel));
    celda->addWidget(imaxeNomeada(panel, kImaxesSopa[i], 80, 60));
    celda->addWidget(botonNomeado(panel, kBorrarSopa[i], QStringLiteral("✕")), 0, Qt::AlignTop);
    l->addLayout(celda, i / 4, i % 4);
  }
  panel->hide();
  return panel;
}

void construirSopa(EditorTipo&, QVBoxLayout* disposicion) {
  auto* corpo = new QWidget;
  auto* l = new QGridLayout(corpo);
  auto* palabras = new QGridLayout;
  palabras->addWidget(rotulo(corpo, "Label5"), 0, 0, 1, 2);
  for (int numero = 1; numero <= 8; ++numero)
    palabras->addWidget(editNomeado(corpo, n("sopa", numero), 11), 1 + (numero - 1) % 4,
                        (numero - 1) / 4);
  l->addLayout(palabras, 0, 0);
  auto* pistas = new QVBoxLayout;
  auto* conImaxes = new QCheckBox(corpo);
  conImaxes->setObjectName("CheckBox1");
  pistas->addWidget(conImaxes);
  pistas->addWidget(pistasTexto(corpo));
  pistas->addWidget(pistasImaxe(corpo));
  l->addLayout(pistas, 0, 1);
  auto* opcions = new QGroupBox(corpo);
  opcions->setObjectName("GroupBox59");
  auto* lo = new QHBoxLayout(opcions);
  for (const char* nome : {"enuncia", "colorea", "cadro"}) {
    auto* caixa = new QCheckBox(opcions);
    caixa->setObjectName(nome);
    lo->addWidget(caixa);
  }
  lo->addStretch(1);
  l->addWidget(opcions, 1, 0, 1, 2);
  auto* fondo = new QHBoxLayout;
  fondo->addWidget(rotulo(corpo, "labelsopa"));
  fondo->addWidget(editNomeado(corpo, "fondosopa", 40), 1);
  l->addLayout(fondo, 2, 0, 1, 2);
  l->setColumnStretch(1, 1);
  disposicion->addWidget(corpo);
}

// Ticking shows the picture clues; unticking shows the text clues and
// empties the eight pictures and their columns, which the next store fills
// from the text edits. A load that changes the box does the same.
void conectarSopa(EditorTipo& e) {
  auto* conImaxes = e.control<QCheckBox>("CheckBox1");
  QObject::connect(conImaxes, &QCheckBox::toggled, &e, [&e](bool marcada) {
    e.control<QWidget>("Panel21")->setVisible(marcada);
    e.control<QWidget>("Panel63")->setVisible(!marcada);
    if (marcada) return;
    auto* oculta = e.control<QLineEdit>("etiquetaoculta");
    for (int i = 0; i < 8; ++i)
      e.contexto().ranuras.quitarim(e.control<Imaxe>(kImaxesSopa[i]), oculta, 18 + i, 0);
  });
}

QGroupBox* frase(QWidget* pai, int numero) {
  static const char* const kFrases[] = {"Edit5", "Edit6", "Edit9"};
  static const char* const kVisibles[] = {"Edit1", "Edit3", "Edit8"};
  static const char* const kRotulos[] = {"Label17", "Label23", "Label24"};
  static const char* const kBorrar[] = {"SpeedButton25", "SpeedButton26", "SpeedButton27"};
  auto* grupo = new QGroupBox(pai);
  grupo->setObjectName(n("grfrase", numero));
  auto* l = new QGridLayout(grupo);
  l->addWidget(editNomeado(grupo, kFrases[numero - 1]), 0, 0, 1, 5);
  l->addWidget(rotulo(grupo, kRotulos[numero - 1]), 1, 0);
  l->addWidget(editNomeado(grupo, kVisibles[numero - 1]), 1, 1, 1, 4);
  auto* tocar = botonNomeado(grupo, n("plson", numero + 1), QStringLiteral("▶"));
  tocar->setEnabled(false);
  l->addWidget(tocar, 2, 0);
  auto* son = editNomeado(grupo, n("txtfrson", numero));
  son->setReadOnly(true);
  l->addWidget(son->etiqueta(), 2, 1);
  l->addWidget(son, 2, 2, 1, 2);
  l->addWidget(botonNomeado(grupo, kBorrar[numero - 1], QStringLiteral("✕")), 2, 4);
  l->setColumnStretch(2, 1);
  return grupo;
}

void construirFrases(EditorTipo&, QVBoxLayout* disposicion) {
  for (int numero = 1; numero <= 3; ++numero) disposicion->addWidget(frase(nullptr, numero));
}

// A text file of the text gallery dropped on the memo becomes its text.
auto soltarEnMemo(const char* memo) {
  return [memo](EditorTipo& e) { e.contexto().editorestexto.ponermemo(e.control<Memo>(memo)); };
}

}  // namespace

void comportamentoPalabras(Comportamentos& c) {
  c[tovaru::Tipo::sopa] = {construirSopa, conectarSopa};
  c[tovaru::Tipo::frases] = {construirFrases, {}};
  c[tovaru::Tipo::tabortograf] = {{}, soltarEnMemo("texto_ortograf")};
  c[tovaru::Tipo::tabdictado] = {{}, soltarEnMemo("texto_dictado")};
}
