#include "editors/identif.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <climits>
#include <utility>

#include "editors/colocar.h"
#include "editors/imaxe.h"
#include "platform/dialogos.h"
#include "platform/edit_etiquetada.h"
#include "platform/limite_teclado.h"
#include "platform/poner_texto.h"

namespace {

using tovaru::Config;

// Edits that hold a settings text as typed; those of a number take digits
// only.
struct CampoTexto {
  const char* nome;
  std::string Config::*membro;
  int x, y, ancho;
  bool numero = false;
};

// Three columns fit the page area of the window at its default size: the
// book's texts on the left, the page preview with its pictures and colours
// in the middle, logo, evaluation, sound and menu on the right. An edit's
// label stands above it.
constexpr CampoTexto kTextos[] = {
    {"txttitulo", &Config::txttitulo, 6, 60, 225},
    {"txtsub", &Config::txtsub, 6, 102, 225},
    {"txtautor", &Config::txtautor, 6, 144, 225},
    {"txtiden", &Config::txtiden, 6, 186, 225},
    {"txtag", &Config::txtag, 6, 228, 225},
    {"txcaracter", &Config::txcaracter, 6, 270, 225},
    {"tipolibro", &Config::tipolibro, 6, 312, 225},
    {"txtenlacefinal", &Config::txtenlacefinal, 6, 438, 225},
    {"saltologo", &Config::saltologo, 548, 128, 172},
    {"trpf", &Config::trpf, 360, 316, 60, true},
    {"sonvol", &Config::sonvol, 548, 406, 50, true},
    {"txtben", &Config::txtben, 548, 194, 148},
    {"txtmal", &Config::txtmal, 548, 282, 148},
};

// Check boxes that hold a settings flag.
struct CampoMarca {
  const char* nome;
  const char* texto;
  bool Config::*membro;
  int x, y, ancho;
};

constexpr CampoMarca kMarcas[] = {
    {"desordenpax", "Sin orden", &Config::desordenpax, 6, 470, 124},
    {"bmaxi", "", &Config::bmaxi, 6, 492, 124},
    {"bson", "", &Config::bson, 6, 514, 124},
    {"binfor", "", &Config::binfor, 134, 470, 97},
    {"pel", "Máscara", &Config::pel, 134, 492, 97},
    {"chkrepiteson", "", &Config::chkrepiteson, 604, 407, 116},
    {"chkben", "", &Config::chkben, 700, 195, 20},
    {"chkmal", "", &Config::chkmal, 700, 283, 20},
    {"chhorizontal", "", &Config::chhorizontal, 548, 434, 130},
    {"chdereita", "", &Config::chdereita, 548, 456, 130},
    {"chskin1", "", &Config::chskin1, 361, 513, 20},
    {"chskin2", "", &Config::chskin2, 511, 513, 20},
};

// Pairs of boxes that hold one choice between them, or none: the menu's
// mode, the built-in skin. Ticking one unticks the other. Of a pair both
// ticked, as a book file may give them, the writers keep the first.
struct Escolla {
  bool Config::*primeira;
  bool Config::*segunda;
};

constexpr Escolla kEscollas[] = {
    {&Config::chhorizontal, &Config::chdereita},
    {&Config::chskin1, &Config::chskin2},
};

const char* nomeMarca(bool Config::*membro) {
  for (const auto& campo : kMarcas)
    if (campo.membro == membro) return campo.nome;
  return "";
}

}  // namespace

Identif::Identif(ContextoEditores contexto, QWidget* paxina, QWidget* xanela, QLineEdit* txtcabe,
                 QLineEdit* txtpe)
    : QObject(paxina), c_(contexto), xanela_(xanela), txtcabe_(txtcabe), txtpe_(txtpe) {
  crear(paxina);
}

void Identif::crear(QWidget* paxina) {
  paxina->setMinimumSize(720, 540);
  crearTextos(paxina);
  crearMedios(paxina);
  crearCores(paxina);
  crearMenu(paxina);
  conectarMedios();
}

void Identif::crearTextos(QWidget* paxina) {
  txtlibro = colocar(new EditEtiquetada(paxina), "txtlibro", 6, 18, 225, 22);
  connect(txtlibro, &QLineEdit::textChanged, this, [this](const QString& texto) {
    c_.libro.txtlibro = texto.toStdString();
    txtlibroChange();
  });
  for (const auto& campo : kTextos) {
    auto* edit = colocar(new EditEtiquetada(paxina), campo.nome, campo.x, campo.y, campo.ancho, 22);
    if (campo.numero) limitarTeclado(edit, INT_MAX, true);
    const auto membro = campo.membro;
    connect(edit, &QLineEdit::textChanged, this,
            [this, membro](const QString& texto) { config().*membro = texto.toStdString(); });
  }
  for (const auto& campo : kMarcas) {
    auto* marca =
        colocar(new QCheckBox(campo.texto, paxina), campo.nome, campo.x, campo.y, campo.ancho, 20);
    const auto membro = campo.membro;
    connect(marca, &QCheckBox::toggled, this, [this, membro](bool si) { config().*membro = si; });
  }
  for (const auto& escolla : kEscollas) {
    auto* primeira = paxina->findChild<QCheckBox*>(nomeMarca(escolla.primeira));
    auto* segunda = paxina->findChild<QCheckBox*>(nomeMarca(escolla.segunda));
    for (auto [marca, outra] : {std::pair{primeira, segunda}, {segunda, primeira}})
      connect(marca, &QCheckBox::toggled, outra, [outra](bool si) {
        if (si) outra->setChecked(false);
      });
  }
  auto* grupo = colocar(new QGroupBox(paxina), "GroupBox58", 544, 156, 176, 196);
  grupo->lower();

  txtdirrec = colocar(new EditEtiquetada(paxina), "txtdirrec", 6, 354, 200, 22);
  connect(txtdirrec, &QLineEdit::textChanged, this,
          [this](const QString& texto) { config().txtdirrec = texto.toStdString(); });
  // Return and leaving the edit both end the editing.
  connect(txtdirrec, &QLineEdit::editingFinished, this, &Identif::ponrecursos);
  SpeedButton19 = botonPequeno(paxina, "SpeedButton19", "…", 209, 354);
  connect(SpeedButton19, &QToolButton::clicked, this, [this] {
    const QString cartafol = c_.dialogos.escollerCartafol(c_.textos(37));
    if (cartafol.isEmpty()) return;
    txtdirrec->setText(cartafol);
    emit ponrecursos();
  });

  axuda = colocar(new EditEtiquetada(paxina), "axuda", 6, 396, 225, 22);
  // The book has a help file while the edit names one; a typed name or web
  // address replaces a dropped file.
  connect(axuda, &QLineEdit::textChanged, this,
          [this](const QString& texto) { config().txtaxuda = texto.toStdString(); });
  connect(axuda, &QLineEdit::textEdited, this,
          [this](const QString& texto) { config().axuda = texto.toStdString(); });
}

void Identif::crearMenu(QWidget* paxina) {
  panelmenu = colocar(new QFrame(paxina), "panelmenu", 305, 86, 310, 28 * tovaru::kLigasMenu + 40);
  panelmenu->setFrameShape(QFrame::Box);
  panelmenu->setAutoFillBackground(true);
  panelmenu->hide();
  // The caption table heads the targets' column.
  colocar(new QLabel(panelmenu), "Label51", 110, 8, 190, 18);
  for (int i = 0; i < tovaru::kLigasMenu; ++i) {
    const auto n = static_cast<size_t>(i);
    txmenu[n] = colocar(new QLineEdit(panelmenu), "", 10, 28 * i + 30, 90, 22);
    txmenu[n]->setObjectName(QString("txmenu%1").arg(i));
    txliga[n] = colocar(new QLineEdit(panelmenu), "", 110, 28 * i + 30, 190, 22);
    txliga[n]->setObjectName(QString("txliga%1").arg(i));
    connect(txmenu[n], &QLineEdit::textChanged, this,
            [this, n](const QString& t) { config().txmenu[n] = t.toStdString(); });
    connect(txliga[n], &QLineEdit::textChanged, this,
            [this, n](const QString& t) { config().txliga[n] = t.toStdString(); });
  }
  // Right of the menu panel, so that it closes the panel it opened.
  auto* btmenu = botonPequeno(paxina, "btmenu", "[+]", 686, 445);
  btmenu->setFixedWidth(34);
  connect(btmenu, &QToolButton::clicked, this, [this] {
    const bool cerrar = !panelmenu->isHidden();
    if (cerrar) fecharLigas();
    panelmenu->setVisible(!cerrar);
    panelmenu->raise();
  });
}

// The book keeps a link per caption, in order, and publishes a menu only
// when the first row has one: once the teacher is done with the panel, the
// rows show the links as a saved book gives them back. A target with no
// caption is no link: it goes rather than stay on show unkept. The book's
// own links are closed up, not the edits: when another book is shown, the
// edits still hold the previous one's until the tab shows again.
void Identif::fecharLigas() {
  std::array<std::string, tovaru::kLigasMenu> textos, destinos;
  size_t fila = 0;
  for (size_t n = 0; n < textos.size(); ++n) {
    if (config().txmenu[n].empty()) continue;
    textos[fila] = config().txmenu[n];
    destinos[fila++] = config().txliga[n];
  }
  config().txmenu = std::move(textos);
  config().txliga = std::move(destinos);
  mostrarLigas();
}

void Identif::mostrarLigas() {
  for (size_t n = 0; n < txmenu.size(); ++n) {
    ponerTexto(txmenu[n], QString::fromStdString(config().txmenu[n]));
    ponerTexto(txliga[n], QString::fromStdString(config().txliga[n]));
  }
}

void Identif::txtlibroChange() {
  xanela_->setWindowTitle("Tovaru  v5.6.2      [ " + txtlibro->text() + " ]");
}

void Identif::mostrar() {
  QWidget* paxina = txtlibro->parentWidget();
  ponerTexto(txtlibro, QString::fromStdString(c_.libro.txtlibro));
  txtlibroChange();
  for (const auto& campo : kTextos)
    ponerTexto(paxina->findChild<QLineEdit*>(campo.nome),
               QString::fromStdString(config().*campo.membro));
  // A book file may tick both boxes of a pair: the tab shows the one the
  // writers keep, whatever the boxes showed before.
  for (const auto& escolla : kEscollas)
    if (config().*escolla.primeira) config().*escolla.segunda = false;
  for (const auto& campo : kMarcas)
    paxina->findChild<QCheckBox*>(campo.nome)->setChecked(config().*campo.membro);
  ponerTexto(txtdirrec, QString::fromStdString(config().txtdirrec));
  mostrarLigas();
  mostrarMedios();
  pintarMostrasCores();
  colorcape();
}
