/*
 * Runs one page type's editor from its Descricion. Each Campo names a control by object name, and
 * estado_ maps control names, or position keys, to text. cargar reads the controls into estado_,
 * passes it with the book to tovaru::editores::cargar, shows it back, refreshes the media slots
 * and then runs the after-load steps. gardar runs the before-store steps, reads the controls and
 * passes estado_ to tovaru::editores::gardar. conectarRanuras and ponerLimites are meant to run
 * once, after the tab's controls exist.
 */
#include "editors/editor_tipo.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <climits>

#include "editors/carga.h"
#include "editors/imaxe.h"
#include "editors/ranuras.h"
#include "editors/soltar.h"
#include "editors/son.h"
#include "media/seleccion.h"
#include "platform/limite_teclado.h"
#include "platform/memo.h"
#include "platform/panel_cor.h"
#include "platform/poner_texto.h"
#include "platform/visor_html.h"
#include "text/cores.h"
#include "text/numeros.h"

using tovaru::editores::Campo;
using tovaru::editores::Clase;
using tovaru::editores::Eixo;
using tovaru::editores::chavePosicion;

namespace {

QString q(const std::string& s) {
  return QString::fromStdString(s);
}

// Reads one axis of the widget's geometry. A value outside the four enumerators falls through to
// 0.
int ler(QWidget* w, Eixo eixo) {
  switch (eixo) {
    case Eixo::Left:
      return w->x();
    case Eixo::Top:
      return w->y();
    case Eixo::Width:
      return w->width();
    case Eixo::Height:
      return w->height();
  }
  return 0;
}

// Changes only the given axis and keeps the other coordinate or dimension as it was.
void poner(QWidget* w, Eixo eixo, int valor) {
  switch (eixo) {
    case Eixo::Left:
      w->move(valor, w->y());
      break;
    case Eixo::Top:
      w->move(w->x(), valor);
      break;
    case Eixo::Width:
      w->resize(valor, w->height());
      break;
    case Eixo::Height:
      w->resize(w->width(), valor);
      break;
  }
}

}  // namespace

EditorTipo::EditorTipo(const tovaru::editores::Descricion& descricion, QWidget* pestana,
                       ContextoEditores& contexto)
    : QObject(pestana), descricion_(descricion), pestana_(pestana), c_(contexto) {}

// paxactual is not range-checked here. Callers rely on the open page being a valid row index.
tovaru::paxina& EditorTipo::fila() {
  return c_.libro.paxinas[static_cast<size_t>(c_.libro.paxactual)];
}

QString EditorTipo::lenda(const std::string& control) const {
  const std::string* lenda = descricion_.lendaDeseno(control);
  return lenda ? QString::fromStdString(*lenda) : QString();
}

// An empty name returns nullptr without searching. The tab is searched first, so a same-named
// control inside the tab wins over one elsewhere in the window.
QWidget* EditorTipo::control(const std::string& nome) const {
  if (nome.empty()) return nullptr;
  if (auto* w = pestana_->findChild<QWidget*>(q(nome))) return w;
  return pestana_->window()->findChild<QWidget*>(q(nome));
}

QColor EditorTipo::cor(const std::string& corhtml, const QColor& fallback) {
  const auto valor = tovaru::HtmlToColor(corhtml);
  if (!valor) return fallback;
  // The packed value keeps red in the low byte, then green, then blue. For example 0x00FF8000
  // gives red 0x00, green 0x80, blue 0xFF.
  return QColor(*valor & 255, (*valor >> 8) & 255, (*valor >> 16) & 255);
}

// Only image and sound fields get wiring. seleccion is captured by reference, so each drop test
// reads the gallery selection at drop time, not at connect time.
void EditorTipo::conectarRanuras() {
  const auto& seleccion = c_.ranuras.seleccion();
  for (const Campo& campo : descricion_.campos()) {
    if (campo.clase != Clase::imaxe && campo.clase != Clase::son) continue;
    auto* nome = control<QLineEdit>(campo.nomeControl);
    auto* borrar = control<QAbstractButton>(campo.borrar);
    const int columna = campo.columna;
    if (campo.clase == Clase::imaxe) {
      auto* imaxe = control<Imaxe>(campo.control);
      // An image field whose control is missing or is not an Imaxe is skipped entirely, including
      // its clear button.
      if (!imaxe) continue;
      aceptarSoltar(
          imaxe, [&seleccion] { return tovaru::logoDragOver(seleccion); },
          [this, imaxe, nome, columna] { c_.ranuras.ponerim(imaxe, nome, columna); });
      if (borrar)
        connect(borrar, &QAbstractButton::clicked, this,
                [this, imaxe, nome, columna] { c_.ranuras.quitarim(imaxe, nome, columna, 0); });
      continue;
    }
    auto* tocar = control<QAbstractButton>(campo.control);
    if (!tocar) continue;
    // A sound slot accepts the same drop, with the same test and action, on its play button and,
    // when present, on its name edit.
    auto ponerson = [this, tocar, nome, columna, &seleccion] {
      c_.ranuras.ponerson(tocar, nome, seleccion.recursosel, columna);
    };
    auto sons = [&seleccion] { return tovaru::txtsonDragOver(seleccion); };
    aceptarSoltar(tocar, sons, ponerson);
    if (nome) aceptarSoltar(nome, sons, ponerson);
    connect(tocar, &QAbstractButton::clicked, this,
            [this, columna] { c_.son.sonar(fila()[static_cast<size_t>(columna)]); });
    if (borrar)
      connect(borrar, &QAbstractButton::clicked, this,
              [this, tocar, nome, columna] { c_.ranuras.quitarson(tocar, nome, columna, 0); });
  }
}

// A length of 0 means no length limit (INT_MAX), and separador 0 becomes a null QChar. A memo only
// refuses the separator; length and digits limits apply to line edits only.
void EditorTipo::ponerLimites() {
  for (const Campo& campo : descricion_.campos()) {
    const QChar separador = campo.separador ? QChar::fromLatin1(campo.separador) : QChar();
    if (auto* edit = control<QLineEdit>(campo.control);
        edit && (campo.lonxitudeMaxima > 0 || campo.cifras || campo.separador))
      limitarTeclado(edit, campo.lonxitudeMaxima > 0 ? campo.lonxitudeMaxima : INT_MAX,
                     campo.cifras, separador);
    else if (auto* memo = control<Memo>(campo.control); memo && campo.separador)
      memo->refusar(separador);
  }
}

// Each value is stored under its control name. A control that is missing, or of an unexpected
// type, leaves its entry as it was. Radio fields store one "1"/"0" entry per button, and a list
// with no selection stores an empty text.
void EditorTipo::lerControis() {
  for (const Campo& campo : descricion_.campos()) {
    QWidget* w = control(campo.control);
    switch (campo.clase) {
      case Clase::texto:
        if (auto* memo = qobject_cast<Memo*>(w))
          estado_[campo.control] = memo->texto().toStdString();
        else if (auto* edit = qobject_cast<QLineEdit*>(w))
          estado_[campo.control] = edit->text().toStdString();
        break;
      case Clase::visor:
        if (auto* visor = qobject_cast<VisorHtml*>(w))
          estado_[campo.control] = visor->texto().toStdString();
        break;
      case Clase::marca:
        if (auto* caixa = qobject_cast<QAbstractButton*>(w))
          estado_[campo.control] = caixa->isChecked() ? "1" : "0";
        break;
      case Clase::radio:
        for (const auto& [boton, valor] : campo.botons)
          if (auto* b = control<QAbstractButton>(boton)) estado_[boton] = b->isChecked() ? "1" : "0";
        break;
      case Clase::lista:
        if (auto* lista = qobject_cast<QComboBox*>(w))
          estado_[campo.control] = lista->currentIndex() < 0 ? "" : lista->currentText().toStdString();
        break;
      case Clase::cor:
        // A colour the author did not change keeps the text it was loaded
        // from, letter case included.
        if (auto* panel = qobject_cast<PanelCor*>(w);
            panel && cor(estado_[campo.control], QColor()) != panel->cor())
          estado_[campo.control] = tovaru::ColorToHtml(
              tovaru::corrgb(panel->cor().red(), panel->cor().green(), panel->cor().blue()));
        break;
      case Clase::posicion:
        if (w) estado_[chavePosicion(campo.control, campo.eixo)] = std::to_string(ler(w, campo.eixo));
        break;
      // These classes carry no control value to read. Slots are shown by mostrarRanuras and
      // changed through the media-slot routines.
      case Clase::nome:
      case Clase::imaxe:
      case Clase::son:
      case Clase::rotulo:
      case Clase::gancho:
        break;
    }
  }
}

void EditorTipo::mostrarControis() {
  for (const Campo& campo : descricion_.campos()) {
    QWidget* w = control(campo.control);
    // operator[] adds an empty entry for any field not yet in estado_, so later reads of that key
    // see an empty text.
    const QString valor = q(estado_[campo.control]);
    switch (campo.clase) {
      case Clase::texto:
      case Clase::nome:
        if (auto* memo = qobject_cast<Memo*>(w))
          memo->cargar(valor, c_.mensaxes);
        else if (auto* edit = qobject_cast<QLineEdit*>(w))
          ponerTexto(edit, valor);
        break;
      case Clase::visor:
        if (auto* visor = qobject_cast<VisorHtml*>(w)) visor->cargar(valor);
        break;
      case Clase::marca:
        if (auto* caixa = qobject_cast<QAbstractButton*>(w)) caixa->setChecked(valor == "1");
        break;
      case Clase::radio:
        // Only buttons stored as "1" are set here; none are unchecked by this loop.
        for (const auto& [boton, v] : campo.botons)
          if (auto* b = control<QAbstractButton>(boton); b && estado_[boton] == "1")
            b->setChecked(true);
        break;
      case Clase::lista:
        // A text not in the list makes findText return -1, which clears the selection.
        if (auto* lista = qobject_cast<QComboBox*>(w)) lista->setCurrentIndex(lista->findText(valor));
        break;
      case Clase::cor:
        // An unreadable stored colour keeps the panel's current colour.
        if (auto* panel = qobject_cast<PanelCor*>(w)) panel->setCor(cor(estado_[campo.control], panel->cor()));
        break;
      case Clase::posicion:
        // The position moves only when its key exists. The value is clamped to ±kLimiteArea, and
        // an unreadable number places the control at 0.
        if (const auto v = estado_.find(chavePosicion(campo.control, campo.eixo));
            w && v != estado_.end())
          poner(w, campo.eixo,
                tovaru::enteiroAcoutado(v->second, -tovaru::kLimiteArea, tovaru::kLimiteArea)
                    .value_or(0));
        break;
      case Clase::imaxe:
      case Clase::son:
      case Clase::rotulo:
      case Clase::gancho:
        break;
    }
  }
}

void EditorTipo::mostrarRanuras() {
  for (const Campo& campo : descricion_.campos()) {
    // A field whose condicion rejects the current row keeps its slot untouched.
    if (campo.condicion && !campo.condicion(fila())) continue;
    auto* nome = control<QLineEdit>(campo.nomeControl);
    if (campo.clase == Clase::imaxe) {
      if (auto* imaxe = control<Imaxe>(campo.control))
        c_.ranuras.quitarim(imaxe, nome, campo.columna, 1);
    } else if (campo.clase == Clase::son) {
      if (auto* tocar = control<QAbstractButton>(campo.control))
        c_.ranuras.quitarson(tocar, nome, campo.columna, 1);
    }
  }
}

void EditorTipo::cargar() {
  // The read, book load, display and slot refresh run in this order, and the after-load steps run
  // last so they see filled controls.
  lerControis();
  tovaru::editores::cargar(descricion_, c_.libro, estado_);
  mostrarControis();
  mostrarRanuras();
  for (const auto& paso : despoiscargar_) paso();
}

void EditorTipo::gardar() {
  // The before-store steps run first so that anything they change in the controls is what gets
  // read and stored.
  for (const auto& paso : antesgardar_) paso();
  lerControis();
  tovaru::editores::gardar(descricion_, c_.libro, estado_);
}
