#include "editors/tipos/pezas.h"

#include <QGridLayout>
#include <QLabel>


namespace pezas {

EditEtiquetada* edit(QWidget* pai, const QString& nome, const QString& lenda, int maximo) {
  auto* e = editNomeado(pai, nome, maximo);
  e->etiqueta()->setText(lenda);
  return e;
}

EditEtiquetada* nomeRanura(QWidget* pai, const QString& nome, const QString& lenda) {
  auto* e = edit(pai, nome, lenda);
  e->setReadOnly(true);
  return e;
}

QToolButton* quitar(QWidget* pai, const QString& nome) {
  return botonNomeado(pai, nome, QStringLiteral("✕"));
}

QGroupBox* caixa(QWidget* pai, const QString& nome, const QString& titulo) {
  auto* g = new QGroupBox(titulo, pai);
  g->setObjectName(nome);
  return g;
}

void fila(QGridLayout* grade, int numero, EditEtiquetada* e, int columna) {
  grade->addWidget(e->etiqueta(), numero, columna);
  grade->addWidget(e, numero, columna + 1);
}

void pintar(QWidget* caixa, const QColor& cor) {
  caixa->setAutoFillBackground(true);
  QPalette paleta = caixa->palette();
  paleta.setColor(QPalette::Window, cor);
  caixa->setPalette(paleta);
}

void axustar(Imaxe* imaxe, QSize baleira) {
  imaxe->resize(imaxe->picture().isNull() ? baleira : imaxe->picture().size());
}

}  // namespace pezas
