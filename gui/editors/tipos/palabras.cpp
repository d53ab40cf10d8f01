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

using tovaru::editores::Campo;
using tovaru::editores::Clase;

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
    l->addWidget(editNomeado(panel, n("sopae", numero)), 1 + (numero - 1) % 4, (numero - 1) / 4);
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
  {
    auto* palabra = editNomeado(corpo, n("sopa", numero));
    palabra->setMinimumWidth(130);
    palabras->addWidget(palabra, 1 + (numero - 1) % 4, (numero - 1) / 4);
  }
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
  fondo->addWidget(editNomeado(corpo, "fondosopa"), 1);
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

// One item of a page of items (a picture, a sound, a text), as a column
// of its own: the parts in the description's order, every control named
// as its row names it.
QGroupBox* item(QWidget* pai, int numero, const std::vector<const Campo*>& partes) {
  auto* grupo = new QGroupBox(QString::number(numero), pai);
  auto* l = new QVBoxLayout(grupo);
  for (const Campo* c : partes) {
    const QString nome = QString::fromStdString(c->control);
    if (c->clase == Clase::imaxe || c->clase == Clase::son) {
      auto* fila = new QHBoxLayout;
      if (c->clase == Clase::imaxe) {
        l->addWidget(imaxeNomeada(grupo, nome), 0, Qt::AlignHCenter);
      } else {
        auto* tocar = botonNomeado(grupo, nome, QStringLiteral("▶"));
        tocar->setEnabled(false);
        fila->addWidget(tocar);
      }
      auto* arquivo = editNomeado(grupo, QString::fromStdString(c->nomeControl));
      arquivo->setReadOnly(true);
      fila->addWidget(arquivo, 1);
      fila->addWidget(botonNomeado(grupo, QString::fromStdString(c->borrar), QStringLiteral("✕")));
      l->addLayout(fila);
    } else if (c->multilina) {
      auto* memo = new Memo(grupo);
      memo->setObjectName(nome);
      memo->setMaximumHeight(80);
      l->addWidget(memo);
    } else {
      auto* texto = editNomeado(grupo, nome);
      l->addWidget(texto->etiqueta());
      l->addWidget(texto);
    }
  }
  l->addStretch(1);
  return grupo;
}

// The items side by side: the description's leading rows of pictures,
// sounds and column texts, shared out evenly in their order.
auto construirItems(int items) {
  return [items](EditorTipo& e, QVBoxLayout* disposicion) {
    const auto& campos = e.descricion().campos();
    size_t fin = 0;
    while (fin < campos.size() &&
           (campos[fin].clase == Clase::imaxe || campos[fin].clase == Clase::son ||
            (campos[fin].clase == Clase::texto && campos[fin].columna >= 0)))
      ++fin;
    const size_t cantos = fin / static_cast<size_t>(items);
    auto* fila = new QHBoxLayout;
    for (int n = 0; n < items; ++n) {
      std::vector<const Campo*> partes;
      for (size_t k = 0; k < cantos; ++k) partes.push_back(&campos[static_cast<size_t>(n) * cantos + k]);
      fila->addWidget(item(nullptr, n + 1, partes));
    }
    disposicion->addLayout(fila);
  };
}

// A text file of the text gallery dropped on the memo becomes its text.
auto soltarEnMemo(const char* memo) {
  return [memo](EditorTipo& e) { e.contexto().editorestexto.ponermemo(e.control<Memo>(memo)); };
}

}  // namespace

void comportamentoPalabras(Comportamentos& c) {
  c[tovaru::Tipo::sopa] = {construirSopa, conectarSopa};
  c[tovaru::Tipo::frases] = {construirFrases, {}};
  c[tovaru::Tipo::idensons] = {construirItems(5), {}};
  c[tovaru::Tipo::tabidentif2] = {construirItems(3), {}};
  c[tovaru::Tipo::frases2] = {construirItems(5), {}};
  c[tovaru::Tipo::letras] = {construirItems(3), {}};
  c[tovaru::Tipo::tabortograf] = {{}, soltarEnMemo("texto_ortograf")};
  c[tovaru::Tipo::tabdictado] = {{}, soltarEnMemo("texto_dictado")};
}
