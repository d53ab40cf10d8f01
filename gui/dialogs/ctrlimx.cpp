/*
 * Implements the image resize dialog: abrir loads the file into imxorixinal_, which later steps
 * only read, and sets the base size that the bar's 100 % stands for. The bar (barraChange) and the
 * two pixel edits (imxaChange, imxlChange) set the target size anchonovo_ × altonovo_ and resize
 * the shown picture. btfixarClick resizes the original to that target and makes the result the new
 * base. Saves resize the original again, so losses never stack across applies. abrir must run
 * before the dialog is shown, as axustar does, and done drops both pictures.
 */
#include "dialogs/ctrlimx.h"

#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QScrollArea>
#include <QSlider>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "editors/imaxe.h"
#include "languages/mensaxes.h"
#include "languages/textos_idioma.h"
#include "platform/dialogos.h"
#include "platform/edit_etiquetada.h"
#include "platform/erros.h"

namespace {

// The text is left empty here; cambiaidioma sets it in the current language.
QToolButton* botonTexto(QWidget* pai, const char* nome, QStyle::StandardPixmap icona) {
  auto* b = new QToolButton(pai);
  b->setObjectName(nome);
  b->setIcon(pai->style()->standardIcon(icona));
  b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  return b;
}

// A labelled size edit in a row: its label over it.
EditEtiquetada* editTamano(QWidget* pai, const char* nome, QHBoxLayout* fila) {
  auto* edit = new EditEtiquetada(pai);
  edit->setObjectName(nome);
  edit->ponerNaDisposicion();
  // The validator lets 0 through while typing; tamanovalido turns a 0 side down at apply or save
  // time.
  edit->setValidator(new QIntValidator(0, AxusteImaxe::kTamanoMaximo, edit));
  edit->setMaximumWidth(70);
  auto* columna = new QVBoxLayout;
  columna->setSpacing(0);
  columna->addWidget(edit->etiqueta());
  columna->addWidget(edit);
  fila->addLayout(columna);
  return edit;
}

}  // namespace

AxusteImaxe::AxusteImaxe(Dialogos& dialogos, std::function<QString(int)> textos, Mensaxes mensaxes,
                         QWidget* parent)
    : QDialog(parent),
      dialogos_(dialogos),
      textos_(std::move(textos)),
      mensaxes_(std::move(mensaxes)) {
  setObjectName("Form2");
  resize(811, 514);
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(0);

  auto* Panel1 = new QFrame(this);
  Panel1->setObjectName("Panel1");
  Panel1->setFrameShape(QFrame::StyledPanel);
  auto* arriba = new QHBoxLayout(Panel1);
  btgrd_ = botonTexto(Panel1, "btgrd", QStyle::SP_DialogSaveButton);
  btgrdc_ = botonTexto(Panel1, "btgrdc", QStyle::SP_DriveFDIcon);
  btccel_ = botonTexto(Panel1, "btccel", QStyle::SP_DialogCancelButton);
  for (QToolButton* b : {btgrd_, btgrdc_, btccel_}) arriba->addWidget(b);
  editim_ = new QLabel(Panel1);
  editim_->setObjectName("editim");
  arriba->addWidget(editim_, 1);
  imxa_ = editTamano(Panel1, "imxa", arriba);
  imxl_ = editTamano(Panel1, "imxl", arriba);
  l->addWidget(Panel1);

  auto* Panel2 = new QFrame(this);
  Panel2->setObjectName("Panel2");
  auto* medio = new QHBoxLayout(Panel2);
  ltitulo_ = new QLabel(Panel2);
  ltitulo_->setObjectName("ltitulo");
  QFont grosa = ltitulo_->font();
  grosa.setBold(true);
  ltitulo_->setFont(grosa);
  medio->addWidget(ltitulo_);
  bttamorg_ = new QToolButton(Panel2);
  bttamorg_->setObjectName("bttamorg");
  bttamorg_->setText("1:1");
  medio->addWidget(bttamorg_);
  barra_ = new QSlider(Qt::Horizontal, Panel2);
  barra_->setObjectName("barra");
  barra_->setRange(1, 200);
  barra_->setSingleStep(2);
  barra_->setValue(100);
  barra_->setTickPosition(QSlider::NoTicks);
  medio->addWidget(barra_, 1);
  txtporc_ = new QLineEdit(Panel2);
  txtporc_->setObjectName("txtporc");
  txtporc_->setReadOnly(true);
  txtporc_->setMaximumWidth(70);
  medio->addWidget(txtporc_);
  btfixar_ = botonTexto(Panel2, "btfixar", QStyle::SP_DialogApplyButton);
  medio->addWidget(btfixar_);
  l->addWidget(Panel2);

  auto* Panel4 = new QScrollArea(this);
  Panel4->setObjectName("Panel4");
  auto* lenzo = new QWidget;
  imaxe_ = new Imaxe(lenzo);
  imaxe_->setObjectName("imaxe");
  imaxe_->setProporcional(false);
  imaxe_->setFrameShape(QFrame::NoFrame);
  // The picture sits at (2, 2) on this canvas, and ponerTamanoImaxe keeps the canvas 4 pixels
  // larger, which leaves a 2-pixel margin on each side.
  imaxe_->move(2, 2);
  Panel4->setWidget(lenzo);
  l->addWidget(Panel4, 1);

  // Wraps a handler so it runs under protexer with dialogos_; cancel, the bar and the edits are
  // connected without it.
  auto protexida = [this](auto accion) {
    return [this, accion] { protexer(&dialogos_, [&] { accion(); }); };
  };
  connect(btgrd_, &QToolButton::clicked, this, protexida([this] { btgrdClick(); }));
  connect(btgrdc_, &QToolButton::clicked, this, protexida([this] { btgrdcClick(); }));
  connect(btccel_, &QToolButton::clicked, this, &QDialog::close);
  connect(btfixar_, &QToolButton::clicked, this, protexida([this] { btfixarClick(); }));
  connect(bttamorg_, &QToolButton::clicked, this, protexida([this] { bttamorgClick(); }));
  // Moving the bar sets the edits' texts, and their textChanged then runs imxaChange and
  // imxlChange with the same numbers.
  connect(barra_, &QSlider::valueChanged, this, &AxusteImaxe::barraChange);
  connect(imxa_, &QLineEdit::textChanged, this, &AxusteImaxe::imxaChange);
  connect(imxl_, &QLineEdit::textChanged, this, &AxusteImaxe::imxlChange);
}

void AxusteImaxe::cambiaidioma() {
  using namespace tovaru::texto;
  const QString sdimensionar = textos_(tovaru::texto::sdimensionar);
  setWindowTitle("Tovaru [" + sdimensionar + ": " + QFileInfo(recursosel_).fileName() + "]");
  ltitulo_->setText(sdimensionar);
  btccel_->setText(textos_(scancelar));
  btgrdc_->setText(textos_(sgardarcomo));
  btgrd_->setText(textos_(sgardar));
  btfixar_->setText(textos_(saplicar));
  imxl_->ponerEtiqueta(textos_(saltura));
  imxa_->ponerEtiqueta(textos_(sancho));
  btgrd_->setToolTip(textos_(sgardar));
  btgrdc_->setToolTip(textos_(sgardarcomo));
  btccel_->setToolTip(textos_(scancelar));
}

bool AxusteImaxe::abrir(const QString& arquivo) {
  // Set first because cambiaidioma puts this file's name into the window title.
  recursosel_ = arquivo;
  cambiaidioma();
  barra_->setEnabled(true);
  editim_->setText(QFileInfo(arquivo).fileName());
  // The lower-cased suffix with its dot, e.g. "Foto.PNG" gives ".png", or empty when the name has
  // none; btgrdcClick adds it to names typed without one.
  extimx_ = QFileInfo(arquivo).suffix().isEmpty() ? QString()
                                                  : "." + QFileInfo(arquivo).suffix().toLower();
  ErroImaxe erro;
  if (!imxorixinal_.cargar(arquivo, erro)) {
    // On failure the current picture is emptied, and returning false keeps axustar from showing
    // the window.
    imxactual_ = ImaxeMultiple();
    avisarFallo(arquivo, erro, tovaru::Acceso::ler);
    return false;
  }
  imxactual_ = imxorixinal_;
  anchoorixinal_ = anchobase_ = imxorixinal_.ancho();
  altoorixinal_ = altobase_ = imxorixinal_.alto();
  {
    // Blocked so that returning the bar to 100 doesn't run barraChange; the percent text and both
    // edits are set by hand just after.
    const QSignalBlocker bloqueo(barra_);
    barra_->setValue(100);
  }
  txtporc_->setText("100 %");
  imxa_->setText(QString::number(anchobase_));
  imxl_->setText(QString::number(altobase_));
  // mostrar comes last, so the shown size is the base size whatever the edits' change handlers
  // resized it to meanwhile.
  mostrar(imxorixinal_);
  return true;
}

void AxusteImaxe::axustar(const QString& arquivo) {
  if (abrir(arquivo)) exec();
}

void AxusteImaxe::avisarFallo(const QString& arquivo, const ErroImaxe& erro,
                              tovaru::Acceso acceso) {
  // What the library says of a file's content is its own; the system's
  // reasons, a damaged file and an empty picture are worded for the author.
  const QString porque = erro.motivo                ? mensaxes_.motivo(erro.motivo, acceso)
                         : erro.danada              ? mensaxes_(tovaru::Mensaxe::imaxeDanada)
                         : !erro.libraria.isEmpty() ? erro.libraria
                                                    : mensaxes_(tovaru::Mensaxe::senImaxe);
  dialogos_.aviso(falloArquivo({}, arquivo, porque));
}

void AxusteImaxe::mostrar(const ImaxeMultiple& imaxe) {
  // Only the first frame is shown, and at the base size rather than at the frame's own size.
  imaxe_->setPicture(QPixmap::fromImage(imaxe.primeiro()));
  ponerTamanoImaxe(anchobase_, altobase_);
}

void AxusteImaxe::ponerTamanoImaxe(int ancho, int alto) {
  imaxe_->resize(std::max(ancho, 0), std::max(alto, 0));
  imaxe_->parentWidget()->resize(imaxe_->width() + 4, imaxe_->height() + 4);
}

void AxusteImaxe::barraChange(int z) {
  txtporc_->setText(QString::number(z) + " %");
  // Integer percent of the base: 640 × 480 at 50 gives 320 × 240. When a side comes to 1 or less,
  // e.g. 150 × 100 at 1 %, the target still takes those numbers, but the view and the edits stay
  // as they were.
  anchonovo_ = anchobase_ * z / 100;
  altonovo_ = altobase_ * z / 100;
  if (anchonovo_ > 1 && altonovo_ > 1) {
    ponerTamanoImaxe(anchonovo_, altonovo_);
    imxa_->setText(QString::number(anchonovo_));
    imxl_->setText(QString::number(altonovo_));
  }
}

void AxusteImaxe::imxaChange(const QString& texto) {
  // An emptied edit keeps the last width; only the width changes, and the height is read back from
  // the shown picture.
  if (texto.isEmpty()) return;
  anchonovo_ = texto.toInt();
  ponerTamanoImaxe(anchonovo_, imaxe_->height());
}

void AxusteImaxe::imxlChange(const QString& texto) {
  if (texto.isEmpty()) return;
  altonovo_ = texto.toInt();
  ponerTamanoImaxe(imaxe_->width(), altonovo_);
}

bool AxusteImaxe::tamanovalido() {
  // Each side must lie within 1 to kTamanoMaximo; otherwise the warning gives the width and height
  // labels with both numbers, such as 0 × 480.
  const auto valido = [](int n) { return n >= 1 && n <= kTamanoMaximo; };
  if (valido(anchonovo_) && valido(altonovo_)) return true;
  dialogos_.aviso(textos_(tovaru::texto::sancho) + " × " + textos_(tovaru::texto::saltura) + ": " +
                  QString::number(anchonovo_) + " × " + QString::number(altonovo_));
  return false;
}

void AxusteImaxe::btfixarClick() {
  if (imxorixinal_.baleira() || !tamanovalido()) return;
  // Resizes from the original, not from imxactual_, so applying twice doesn't stack losses, and
  // the result becomes the new 100 %. E.g. 800 × 600 applied at 400 × 300, then the bar at 50,
  // gives 200 × 150.
  imxactual_ = imxorixinal_.redimensionada(anchonovo_, altonovo_);
  anchobase_ = anchonovo_;
  altobase_ = altonovo_;
  {
    const QSignalBlocker bloqueo(barra_);
    barra_->setValue(100);
  }
  // Run by hand because the bar was moved silently; it writes "100 %" and the new base into the
  // edits and the target.
  barraChange(100);
  mostrar(imxactual_);
}

void AxusteImaxe::bttamorgClick() {
  // Not blocked: if the bar was elsewhere, barraChange runs once with the old base before the
  // original size is restored below.
  barra_->setValue(100);
  anchobase_ = anchoorixinal_;
  altobase_ = altoorixinal_;
  imxa_->setText(QString::number(anchobase_));
  imxl_->setText(QString::number(altobase_));
  mostrar(imxorixinal_);
}

bool AxusteImaxe::gardarimaxe(const QString& arquivo) {
  if (imxorixinal_.baleira() || !tamanovalido()) return false;
  ErroImaxe erro;
  // The file gets the original resized to the target, not imxactual_; with nothing loaded or a bad
  // size nothing is written.
  if (!imxorixinal_.redimensionada(anchonovo_, altonovo_).gardar(arquivo, erro)) {
    avisarFallo(arquivo, erro, tovaru::Acceso::escribir);
    return false;
  }
  return true;
}

void AxusteImaxe::btgrdClick() {
  gardarimaxe(recursosel_);
}

void AxusteImaxe::btgrdcClick() {
  QString arquivo = dialogos_.gardarArquivo(QString(), recursosel_);
  // An empty name means the save dialog was cancelled.
  if (arquivo.isEmpty()) return;
  // E.g. "copia" with a picture opened as ".png" is saved as "copia.png".
  if (QFileInfo(arquivo).suffix().isEmpty()) arquivo += extimx_;
  gardarimaxe(arquivo);
}

void AxusteImaxe::done(int resultado) {
  // However the dialog ends, the viewer and both pictures are released before QDialog finishes it.
  imaxe_->clear();
  imxactual_ = ImaxeMultiple();
  imxorixinal_ = ImaxeMultiple();
  QDialog::done(resultado);
}
