// The five book colours of the settings tab: their swatches, the preview
// panels they paint and the page header and footer that show them.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "editors/colocar.h"
#include "editors/identif.h"
#include "platform/dialogos.h"
#include "text/cores.h"

namespace {

using tovaru::Config;

// One swatch of the table: the Config member it edits, the object names of its button and its
// caption, the caption text, and the colour shown while the member holds no readable colour.
struct Mostra {
  std::string Config::*membro;
  const char* boton;
  const char* etiqueta;
  const char* texto;
  QColor porDefecto;
};

// In the order the swatches stand on the tab.
const Mostra kMostras[] = {
    {&Config::corfondo, "bcorfondo", "Label21", "Fondo", Qt::white},
    {&Config::cortexto, "bcortexto", "Label40", "Texto", Qt::black},
    {&Config::corbanda, "bcorbanda", "Label38", "Banda", Qt::white},
    {&Config::cornavega, "bcornave", "Label39", "Barra", Qt::white},
    {&Config::cormensaxes, "bcormensa", "Label50", "Texto", Qt::black},
};

// Linear search by member pointer; a member missing from the table falls back to the first entry,
// whose default is white.
const Mostra& mostra(std::string Config::*membro) {
  for (const auto& m : kMostras)
    if (m.membro == membro) return m;
  return kMostras[0];
}

}  // namespace

void Identif::crearCores(QWidget* paxina) {
  auto* grupo = colocar(new QGroupBox(paxina), "GroupBox1", 236, 344, 305, 100);
  grupo->lower();
  // Two swatches a row, each with its caption on the left: a caption as
  // long as "Hintergrund" does not fit above a swatch.
  for (size_t i = 0; i < std::size(kMostras); ++i) {
    const auto& m = kMostras[i];
    // Even entries go in the left column and odd ones in the right, two to a row. For example,
    // entry 3 (Barra) gets x = 390 and y = 364 + 26 = 390, so its button stands at 472,390.
    const int x = i % 2 == 0 ? 246 : 390;
    const int y = 364 + 26 * static_cast<int>(i / 2);
    colocar(new QLabel(m.texto, paxina), m.etiqueta, x, y + 3, 80, 16);
    auto* b = colocar(new QPushButton(paxina), m.boton, x + 82, y, 34, 22);
    b->setFlat(true);
    // botonscor is the list that pintarMostrasCores walks to repaint every swatch from the
    // settings.
    botonscor.push_back({m.membro, b});
    // The member pointer is copied so that each lambda captures its own swatch's member by value.
    const auto membro = m.membro;
    connect(b, &QPushButton::clicked, this, [this, membro] { escollerCor(membro); });
  }
  // Beside the band and bar swatches.
  chbanda = colocar(new QCheckBox(paxina), "chbanda", 364, 391, 20, 20);
  // The checkboxes sit just right of the Banda button (328..362) and the Barra button (472..506).
  chbarra = colocar(new QCheckBox(paxina), "chbarra", 508, 391, 20, 20);
  connect(chbanda, &QCheckBox::toggled, this, [this](bool si) { config().chbanda = si; });
  connect(chbarra, &QCheckBox::toggled, this, [this](bool si) { config().chbarra = si; });
}

QColor Identif::cor(const std::string& corhtml, QColor porDefecto) const {
  const auto valor = tovaru::HtmlToColor(corhtml);
  // An empty or unreadable colour text gives the caller's default.
  if (!valor) return porDefecto;
  // The integer keeps red in its lowest byte, then green, then blue. For example, 0x0000FF gives
  // pure red.
  return QColor(*valor & 255, (*valor >> 8) & 255, (*valor >> 16) & 255);
}

void Identif::pintar(QWidget* control, const QColor& cor) {
  // Buttons are painted through a stylesheet. Other controls get the Window palette role, which
  // shows only where autoFillBackground is set, as for the three preview panels.
  if (qobject_cast<QPushButton*>(control)) {
    control->setStyleSheet(
        QString("background-color: %1; border: 1px solid gray;").arg(cor.name()));
    return;
  }
  QPalette paleta = control->palette();
  paleta.setColor(QPalette::Window, cor);
  control->setPalette(paleta);
}

void Identif::escollerCor(std::string Config::*membro) {
  // The dialog starts from the last colour chosen in it.
  const QColor escollida = c_.dialogos.escollerCor(ultimacor_);
  // An invalid colour from the dialog leaves the settings and the swatches unchanged.
  if (!escollida.isValid()) return;
  ultimacor_ = escollida;
  config().*membro =
      tovaru::ColorToHtml(tovaru::corrgb(escollida.red(), escollida.green(), escollida.blue()));
  pintarMostrasCores();
  // Choosing a band or bar colour ticks its checkbox, and the toggled handler then stores that
  // flag. The remaining colours recolour the header and footer.
  if (membro == &Config::corbanda) {
    chbanda->setChecked(true);
  } else if (membro == &Config::cornavega) {
    chbarra->setChecked(true);
  } else {
    colorcape();
  }
}

void Identif::pintarMostrasCores() {
  for (const auto& b : botonscor) {
    const auto& m = mostra(b.membro);
    pintar(b.boton, cor(config().*b.membro, m.porDefecto));
  }
  pintar(Panel19, cor(config().corfondo, Qt::white));
  pintar(Panel22, cor(config().corbanda, Qt::white));
  pintar(Panel58, cor(config().cornavega, Qt::white));
  // setChecked fires toggled, which writes the same value back into the settings.
  chbanda->setChecked(config().chbanda);
  chbarra->setChecked(config().chbarra);
}

void Identif::colorcape() {
  const QColor fondo = cor(config().corfondo, Qt::white);
  const QColor texto = cor(config().cortexto, Qt::black);
  // A missing header or footer edit is skipped. The Base role is the edit's background and Text is
  // its text colour.
  for (QLineEdit* edit : {txtcabe_, txtpe_}) {
    if (!edit) continue;
    QPalette paleta = edit->palette();
    paleta.setColor(QPalette::Base, fondo);
    paleta.setColor(QPalette::Text, texto);
    edit->setPalette(paleta);
  }
}
