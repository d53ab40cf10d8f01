// What the editors of image activities do beyond their descriptions: the
// puzzle and the X-ray (each in its own file), and the item boxes of the
// identifying and measuring pages.
#include <QGridLayout>
#include <QVBoxLayout>
#include <utility>
#include <vector>

#include "editors/editor_tipo.h"
#include "editors/fabrica_editores.h"
#include "editors/tipos/comportamentos_imaxes.h"
#include "editors/tipos/pezas.h"

using pezas::n;

namespace {

// An item: its picture slot and the edits that go with it, (name, label).
QGroupBox* item(QWidget* pai, const QString& titulo, const QString& imaxe, const QString& nome,
                const QString& borrar, const std::vector<std::pair<QString, QString>>& edits) {
  // Box layout: the picture spans both columns at row 0, and the name slot and remove button share
  // row 1. Each edit then takes two rows, label above field. With two edits these are rows 2 to 5,
  // and row 6 stretches.
  auto* g = pezas::caixa(pai, {}, titulo);
  auto* l = new QGridLayout(g);
  l->addWidget(imaxeNomeada(g, imaxe), 0, 0, 1, 2, Qt::AlignHCenter);
  l->addWidget(pezas::nomeRanura(g, nome), 1, 0);
  l->addWidget(pezas::quitar(g, borrar), 1, 1);
  int fila = 2;
  for (const auto& [edit, lenda] : edits) {
    auto* e = pezas::edit(g, edit, lenda);
    l->addWidget(e->etiqueta(), fila++, 0, 1, 2);
    l->addWidget(e, fila++, 0, 1, 2);
  }
  l->setRowStretch(fila, 1);
  return g;
}

void construirIdenimax(EditorTipo&, QVBoxLayout* disposicion) {
  static const char* const kImaxes[] = {"Image16", "Image5", "Image6", "Image9", "Image8"};
  static const char* const kBorrar[] = {"SpeedButton46", "SpeedButton14", "SpeedButton15",
                                        "SpeedButton47", "SpeedButton17"};
  auto* corpo = new QWidget;
  auto* l = new QGridLayout(corpo);
  // Five items three per row: item 4 lands at row 1, column 0.
  for (int k = 1; k <= 5; ++k)
    l->addWidget(item(corpo, QString::number(k) + " ", kImaxes[k - 1], n("txtidimx", k),
                      kBorrar[k - 1], {{n("txtridimx", k), QStringLiteral("Texto")}}),
                 (k - 1) / 3, (k - 1) % 3);
  disposicion->addWidget(corpo);
}

// The question row spans four columns at the top: its picture, the name slot with remove button,
// the text and the total value. The four items fill row 1.
void construirContar(EditorTipo&, QVBoxLayout* disposicion) {
  static const char* const kBorrar[] = {"SpeedButton177", "SpeedButton178", "SpeedButton180",
                                        "SpeedButton179"};
  auto* corpo = new QWidget;
  auto* l = new QGridLayout(corpo);
  auto* pregunta = new QHBoxLayout;
  pregunta->addWidget(imaxeNomeada(corpo, "Image59"));
  auto* datos = new QGridLayout;
  pezas::fila(datos, 0, pezas::nomeRanura(corpo, "immedirtx"));
  datos->addWidget(pezas::quitar(corpo, "SpeedButton181"), 0, 2);
  pezas::fila(datos, 1, pezas::edit(corpo, "medirtx", QStringLiteral("Texto")));
  pezas::fila(datos, 2, pezas::edit(corpo, "medirtotal", QStringLiteral("Valor total")));
  pregunta->addLayout(datos, 1);
  l->addLayout(pregunta, 0, 0, 1, 4);
  for (int k = 1; k <= 4; ++k) {
    // The item names derive from the base, so item 2 uses immedir2, immedir2nome, immedir2tx and
    // immedir2val.
    const QString base = n("immedir", k);
    l->addWidget(item(corpo, QString::number(k), base, base + "nome", kBorrar[k - 1],
                      {{base + "tx", QStringLiteral("Texto")}, {base + "val", QStringLiteral("Valor")}}),
                 1, k - 1);
  }
  disposicion->addWidget(corpo);
}

}  // namespace

// Puzzle and X-ray take their pairs from their own files. idenimax and contar register only a
// build step.
void comportamentoImaxes(Comportamentos& c) {
  c[tovaru::Tipo::puzle] = comportamentoPuzle();
  c[tovaru::Tipo::raios] = comportamentoRaios();
  c[tovaru::Tipo::idenimax] = {construirIdenimax, {}};
  c[tovaru::Tipo::contar] = {construirContar, {}};
}
