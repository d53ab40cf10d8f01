/*
 * Builds the media and publishing side of the main window by finding its widgets by objectName,
 * creating the galleries, media slots, image adjuster, text editors, settings view, editor factory
 * and export tab, and connecting them to the window's signals and to each other. The order of
 * construction matters: son_ starts first, galerias_ exists before ranuras_ takes its selection,
 * and editorestexto_ exists before the ContextoEditores that refers to it is handed to Identif,
 * FabricaEditores and PestanaExporta. Dialogs go through DialogosDaXanela, which asks the window
 * for its dialogs at each call. The destructor deletes three of the parts itself, and the event
 * filter passes the window's height to the galleries on each resize.
 */
#include "shell/medios.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QResizeEvent>
#include <QStyle>
#include <QToolButton>

#include "dialogs/ctrlimx.h"
#include "dialogs/editores_texto.h"
#include "editors/fabrica_editores.h"
#include "editors/galerias.h"
#include "editors/identif.h"
#include "editors/imaxe.h"
#include "editors/ranuras.h"
#include "editors/soltar.h"
#include "platform/dialogos.h"
#include "platform/edit_etiquetada.h"
#include "platform/erros.h"
#include "platform/pestanas.h"
#include "platform/poner_texto.h"
#include "platform/visor_html.h"
#include "publish/pestana_exporta.h"
#include "publish/vista_previa.h"
#include "shell/xanela_principal.h"

namespace {

// Asks through whatever dialogs the window holds at the time of asking.
class DialogosDaXanela : public Dialogos {
 public:
  // The window is looked up on every call, not when this object is built, so each question reaches
  // whatever dialogs object x_.dialogos() returns at that moment.
  explicit DialogosDaXanela(XanelaPrincipal& x) : x_(x) {}
  bool siNon(const QString& t) override { return x_.dialogos().siNon(t); }
  bool aceptarCancelar(const QString& t) override { return x_.dialogos().aceptarCancelar(t); }
  void aviso(const QString& t) override { x_.dialogos().aviso(t); }
  QString abrirArquivo(const QString& f) override { return x_.dialogos().abrirArquivo(f); }
  QString gardarArquivo(const QString& f, const QString& n) override {
    return x_.dialogos().gardarArquivo(f, n);
  }
  QStringList abrirArquivos(const QString& f) override { return x_.dialogos().abrirArquivos(f); }
  QString escollerCartafol(const QString& t) override { return x_.dialogos().escollerCartafol(t); }
  QColor escollerCor(const QColor& c) override { return x_.dialogos().escollerCor(c); }

 private:
  // The window must outlive this object; Medios is a QObject child of the window and owns this
  // object through dialogos_.
  XanelaPrincipal& x_;
};

// The picture a slot shows for an animation or a video: a film frame.
QPixmap nojpg() {
  // Draws a 64 by 64 white square with a dark frame. The loop runs for x = 8, 18, 28, 38 and 48,
  // which gives five white holes along the top and five along the bottom. A white play triangle
  // goes in the middle.
  QPixmap imaxe(64, 64);
  imaxe.fill(Qt::white);
  QPainter pintor(&imaxe);
  pintor.setBrush(QColor(60, 60, 60));
  pintor.drawRect(4, 10, 55, 43);
  pintor.setBrush(Qt::white);
  for (int x = 8; x < 58; x += 10) {
    pintor.drawRect(x, 13, 5, 4);
    pintor.drawRect(x, 46, 5, 4);
  }
  pintor.drawPolygon(QPolygon({QPoint(26, 22), QPoint(26, 42), QPoint(42, 32)}));
  return imaxe;
}

// findChild searches all descendants by objectName and returns null when no descendant has that
// name and type.
template <typename T>
T* filla(QObject* pai, const char* nome) {
  return pai->findChild<T*>(nome);
}

}  // namespace

// When no engine is given, son_ gets a MotorSonQt. abrir_ defaults to the desktop's URL opener
// until ponerAbrir replaces it.
Medios::Medios(XanelaPrincipal& xanela, std::unique_ptr<MotorSon> motor)
    : QObject(&xanela),
      x_(xanela),
      dialogos_(std::make_unique<DialogosDaXanela>(xanela)),
      son_(motor ? std::move(motor) : std::make_unique<MotorSonQt>()),
      abrir_([](const QUrl& url) { return QDesktopServices::openUrl(url); }) {
  // The sound is started before galerias_, the first part that is given son_.
  son_.iniciar();
  // Each call asks the window for text n, so the parts given this lambda read the window's table
  // when they use it.
  auto textos = [this](int n) { return x_.texto(n); };

  auto* Panel1 = filla<QWidget>(&x_, "Panel1");
  // The galleries are parented to Panel1 and added to its layout, so Panel1 must already have a
  // layout.
  galerias_ = new Galerias(x_.libro().config, x_.cartafoles(), son_, *dialogos_, textos,
                           x_.mensaxes(), Panel1);
  Panel1->layout()->addWidget(galerias_);
  // ranuras_ takes the galleries' selection, so it can only be built after galerias_. The
  // film-frame picture is what a slot shows for an animation or a video.
  ranuras_ = std::make_unique<Ranuras>(x_.libro(), galerias_->seleccion(), nojpg(), x_.mensaxes());
  axuste_ = new AxusteImaxe(*dialogos_, textos, x_.mensaxes(), &x_);
  connect(galerias_, &Galerias::axustarImaxe, axuste_, &AxusteImaxe::axustar);
  editorestexto_ =
      new EditoresTexto(galerias_->seleccion(), *dialogos_, textos, x_.mensaxes(), &x_);
  // The context holds editorestexto_ by reference, so editorestexto_ must be created first.
  // posicionamento_ is a member, and it is configured later, at the selection-frame step.
  ContextoEditores contexto{x_.libro(), *ranuras_, son_,          posicionamento_,
                            *dialogos_, textos,    x_.mensaxes(), *editorestexto_};

  Pestanas* tipaxinas = x_.tipaxinas();
  identif_ = new Identif(contexto, tipaxinas->paxinaDe("identif"), &x_,
                         filla<QLineEdit>(&x_, "txtcabe"), filla<QLineEdit>(&x_, "txtpe"));
  x_.engadirVista(identif_);
  editores_ = new FabricaEditores(contexto, *tipaxinas, x_.carga(), this);
  conectarTextos();
  // The opener lambda calls abrir_ through this at click time, so an opener set later with
  // ponerAbrir also reaches the export tab.
  exporta_ = new PestanaExporta(contexto, x_.cartafoles(), tipaxinas->paxinaDe("exporta"),
                                filla<QLabel>(&x_, "titular"),
                                [this](const QUrl& url) { return abrir_(url); });

  connect(&x_, &XanelaPrincipal::ponrecursos, galerias_, &Galerias::ponrecursos);
  connect(&x_, &XanelaPrincipal::refresca, galerias_, &Galerias::refresca);
  connect(&x_, &XanelaPrincipal::identifAmosada, identif_, &Identif::mostrar);
  // Hiding the settings view puts the resources back into the galleries and also closes Identif's
  // links.
  connect(&x_, &XanelaPrincipal::identifOcultada, galerias_, &Galerias::ponrecursos);
  connect(&x_, &XanelaPrincipal::identifOcultada, identif_, &Identif::fecharLigas);
  connect(identif_, &Identif::ponrecursos, galerias_, &Galerias::ponrecursos);
  // Once the galleries have applied the resources, the settings view's txtdirrec shows the book's
  // configured value.
  connect(galerias_, &Galerias::recursosPostos, identif_, [this] {
    ponerTexto(identif_->txtdirrec, QString::fromStdString(x_.libro().config.txtdirrec));
  });
  // vercomunes(0) runs before the tab is filled with the book's resource name.
  connect(&x_, &XanelaPrincipal::exportaAmosada, this, [this] {
    x_.vercomunes(0);
    exporta_->tabExportarShow(x_.libro().lectura.nomerecursos);
  });
  connect(&x_, &XanelaPrincipal::exportaOcultada, exporta_, &PestanaExporta::tabExportarHide);
  connect(exporta_, &PestanaExporta::txtlibroCambiado, identif_, &Identif::mostrar);
  connect(exporta_, &PestanaExporta::voltarAPaxina, &x_, &XanelaPrincipal::irAPaxina);
  // Both widgets are looked up by name on each toggle.
  connect(galerias_, &Galerias::panelVisible, this, [this](bool visible) {
    filla<QWidget>(&x_, "Panel1")->setVisible(visible);
    filla<QWidget>(&x_, "sprspl")->setVisible(visible);
  });
  // The click runs inside protexer, which is given the window-backed dialogs.
  connect(filla<QToolButton>(&x_, "btmirar"), &QToolButton::clicked, this,
          [this] { protexer(dialogos_.get(), [this] { btmirarClick(); }); });
  // The import tab's file edit shares the resource folder edit's handlers.
  connect(filla<QLineEdit>(&x_, "arquivoengadir"), &QLineEdit::editingFinished, galerias_,
          &Galerias::ponrecursos);
  posicionamento_.ponerMarco(new MarcoSeleccion(tipaxinas->paxinaDe("moveimx")));
  conectarSonPaxina();
  conectarPe();
  // The filter is installed last because eventFilter dereferences galerias_ on every resize.
  x_.installEventFilter(this);
}

// Each tab and viewer-name pair is looked up. A viewer that is not found is skipped, and each one
// found is registered with the text editors.
void Medios::conectarTextos() {
  // The page texts' viewers, in the tabs of their editors.
  const std::pair<const char*, const char*> visores[] = {
      {"imaxetext", "visortexto"}, {"menu", "visormenu"}, {"plantilla", "visorplantilla"}};
  for (const auto& [pestana, nome] : visores)
    if (auto* visor = filla<VisorHtml>(x_.tipaxinas()->paxinaDe(pestana), nome))
      editorestexto_->ponervisor(visor);
}

// For each navigation check box in ptxtpe, a 20 by 20 picture is inserted just before the box in
// the row. chpasa gets a forward arrow and chpasam gets a back arrow. ptxtpe's layout must be a
// QBoxLayout, or the cast yields null.
void Medios::conectarPe() {
  // Clicking the picture beside each navigation box toggles the box.
  auto* pe = filla<QWidget>(&x_, "ptxtpe");
  auto* fila = qobject_cast<QBoxLayout*>(pe->layout());
  const std::pair<const char*, const char*> pares[] = {{"Image64", "chpasam"},
                                                       {"Image68", "chpasa"}};
  for (const auto& [nome, marca] : pares) {
    auto* caixa = filla<QCheckBox>(pe, marca);
    auto* imaxe = new Imaxe(pe);
    imaxe->setObjectName(nome);
    imaxe->setFixedSize(20, 20);
    imaxe->setPicture(caixa->style()->standardPixmap(
        caixa == filla<QCheckBox>(pe, "chpasa") ? QStyle::SP_ArrowForward : QStyle::SP_ArrowBack));
    fila->insertWidget(fila->indexOf(caixa), imaxe);
    connect(imaxe, &Imaxe::premido, caixa, [caixa] { caixa->toggle(); });
  }
}

// axuste_, editorestexto_ and editores_ are left to their Qt parents. ranuras_ and dialogos_ are
// freed by their unique_ptrs after this body runs.
Medios::~Medios() {
  // Their handlers reach the book, which goes before the window's widgets:
  // none of them may run while those widgets are taken down.
  delete exporta_;
  delete identif_;
  delete galerias_;
}

// autosonClick writes "1" or "0" into the sonauto column of the open page's row. It captures the
// book by reference, so the book must outlive these connections.
void Medios::conectarSonPaxina() {
  auto* txtson = filla<EditEtiquetada>(&x_, "txtson");
  auto* plson = filla<QToolButton>(&x_, "plson");
  auto* autoson = filla<QCheckBox>(&x_, "autoson");
  auto& libro = x_.libro();
  auto autosonClick = [&libro, autoson] {
    libro.paxinas[static_cast<size_t>(libro.paxactual)][tovaru::col::sonauto] =
        autoson->isChecked() ? "1" : "0";
  };
  // A drop on txtson is accepted when the gallery selection passes txtsonDragOver. The drop puts
  // the selected resource in the son column and then records the check box, so a checked box
  // stores "1" with the new sound.
  aceptarSoltar(
      txtson, [this] { return tovaru::txtsonDragOver(galerias_->seleccion()); },
      [this, txtson, plson, autosonClick] {
        ranuras_->ponerson(plson, txtson, galerias_->seleccion().recursosel, tovaru::col::son);
        autosonClick();
      });
  connect(autoson, &QCheckBox::clicked, this, autosonClick);
  // setChecked does not emit clicked, so autosonClick is called by hand to write "0" into the
  // page.
  connect(filla<QToolButton>(&x_, "SpeedButton21"), &QToolButton::clicked, this,
          [this, txtson, plson, autoson, autosonClick] {
            ranuras_->quitarson(plson, txtson, tovaru::col::son, 0);
            autoson->setChecked(false);
            autosonClick();
          });
  // The sound column is read when the button is clicked, so it always plays the page that is open
  // at that moment.
  connect(plson, &QToolButton::clicked, this, [this, &libro] {
    son_.sonar(libro.paxinas[static_cast<size_t>(libro.paxactual)][tovaru::col::son]);
  });
}

void Medios::btmirarClick() {
  ::btmirarClick(x_.libro(), x_.cartafoles(), *x_.tipaxinas(), *exporta_, abrir_);
}

// Only the window's resize events are acted on, and it passes on the new height. It returns the
// base class result, so the event still reaches the window.
bool Medios::eventFilter(QObject* obxecto, QEvent* evento) {
  if (obxecto == &x_ && evento->type() == QEvent::Resize)
    galerias_->FormResize(static_cast<QResizeEvent*>(evento)->size().height());
  return QObject::eventFilter(obxecto, evento);
}
