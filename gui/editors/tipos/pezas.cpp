#include "editors/tipos/pezas.h"

#include <QGridLayout>
#include <QLabel>

#include "editors/editor_tipo.h"
#include "editors/ranuras.h"
#include "editors/soltar.h"
#include "media/seleccion.h"


namespace pezas {

EditEtiquetada* edit(QWidget* pai, const QString& nome, const QString& lenda) {
  auto* e = editNomeado(pai, nome);
  e->ponerEtiqueta(lenda);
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

void soltarImaxe(EditorTipo& editor, QWidget* destino, Imaxe* imaxe, QLineEdit* nome,
                 int columna, std::function<void(QPoint)> despois, bool soImaxes) {
  auto& ranuras = editor.contexto().ranuras;
  const auto& seleccion = ranuras.seleccion();
  aceptarSoltar(
      destino,
      [&seleccion, soImaxes] {
        return tovaru::logoDragOver(seleccion) && (!soImaxes || seleccion.tiporecursosel == 1);
      },
      [&ranuras, imaxe, nome, columna, despois](QPoint onde) {
        ranuras.ponerim(imaxe, nome, columna);
        if (despois) despois(onde);
      });
}

QFrame* vista(QWidget* pai, const char* nome, int ancho, int alto) {
  auto* v = new QFrame(pai);
  v->setObjectName(nome);
  v->setFrameShape(QFrame::Box);
  v->setFixedSize(ancho, alto);
  return v;
}

void axustar(Imaxe* imaxe, QSize baleira) {
  imaxe->resize(imaxe->picture().isNull() ? baleira : imaxe->picture().size());
}

}  // namespace pezas
