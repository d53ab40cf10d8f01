#include "editors/identif.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "editors/colocar.h"
#include "editors/imaxe.h"
#include "platform/dialogos.h"
#include "platform/edit_etiquetada.h"

namespace {

using tovaru::Config;

// Edits that hold a settings text as typed.
struct CampoTexto {
  const char* nome;
  std::string Config::*membro;
  int x, y, ancho;
};

constexpr CampoTexto kTextos[] = {
    {"txttitulo", &Config::txttitulo, 10, 62, 270},
    {"txtsub", &Config::txtsub, 10, 104, 270},
    {"txtautor", &Config::txtautor, 10, 146, 270},
    {"txtiden", &Config::txtiden, 10, 188, 270},
    {"txtag", &Config::txtag, 10, 230, 270},
    {"txcaracter", &Config::txcaracter, 10, 272, 270},
    {"tipolibro", &Config::tipolibro, 10, 314, 270},
    {"txtenlacefinal", &Config::txtenlacefinal, 10, 440, 270},
    {"saltologo", &Config::saltologo, 620, 142, 220},
    {"trpf", &Config::trpf, 540, 320, 60},
    {"sonvol", &Config::sonvol, 620, 422, 50},
    {"txtben", &Config::txtben, 620, 200, 190},
    {"txtmal", &Config::txtmal, 620, 284, 190},
};

// Check boxes that hold a settings flag.
struct CampoMarca {
  const char* nome;
  const char* texto;
  bool Config::*membro;
  int x, y;
};

constexpr CampoMarca kMarcas[] = {
    {"desordenpax", "Sin orden", &Config::desordenpax, 10, 470},
    {"bmaxi", "Maximizar", &Config::bmaxi, 10, 490},
    {"bson", "Sonido", &Config::bson, 10, 510},
    {"binfor", "Informe", &Config::binfor, 150, 470},
    {"pel", "Máscara", &Config::pel, 150, 490},
    {"chkrepiteson", "Repetir", &Config::chkrepiteson, 680, 422},
    {"chkben", "", &Config::chkben, 815, 200},
    {"chkmal", "", &Config::chkmal, 815, 284},
    {"chhorizontal", "Horizontal", &Config::chhorizontal, 620, 460},
    {"chdereita", "Derecha", &Config::chdereita, 620, 480},
    {"chskin1", "", &Config::chskin1, 425, 515},
    {"chskin2", "", &Config::chskin2, 585, 515},
};

}  // namespace

Identif::Identif(ContextoEditores contexto, QWidget* paxina, QWidget* xanela, QLineEdit* txtcabe,
                 QLineEdit* txtpe)
    : QObject(paxina), c_(contexto), xanela_(xanela), txtcabe_(txtcabe), txtpe_(txtpe) {
  crear(paxina);
}

void Identif::crear(QWidget* paxina) {
  paxina->setMinimumSize(860, 545);
  crearTextos(paxina);
  crearMedios(paxina);
  crearCores(paxina);
  crearMenu(paxina);
  conectarMedios();
}

void Identif::crearTextos(QWidget* paxina) {
  txtlibro = colocar(new EditEtiquetada(paxina), "txtlibro", 10, 20, 270, 22);
  connect(txtlibro, &QLineEdit::textChanged, this, [this](const QString& texto) {
    c_.libro.txtlibro = texto.toStdString();
    txtlibroChange();
  });
  for (const auto& campo : kTextos) {
    auto* edit = colocar(new EditEtiquetada(paxina), campo.nome, campo.x, campo.y, campo.ancho, 22);
    const auto membro = campo.membro;
    connect(edit, &QLineEdit::textChanged, this,
            [this, membro](const QString& texto) { config().*membro = texto.toStdString(); });
  }
  for (const auto& campo : kMarcas) {
    auto* marca =
        colocar(new QCheckBox(campo.texto, paxina), campo.nome, campo.x, campo.y, 130, 20);
    const auto membro = campo.membro;
    connect(marca, &QCheckBox::toggled, this, [this, membro](bool si) { config().*membro = si; });
  }
  auto* grupo = colocar(new QGroupBox(paxina), "GroupBox58", 612, 172, 240, 190);
  grupo->lower();

  txtdirrec = colocar(new EditEtiquetada(paxina), "txtdirrec", 10, 356, 240, 22);
  connect(txtdirrec, &QLineEdit::textChanged, this,
          [this](const QString& texto) { config().txtdirrec = texto.toStdString(); });
  // Return and leaving the edit both end the editing.
  connect(txtdirrec, &QLineEdit::editingFinished, this, &Identif::ponrecursos);
  SpeedButton19 = botonPequeno(paxina, "SpeedButton19", "…", 256, 356);
  connect(SpeedButton19, &QToolButton::clicked, this, [this] {
    const QString cartafol = c_.dialogos.escollerCartafol(c_.textos(37));
    if (cartafol.isEmpty()) return;
    txtdirrec->setText(cartafol);
    emit ponrecursos();
  });

  axuda = colocar(new EditEtiquetada(paxina), "axuda", 10, 398, 270, 22);
  // A typed name or web address replaces a dropped file.
  connect(axuda, &QLineEdit::textEdited, this,
          [this](const QString& texto) { config().axuda = texto.toStdString(); });
}

void Identif::crearMenu(QWidget* paxina) {
  panelmenu = colocar(new QFrame(paxina), "panelmenu", 305, 86, 310, 28 * tovaru::kLigasMenu + 40);
  panelmenu->setFrameShape(QFrame::Box);
  panelmenu->setAutoFillBackground(true);
  panelmenu->hide();
  for (int i = 0; i < tovaru::kLigasMenu; ++i) {
    const auto n = static_cast<size_t>(i);
    auto* txmenu = colocar(new QLineEdit(panelmenu), "", 10, 28 * i + 30, 90, 22);
    txmenu->setObjectName(QString("txmenu%1").arg(i));
    auto* txliga = colocar(new QLineEdit(panelmenu), "", 110, 28 * i + 30, 190, 22);
    txliga->setObjectName(QString("txliga%1").arg(i));
    connect(txmenu, &QLineEdit::textChanged, this,
            [this, n](const QString& t) { config().txmenu[n] = t.toStdString(); });
    connect(txliga, &QLineEdit::textChanged, this,
            [this, n](const QString& t) { config().txliga[n] = t.toStdString(); });
  }
  auto* btmenu = botonPequeno(paxina, "btmenu", "[+]", 620, 505);
  btmenu->setFixedWidth(34);
  connect(btmenu, &QToolButton::clicked, this, [this] {
    panelmenu->setVisible(panelmenu->isHidden());
    panelmenu->raise();
  });
}

void Identif::txtlibroChange() {
  xanela_->setWindowTitle("Tovaru  v5.6.2      [ " + txtlibro->text() + " ]");
}

void Identif::mostrar() {
  QWidget* paxina = txtlibro->parentWidget();
  txtlibro->setText(QString::fromStdString(c_.libro.txtlibro));
  txtlibroChange();
  for (const auto& campo : kTextos)
    paxina->findChild<QLineEdit*>(campo.nome)
        ->setText(QString::fromStdString(config().*campo.membro));
  for (const auto& campo : kMarcas)
    paxina->findChild<QCheckBox*>(campo.nome)->setChecked(config().*campo.membro);
  txtdirrec->setText(QString::fromStdString(config().txtdirrec));
  for (int i = 0; i < tovaru::kLigasMenu; ++i) {
    const auto n = static_cast<size_t>(i);
    panelmenu->findChild<QLineEdit*>(QString("txmenu%1").arg(i))
        ->setText(QString::fromStdString(config().txmenu[n]));
    panelmenu->findChild<QLineEdit*>(QString("txliga%1").arg(i))
        ->setText(QString::fromStdString(config().txliga[n]));
  }
  mostrarMedios();
  pintarMostrasCores();
  colorcape();
}
