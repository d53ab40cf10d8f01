// The book settings tab's media: logo, background image and its position,
// bar image, skins, help file and the three book sounds.
#include <QCheckBox>
#include <QEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <functional>

#include "editors/colocar.h"
#include "editors/identif.h"
#include "editors/imaxe.h"
#include "editors/posicionamento.h"
#include "editors/ranuras.h"
#include "editors/soltar.h"
#include "editors/son.h"
#include "media/seleccion.h"
#include "platform/edit_etiquetada.h"
#include "platform/poner_texto.h"
#include "text/arquivos.h"
#include "text/numeros.h"

namespace {

EditEtiquetada* nomeMedio(QWidget* pai, const char* nome, int x, int y, int ancho) {
  // The name edits are read-only, so only drops, clear buttons and mostrarMedios change them.
  auto* edit = colocar(new EditEtiquetada(pai), nome, x, y, ancho, 22);
  edit->setReadOnly(true);
  return edit;
}

// The half-scale preview of a background picture side: half, rounded to
// the even neighbour, but never under 5 pixels.
int metade(int lado) {
  // nearbyint rounds ties to even under the default rounding mode. For example, 301 gives 150
  // (from 150.5), 303 gives 152 (from 151.5), and 3 gives 5.
  return lado < 5 ? 5 : static_cast<int>(std::nearbyint(lado / 2.0));
}

// Reads arquivo into control decoded at no more than the size it is shown
// at, which amosado gives from the picture's own size: a 12-megapixel
// background is not decoded whole to be shown at a fraction of it. Returns
// the picture's own size, invalid when it cannot be read, a damaged file
// included.
QSize cargarAmosado(Imaxe* control, const QString& arquivo,
                    const std::function<QSize(QSize)>& amosado) {
  ErroImaxe erro;
  QSize propio;
  // lerImaxe is given the callback that maps the picture's own size to the decode size, and it
  // reports that own size through propio.
  const QImage imaxe = lerImaxe(arquivo, erro, amosado, &propio);
  // On failure the control keeps its old picture and the caller gets an invalid size.
  if (imaxe.isNull()) return {};
  control->setPicture(QPixmap::fromImage(imaxe));
  return propio;
}

// The background picture's place as the book gives it, within the page.
int posicion(const std::string& texto) {
  // Unreadable text gives 0, and numbers are clamped to ±kLimiteArea.
  return tovaru::enteiroAcoutado(texto, -tovaru::kLimiteArea, tovaru::kLimiteArea).value_or(0);
}

}  // namespace

void Identif::crearMedios(QWidget* paxina) {
  logo = colocar(new Imaxe(paxina), "logo", 548, 0, 100, 60);
  logo->setFrameShape(QFrame::Box);
  txtlogo = nomeMedio(paxina, "txtlogo", 548, 84, 148);
  botonPequeno(paxina, "SpeedButton5", "✕", 698, 84);

  Panel19 = colocar(new QFrame(paxina), "Panel19", 240, 4, 297, 247);
  Panel19->setAutoFillBackground(true);
  Panel19->setFrameShape(QFrame::Box);
  // bimaxe starts with zero size and holds no picture until imaxeDragDrop or mostrarFondo sizes
  // it. The layout stretches imaxe over bimaxe, so the non-proportional picture always fills it.
  bimaxe = colocar(new QFrame(Panel19), "bimaxe", 0, 0, 0, 0);
  imaxe = new Imaxe(bimaxe);
  imaxe->setObjectName("imaxe");
  auto* enche = new QVBoxLayout(bimaxe);
  enche->setContentsMargins(0, 0, 0, 0);
  enche->addWidget(imaxe);
  imaxe->setProporcional(false);
  // The band and bar strips are children of the page preview and lie over the background picture.
  // pintarMostrasCores paints them in the book colours.
  Panel22 = colocar(new QFrame(Panel19), "Panel22", 0, 10, 297, 13);
  Panel22->setAutoFillBackground(true);
  Panel58 = colocar(new QFrame(Panel19), "Panel58", 0, 230, 297, 17);
  Panel58->setAutoFillBackground(true);
  Image53 = colocar(new Imaxe(Panel58), "Image53", 2, 0, 17, 17);
  Image53->setProporcional(false);
  txtimaxe = nomeMedio(paxina, "txtimaxe", 240, 272, 200);
  botonPequeno(paxina, "SpeedButton6", "✕", 444, 272);
  fondox = colocar(new QLineEdit(paxina), "fondox", 240, 316, 50, 22);
  fondoy = colocar(new QLineEdit(paxina), "fondoy", 296, 316, 50, 22);
  // Only code writes these edits. Every setText on them, including one that repeats the same text,
  // reaches the settings through textChanged.
  for (auto* edit : {fondox, fondoy}) edit->setReadOnly(true);
  connect(fondox, &QLineEdit::textChanged, this,
          [this](const QString& t) { config().fondox = t.toStdString(); });
  connect(fondoy, &QLineEdit::textChanged, this,
          [this](const QString& t) { config().fondoy = t.toStdString(); });

  nomimbarra = nomeMedio(paxina, "nomimbarra", 240, 468, 200);
  botonPequeno(paxina, "SpeedButton174", "✕", 444, 468);
  auto* skin1 = nomeMedio(paxina, "skin1", 240, 512, 95);
  auto* skin2 = nomeMedio(paxina, "skin2", 390, 512, 95);
  skin = {skin1, skin2};
  botonPequeno(paxina, "noskin1", "✕", 337, 512);
  botonPequeno(paxina, "noskin2", "✕", 487, 512);

  benson = nomeMedio(paxina, "benson", 548, 238, 124);
  bnson = botonPequeno(paxina, "bnson", "▶", 674, 238);
  botonPequeno(paxina, "SpeedButton165", "✕", 698, 238);
  malson = nomeMedio(paxina, "malson", 548, 326, 124);
  mlson = botonPequeno(paxina, "mlson", "▶", 674, 326);
  botonPequeno(paxina, "SpeedButton166", "✕", 698, 326);
  soncontinuo = nomeMedio(paxina, "soncontinuo", 548, 376, 124);
  btsoncontinuo = botonPequeno(paxina, "btsoncontinuo", "▶", 674, 376);
  botonPequeno(paxina, "brsoncontinuo", "✕", 698, 376);
  // The play buttons stay disabled until quitarson, run with amosar 1, finds a stored sound.
  for (auto* tocar : {bnson, mlson, btsoncontinuo}) tocar->setEnabled(false);
}

void Identif::conectarMedios() {
  // The clear buttons were created on the same page as Panel19, and clic finds them there by the
  // object names given in crearMedios.
  QWidget* paxina = Panel19->parentWidget();
  auto clic = [&](const char* nome, auto accion) {
    connect(paxina->findChild<QToolButton*>(nome), &QToolButton::clicked, this, accion);
  };
  // seleccion is a reference, so each drop test reads the selection as it stands at drop time.
  const auto& seleccion = c_.ranuras.seleccion();
  auto imaxes = [&seleccion] { return tovaru::logoDragOver(seleccion); };
  auto sons = [&seleccion] { return tovaru::txtsonDragOver(seleccion); };

  aceptarSoltar(logo, imaxes, [this] { logoDragDrop(); });
  aceptarSoltar(imaxe, imaxes, [this] { imaxeDragDrop(); });
  aceptarSoltar(Panel19, imaxes, [this] { imaxeDragDrop(); });
  aceptarSoltar(nomimbarra, imaxes, [this] { nomimbarraDragDrop(); });
  for (int n = 0; n < 2; ++n)
    aceptarSoltar(skin[static_cast<size_t>(n)], imaxes, [this, n] { skinDragDrop(n); });
  // The help slot accepts only text files.
  aceptarSoltar(
      axuda, [&seleccion] { return seleccion.tiporecursosel == tovaru::kArquivoTexto; },
      [this] { axudaDragDrop(); });

  struct SonLibro {
    EditEtiquetada* nome;
    QToolButton* tocar;
    std::string tovaru::Config::*membro;
    const char* borrar;
  };
  for (const SonLibro& s :
       {SonLibro{soncontinuo, btsoncontinuo, &tovaru::Config::sonido, "brsoncontinuo"},
        SonLibro{benson, bnson, &tovaru::Config::sonben, "SpeedButton165"},
        SonLibro{malson, mlson, &tovaru::Config::sonmal, "SpeedButton166"}}) {
    // Each sound captures its own row by value. A drop stores the selected file in its settings
    // member, the clear button empties that member and disables play, and play sounds whatever the
    // member holds.
    aceptarSoltar(s.nome, sons, [this, s] {
      c_.ranuras.ponerson(s.tocar, s.nome, c_.ranuras.seleccion().recursosel, config().*s.membro);
    });
    clic(s.borrar, [this, s] { c_.ranuras.quitarson(s.tocar, s.nome, config().*s.membro, 0); });
    connect(s.tocar, &QToolButton::clicked, this, [this, s] { c_.son.sonar(config().*s.membro); });
  }

  clic("SpeedButton5", [this] { SpeedBtton5Click(); });
  clic("SpeedButton6", [this] { SpeedButton6Click(); });
  clic("SpeedButton174", [this] { SpeedButton174Click(); });
  clic("noskin1", [this] { noskinClick(0); });
  clic("noskin2", [this] { noskinClick(1); });

  // The background preview is dragged freely; the stored position is in
  // full-size page pixels.
  c_.posicionamento.arrastrable(
      imaxe,
      [this](int x, int y) {
        // While dragging, bimaxe's top-left in preview pixels goes into fondox and fondoy, and the
        // release doubles it. libre lets the picture pass the page's left and top edges.
        c_.posicionamento.moverimaxe(bimaxe, fondox, fondoy, x, y, 0, 0, true);
      },
      bimaxe);
  // This filter lets the release on the preview be caught so imaxeMouseUp can store the final
  // position.
  imaxe->installEventFilter(this);
}

void Identif::logoDragDrop() {
  const auto& seleccion = c_.ranuras.seleccion();
  // A logo that fails to load changes neither its name nor the settings.
  if (seleccion.tiporecursosel != tovaru::kArquivoImaxe) return;
  if (!cargarLogo(seleccion.recursosel)) return;
  txtlogo->setText(nomeArquivo(seleccion.recursosel));
  config().logo = seleccion.recursosel;
}

void Identif::imaxeDragDrop() {
  const auto& seleccion = c_.ranuras.seleccion();
  // Unlike the logo, the background checks the file's own type rather than the selection's type,
  // and it refuses an empty file name.
  if (tovaru::tipoarquivo(seleccion.recursosel) != tovaru::kArquivoImaxe ||
      nomeArquivo(seleccion.recursosel).isEmpty())
    return;
  if (!cargarFondo(seleccion.recursosel)) return;
  txtimaxe->setText(nomeArquivo(seleccion.recursosel));
  config().imaxefondo = seleccion.recursosel;
  // The preview holds the background at half size: an 800x600 picture gives a 400x300 frame. The
  // frame's position is left where it was.
  bimaxe->resize(metade(tamanofondo_.width()), metade(tamanofondo_.height()));
}

void Identif::nomimbarraDragDrop() {
  const auto& seleccion = c_.ranuras.seleccion();
  if (seleccion.tiporecursosel != tovaru::kArquivoImaxe ||
      nomeArquivo(seleccion.recursosel).isEmpty())
    return;
  if (!cargarBarra(seleccion.recursosel)) return;
  nomimbarra->setText(nomeArquivo(seleccion.recursosel));
  config().imbarra = seleccion.recursosel;
}

void Identif::axustarBarra(QSize tamano) {
  // The control only changes past these limits. A 40x17 picture widens it to 30, and a picture
  // taller than 100 sets its height to 100.
  if (tamano.width() > 20) Image53->resize(30, Image53->height());
  if (tamano.height() > 100) Image53->resize(Image53->width(), 100);
}

bool Identif::cargarLogo(const std::string& arquivo) {
  return cargarAmosado(logo, QString::fromStdString(arquivo), [this](QSize propio) {
           // The logo is decoded no larger than its frame's contents, keeping its shape: a 400x300
           // picture in a 100x60 area decodes at 80x60.
           return propio.scaled(logo->contentsRect().size(), Qt::KeepAspectRatio);
         }).isValid();
}

bool Identif::cargarFondo(const std::string& arquivo) {
  // The preview shows the background at half its size.
  const QSize propio = cargarAmosado(imaxe, QString::fromStdString(arquivo), [](QSize propio) {
    return QSize(metade(propio.width()), metade(propio.height()));
  });
  // The stored own size changes only on success, so a failed drop keeps the previous background's
  // size.
  if (propio.isValid()) tamanofondo_ = propio;
  return propio.isValid();
}

bool Identif::cargarBarra(const std::string& arquivo) {
  // The bar fills its control, which the picture's own size widens.
  return cargarAmosado(Image53, QString::fromStdString(arquivo), [this](QSize propio) {
           // The control is widened before its size is returned, so the picture is decoded at the
           // widened size.
           axustarBarra(propio);
           return Image53->size();
         }).isValid();
}

void Identif::skinDragDrop(int n) {
  const auto& seleccion = c_.ranuras.seleccion();
  // Skins are not type-checked here; the image test in conectarMedios decides whether the drop is
  // accepted. Slot 0 is the upper skin and slot 1 the lower.
  skin[static_cast<size_t>(n)]->setText(nomeArquivo(seleccion.recursosel));
  (n == 0 ? config().aspectosup : config().aspectoinf) = seleccion.recursosel;
}

void Identif::noskinClick(int n) {
  skin[static_cast<size_t>(n)]->clear();
  (n == 0 ? config().aspectosup : config().aspectoinf).clear();
}

void Identif::axudaDragDrop() {
  const auto& seleccion = c_.ranuras.seleccion();
  if (seleccion.tiporecursosel != tovaru::kArquivoTexto) return;
  config().axuda = seleccion.recursosel;
  axuda->setText(nomeArquivo(seleccion.recursosel));
}

void Identif::SpeedBtton5Click() {
  // With n = 0, quitarim clears only the control and its name, so the settings member is cleared
  // here.
  c_.ranuras.quitarim(logo, txtlogo, 0, 0);
  config().logo.clear();
}

void Identif::SpeedButton6Click() {
  c_.ranuras.quitarim(imaxe, txtimaxe, 0, 0);
  // The zero geometry hides the preview frame. Writing "0" into the edits also stores "0" as the
  // position through textChanged.
  bimaxe->setGeometry(0, 0, 0, 0);
  fondoy->setText("0");
  fondox->setText("0");
  config().imaxefondo.clear();
}

void Identif::SpeedButton174Click() {
  c_.ranuras.quitarim(Image53, nomimbarra, 0, 0);
  config().imbarra.clear();
}

void Identif::brsoncontinuoClick() {
  c_.ranuras.quitarson(btsoncontinuo, soncontinuo, config().sonido, 0);
}

void Identif::imaxeMouseUp() {
  c_.posicionamento.panimxMouseUp();
  // The preview is at half scale, so the stored position is in full page pixels: a frame at
  // (30,12) stores "60" and "24".
  fondoy->setText(QString::number(2 * bimaxe->y()));
  fondox->setText(QString::number(2 * bimaxe->x()));
}

bool Identif::eventFilter(QObject* obxecto, QEvent* evento) {
  if (obxecto == imaxe && evento->type() == QEvent::MouseButtonRelease) imaxeMouseUp();
  // The base result is passed on, so the release still reaches the preview and its drag filter.
  return QObject::eventFilter(obxecto, evento);
}

void Identif::mostrarMedios() {
  using Carga = bool (Identif::*)(const std::string&);
  // The control is cleared before loading, so a file that fails to load leaves it empty while its
  // name still shows.
  auto amosar = [this](Imaxe* control, QLineEdit* nome, const std::string& arquivo, Carga carga) {
    control->clear();
    ponerTexto(nome, nomeArquivo(arquivo));
    if (!arquivo.empty()) (this->*carga)(arquivo);
  };
  amosar(logo, txtlogo, config().logo, &Identif::cargarLogo);
  amosar(Image53, nomimbarra, config().imbarra, &Identif::cargarBarra);
  // The size is reset first, so a book without a background, or whose background fails to load,
  // does not keep the last book's size.
  tamanofondo_ = {};
  amosar(imaxe, txtimaxe, config().imaxefondo, &Identif::cargarFondo);
  mostrarFondo();
  ponerTexto(skin[0], nomeArquivo(config().aspectosup));
  ponerTexto(skin[1], nomeArquivo(config().aspectoinf));
  ponerTexto(axuda, QString::fromStdString(config().txtaxuda));
  // With amosar 1, quitarson keeps each member, shows its file name and enables play only when a
  // sound is stored.
  c_.ranuras.quitarson(btsoncontinuo, soncontinuo, config().sonido, 1);
  c_.ranuras.quitarson(bnson, benson, config().sonben, 1);
  c_.ranuras.quitarson(mlson, malson, config().sonmal, 1);
}

void Identif::mostrarFondo() {
  // These setText calls write the same text back into the settings through textChanged.
  fondox->setText(QString::fromStdString(config().fondox));
  fondoy->setText(QString::fromStdString(config().fondoy));
  const QSize tamano = imaxe->picture().isNull() ? QSize() : tamanofondo_;
  // With no picture, or a picture whose size is unknown, the frame collapses to nothing.
  if (tamano.isEmpty()) {
    bimaxe->setGeometry(0, 0, 0, 0);
    return;
  }
  // The stored full-page position is halved for the preview. Position "120","-40" with an 800x600
  // picture gives a frame at (60,-20) sized 400x300.
  bimaxe->setGeometry(posicion(config().fondox) / 2, posicion(config().fondoy) / 2,
                      metade(tamano.width()), metade(tamano.height()));
}

void Identif::quitarImaxesLibro() {
  // With n = 0 only the controls and their names are emptied; the settings members are untouched.
  c_.ranuras.quitarim(logo, txtlogo, 0, 0);
  c_.ranuras.quitarim(imaxe, txtimaxe, 0, 0);
  c_.ranuras.quitarim(Image53, nomimbarra, 0, 0);
}

void Identif::baleirarNomesMedios() {
  // The casts give the initializer list a single element type.
  for (QLineEdit* nome : {static_cast<QLineEdit*>(txtlogo), static_cast<QLineEdit*>(txtimaxe),
                          static_cast<QLineEdit*>(benson), static_cast<QLineEdit*>(malson)})
    nome->clear();
}
