#include "editors/tipos/pezas.h"

#include <QGridLayout>
#include <QLabel>

#include "platform/limite_teclado.h"

namespace pezas {

EditEtiquetada* edit(QWidget* pai, const QString& nome, const QString& lenda, int maximo) {
  auto* e = new EditEtiquetada(pai);
  e->ponerNaDisposicion();
  e->setObjectName(nome);
  e->etiqueta()->setText(lenda);
  if (maximo > 0) limitarTeclado(e, maximo);
  return e;
}

EditEtiquetada* nomeRanura(QWidget* pai, const QString& nome, const QString& lenda) {
  auto* e = edit(pai, nome, lenda);
  e->setReadOnly(true);
  return e;
}

Imaxe* imaxe(QWidget* pai, const QString& nome, int ancho, int alto) {
  auto* i = new Imaxe(pai);
  i->setObjectName(nome);
  i->setFrameShape(QFrame::Box);
  i->setFixedSize(ancho, alto);
  return i;
}

QToolButton* quitar(QWidget* pai, const QString& nome) {
  auto* b = new QToolButton(pai);
  b->setObjectName(nome);
  b->setText(QStringLiteral("✕"));
  return b;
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

}  // namespace pezas
