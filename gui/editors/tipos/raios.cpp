// The X-ray editor's own behaviour: the background placed by mouse and
// where it is dropped, the hole, the cover colour and the text panel.
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <tuple>

#include "dialogs/editores_texto.h"
#include "editors/editor_tipo.h"
#include "editors/posicionamento.h"
#include "editors/tipos/comportamentos_imaxes.h"
#include "editors/tipos/imaxes.h"
#include "editors/tipos/pezas.h"
#include "platform/dialogos.h"
#include "platform/memo.h"
#include "platform/panel_cor.h"
#include "text/cores.h"

namespace {

// Size of the background control while it holds no picture; the yellow label painted from (2,2) to
// (80,20) fits inside these 84 by 24 pixels.
constexpr QSize kFondoBaleiro(84, 24);

// The X-ray background: its picture with the yellow label that names it.
class FondoRaios : public Imaxe {
 public:
  // The label text is not fixed here: lenda is called on every repaint, so the label shows
  // whatever the callable returns at that moment.
  FondoRaios(QWidget* pai, std::function<QString()> lenda) : Imaxe(pai), lenda_(std::move(lenda)) {}

 protected:
  void paintEvent(QPaintEvent* evento) override {
    // The picture is painted first so that the label lands on top of it.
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
    // Mouse events pass through the hole to whatever lies beneath it, so the circle never blocks a
    // click or drag on the background under it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::blue, 2));
    // Inset by one pixel so that the two-pixel pen is not clipped at the control's edges.
    p.drawEllipse(rect().adjusted(1, 1, -1, -1));
  }
};

// Each control gets the object name that conectarRaios later looks up with e.control, so a control
// renamed here must be renamed there too.
void construirRaios(EditorTipo& e, QVBoxLayout* disposicion) {
  auto* corpo = new QWidget;
  auto* l = new QHBoxLayout(corpo);
  auto* vista = pezas::vista(corpo, "Panel27", 420, 320);
  // Image18 is never shown; it holds the picture named in the raitxt edit, the one the cover
  // hides.
  auto* oculta = imaxeNomeada(vista, "Image18", 1, 1);
  oculta->hide();
  auto textos = e.contexto().textos;
  // textos is a copy of the context's callable, taken by value into the label's lambda.
  auto* fondo = new FondoRaios(vista, [textos] { return textos(40); });
  fondo->setObjectName("Image17");
  fondo->resize(kFondoBaleiro);
  auto* burato = new Burato(vista);
  // A 50-pixel hole centred at (210,160), the middle of the 420 by 320 view, which matches the 50
  // the raibur edit starts with.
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
  tapa->setCor(EditorTipo::cor("C0C0C0", Qt::white));
  g->addWidget(tapa, 2, 1, Qt::AlignLeft);
  // Two label-and-edit rows, the answer in row 3 and the hole in row 4; only the hole's edit gets
  // a starting value.
  for (auto [rotulo, texto, nome, fila] :
       {std::tuple{"Label27", "Resposta", "rairesp", 3}, std::tuple{"Label32", "Burato", "raibur", 4}}) {
    auto* r = new QLabel(QString::fromUtf8(texto), datos);
    r->setObjectName(rotulo);
    g->addWidget(r, fila, 0);
    auto* edit = editNomeado(datos, nome);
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
  // The empty row 7 takes the spare height, so the rows above stay packed at the top.
  g->setRowStretch(7, 1);
  l->addWidget(datos, 1);
  disposicion->addWidget(corpo);
}

// Needs the controls that construirRaios created, because every control here is found by its
// object name.
void conectarRaios(EditorTipo& e) {
  auto& posicionamento = e.contexto().posicionamento;
  auto* oculta = e.control<Imaxe>("Image18");
  auto* nomeOculta = e.control<QLineEdit>("raitxt");
  // Only a picture goes under the cover; animations are refused here.
  for (QWidget* destino : {static_cast<QWidget*>(oculta), static_cast<QWidget*>(nomeOculta)})
    pezas::soltarImaxe(e, destino, oculta, nomeOculta, tovaru::col::imaxe, {}, true);
  // The background lies where it is dropped.
  auto* fondo = e.control<Imaxe>("Image17");
  auto* nomeFondo = e.control<QLineEdit>("raitxtf");
  for (QWidget* destino : {static_cast<QWidget*>(fondo), static_cast<QWidget*>(nomeFondo)})
    pezas::soltarImaxe(e, destino, fondo, nomeFondo, tovaru::col::imfondo, [fondo](QPoint onde) {
      pezas::axustar(fondo, kFondoBaleiro);
      fondo->move(onde);
    });
  // After a click on the background's remove button, the control is refitted with axustar again.
  QObject::connect(e.control<QToolButton>("SpeedButton80"), &QToolButton::clicked, fondo,
                   [fondo] { pezas::axustar(fondo, kFondoBaleiro); });
  auto* oculto = e.control<QLineEdit>("etiquetaoculta");
  // Dragging the background moves it through moverimage, with the etiquetaoculta edit passed for
  // both coordinate edits.
  posicionamento.arrastrable(fondo, [&posicionamento, fondo, oculto](int x, int y) {
    posicionamento.moverimage(fondo, oculto, oculto, x, y, 0, 0);
  });

  // The cover colour reaches the page at once.
  auto* tapa = e.control<PanelCor>("raicol");
  QObject::connect(tapa, &PanelCor::premido, &e, [&e, tapa] {
    const QColor escollida = e.contexto().dialogos.escollerCor(tapa->cor());
    // An invalid colour, such as the one a cancelled dialog returns, leaves the panel and the row
    // as they were.
    if (!escollida.isValid()) return;
    tapa->setCor(escollida);
    // The row keeps the colour as an HTML colour string in the ctapa column.
    e.fila()[tovaru::col::ctapa] =
        tovaru::ColorToHtml(tovaru::corrgb(escollida.red(), escollida.green(), escollida.blue()));
  });

  // Whatever the hole's edit is given becomes a whole number at once.
  auto* diametro = e.control<QLineEdit>("raibur");
  auto* burato = e.control("cbura");
  // Keeps the hole's centre while changing its size. The starting 50-pixel hole at (185,135) has
  // centre (209,159); typing 80 resizes it to 80 by 80 and moves it to (169,119).
  auto raiburExit = [diametro, burato] {
    const int n = tovaru::editores::burato(diametro->text().toStdString());
    // The text is rewritten only when burato's number differs from it, so typing a number that is
    // already whole leaves the cursor where it is.
    if (diametro->text() != QString::number(n)) diametro->setText(QString::number(n));
    const QPoint centro = burato->geometry().center();
    burato->resize(n, n);
    burato->move(centro - QPoint(n / 2, n / 2));
  };
  // textEdited makes the hole follow each keystroke; editingFinished runs the same step when the
  // edit is left or Return is pressed.
  QObject::connect(diametro, &QLineEdit::textEdited, &e, raiburExit);
  QObject::connect(diametro, &QLineEdit::editingFinished, &e, raiburExit);

  auto* panelTexto = e.control("Panel41");
  QObject::connect(e.control<QToolButton>("SpeedButton107"), &QToolButton::clicked, panelTexto,
                   [panelTexto] { panelTexto->setVisible(panelTexto->isHidden()); });
  auto* memo = e.control<Memo>("raitext");
  e.contexto().editorestexto.ponermemo(memo);
  // After a load, the background is refitted, the hole takes the loaded diameter, and the text
  // panel shows only when the memo holds text.
  e.despoisCargar([fondo, raiburExit, panelTexto, memo] {
    pezas::axustar(fondo, kFondoBaleiro);
    raiburExit();
    panelTexto->setVisible(!memo->texto().isEmpty());
  });
}

}  // namespace

// The build step runs before the connect step, which finds the controls the build step created.
ComportamentoTipo comportamentoRaios() {
  return {construirRaios, conectarRaios};
}
