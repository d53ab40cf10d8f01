#include "editors/tipos/presentacion.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "book/novo_libro.h"
#include "dialogs/editores_texto.h"
#include "editors/editor_tipo.h"
#include "editors/imaxe.h"
#include "platform/dialogos.h"
#include "platform/edit_etiquetada.h"
#include "platform/panel_cor.h"
#include "platform/visor_html.h"
#include "shell/xanela_principal.h"
#include "text/cores.h"

namespace presentacion {

QString n(const char* prefixo, int numero) {
  return prefixo + QString::number(numero);
}

EditEtiquetada* edit(QWidget* pai, const QString& nome, QBoxLayout* fila, const QString& lenda) {
  auto* e = new EditEtiquetada(pai);
  e->ponerNaDisposicion();
  e->setObjectName(nome);
  e->ponerEtiqueta(lenda);
  if (fila) {
    fila->addWidget(e->etiqueta());
    fila->addWidget(e, 1);
  }
  return e;
}

QLabel* rotulo(QWidget* pai, const QString& nome, const QString& texto) {
  auto* l = new QLabel(texto, pai);
  l->setObjectName(nome);
  return l;
}

QToolButton* borrar(QWidget* pai, const QString& nome) {
  auto* b = new QToolButton(pai);
  b->setObjectName(nome);
  b->setText(QStringLiteral("✕"));
  return b;
}

QToolButton* tocar(QWidget* pai, const QString& nome) {
  auto* b = new QToolButton(pai);
  b->setObjectName(nome);
  b->setText(QStringLiteral("▶"));
  b->setEnabled(false);
  return b;
}

Imaxe* imaxe(QWidget* pai, const QString& nome, int ancho, int alto) {
  auto* i = new Imaxe(pai);
  i->setObjectName(nome);
  i->setFrameShape(QFrame::Box);
  i->setFixedSize(ancho, alto);
  return i;
}

QHBoxLayout* ranuraImaxe(QWidget* pai, const QString& nomeImaxe, const QString& nome,
                         const QString& nomeBorrar, QSize tamano) {
  auto* fila = new QHBoxLayout;
  fila->addWidget(imaxe(pai, nomeImaxe, tamano.width(), tamano.height()));
  if (!nome.isEmpty()) edit(pai, nome, fila)->setReadOnly(true);
  fila->addWidget(borrar(pai, nomeBorrar), 0, Qt::AlignTop);
  if (nome.isEmpty()) fila->addStretch(1);
  return fila;
}

QHBoxLayout* ranuraSon(QWidget* pai, const QString& nomeTocar, const QString& nome,
                       const QString& nomeBorrar, const QString& lenda) {
  auto* fila = new QHBoxLayout;
  fila->addWidget(tocar(pai, nomeTocar));
  edit(pai, nome, fila, lenda)->setReadOnly(true);
  fila->addWidget(borrar(pai, nomeBorrar));
  return fila;
}

PanelCor* panelCor(QWidget* pai, const QString& nome, const QString& texto, const QColor& cor) {
  auto* p = new PanelCor(pai);
  p->setObjectName(nome);
  p->setText(texto);
  p->setCor(cor);
  p->setMinimumWidth(110);
  return p;
}

void abrirFonte(EditorTipo& e, const char* boton, const char* visor) {
  // Found at the click: liga's button edits the menu's viewer, which the
  // menu editor makes after liga's.
  QObject::connect(e.control<QAbstractButton>(boton), &QAbstractButton::clicked, &e, [&e, visor] {
    e.contexto().editorestexto.abrireditortexto(e.control<VisorHtml>(visor));
  });
}

Imaxe* temimx(EditorTipo& e) {
  QWidget* xanela = e.pestana()->window();
  if (auto* t = xanela->findChild<Imaxe*>("temimx")) return t;
  auto* t = new Imaxe(xanela);
  t->setObjectName("temimx");
  t->hide();
  return t;
}

namespace {

class AoReiniciar : public QObject, public tovaru::VistaInicializar {
 public:
  AoReiniciar(QObject* pai, std::function<void()> cores, std::function<void()> visores)
      : QObject(pai), cores_(std::move(cores)), visores_(std::move(visores)) {}
  void pintarMostrasCores() override {
    if (cores_) cores_();
  }
  void baleirarVisores() override {
    if (visores_) visores_();
  }

 private:
  std::function<void()> cores_;
  std::function<void()> visores_;
};

}  // namespace

void aoReiniciar(EditorTipo& e, std::function<void()> cores, std::function<void()> visores) {
  if (auto* xanela = qobject_cast<XanelaPrincipal*>(e.pestana()->window()))
    xanela->engadirVista(new AoReiniciar(&e, std::move(cores), std::move(visores)));
}

namespace {

class AlSoltar : public QObject {
 public:
  AlSoltar(QWidget* w, std::function<void()> feito) : QObject(w), feito_(std::move(feito)) {}

 protected:
  bool eventFilter(QObject*, QEvent* evento) override {
    if (evento->type() == QEvent::MouseButtonRelease) feito_();
    return false;
  }

 private:
  std::function<void()> feito_;
};

}  // namespace

void alSoltar(QWidget* w, std::function<void()> feito) {
  w->installEventFilter(new AlSoltar(w, std::move(feito)));
}

std::string corhtml(const QColor& cor) {
  return tovaru::ColorToHtml(tovaru::corrgb(cor.red(), cor.green(), cor.blue()));
}

void pintar(QWidget* w, QPalette::ColorRole papel, const QColor& cor) {
  QPalette paleta = w->palette();
  paleta.setColor(papel, cor);
  w->setPalette(paleta);
  if (papel == QPalette::Window) w->setAutoFillBackground(true);
}

QColor escollerCor(EditorTipo& e, PanelCor* panel) {
  const QColor escollida = e.contexto().dialogos.escollerCor(panel->cor());
  if (escollida.isValid()) panel->setCor(escollida);
  return escollida;
}

}  // namespace presentacion
