/*
 * Builds the page-type palette on paneltipos as PanelBoton children: six category buttons on the
 * left and one button per catalogue type, laid out in ordenarTipos order. botonestipo_ is indexed
 * by type index, so marcarcategoria can light a type's button without searching. A rebuild first
 * releases the old buttons through deleteLater, and the destructor deletes the buttons still held.
 */
#include "shell/paleta.h"

#include <QCollator>
#include <QFont>
#include <QLocale>
#include <algorithm>
#include <array>

#include "book/catalogo.h"
#include "platform/panel_boton.h"

namespace {

// Caption table indices for the six category buttons, in button order.
constexpr std::array<int, Paleta::kCategorias> kCaptionsCategoria = {209, 70, 33, 210, 211, 212};

// The types each of categories 0..4 highlights; category 5 only clears.
const std::array<std::vector<int>, 5> kTiposCategoria = {{
    {2, 5, 9, 12, 15, 16, 20, 21, 27, 28, 30, 38, 42, 48},
    {1,  4,  6,  8,  10, 13, 18, 19, 20, 22, 24, 29, 30,
     34, 37, 38, 42, 43, 44, 45, 46, 47, 48, 49, 50},
    {3, 4, 5, 7, 12, 14, 16, 17, 20, 21, 22, 23, 24, 27, 30, 32, 35, 38, 39, 44, 50, 51},
    {25, 26, 31, 33, 40, 41, 49, 51},
    {3, 4, 17, 19, 36, 39, 51},
}};

// Position j in palette order goes to column j / 17 and row j % 17. For example, j = 20 lands in
// column 1, row 3.
constexpr int kFilasColumna = 17;

// Every button shares the font family and the active and selected colours; only the normal colour,
// size and weight vary.
PanelBoton* novoBoton(QWidget* pai, const QString& caption, QColor normal, int tamano, bool negra) {
  auto* b = new PanelBoton(pai);
  b->setText(caption);
  b->setFont(QFont("Verdana", tamano, negra ? QFont::Bold : QFont::Normal));
  b->setColoractivo(QColor(0xEA, 0xFD, 0x9F));
  b->setColorseleccionado(QColor(0xDE, 0xBF, 0xA0));
  b->setColornormal(normal);
  return b;
}

}  // namespace

// The comparison uses an English-locale collator that ignores case. Ties fall back to the type
// index, so the order is the same on every run.
std::vector<std::pair<QString, int>> ordenarTipos(const std::function<QString(int)>& textos) {
  std::vector<std::pair<QString, int>> tipos;
  for (const tovaru::TipoPaxina& t : tovaru::catalogo())
    tipos.emplace_back(textos(t.lenda), t.tipo - 1);
  QCollator orde{QLocale(QLocale::English)};
  orde.setCaseSensitivity(Qt::CaseInsensitive);
  std::stable_sort(tipos.begin(), tipos.end(), [&orde](const auto& a, const auto& b) {
    const int c = orde.compare(a.first, b.first);
    return c != 0 ? c < 0 : a.second < b.second;
  });
  return tipos;
}

// Only stores its arguments; no button exists until crearpaneltipos runs.
Paleta::Paleta(QWidget* paneltipos, std::function<QString(int)> textos,
               std::function<void(int)> ao_escoller)
    : paneltipos_(paneltipos), textos_(std::move(textos)), ao_escoller_(std::move(ao_escoller)) {}

// Deletes the buttons still listed right away. Buttons already released were scheduled with
// deleteLater instead.
Paleta::~Paleta() {
  for (PanelBoton* b : botonescategoria_) delete b;
  for (PanelBoton* b : botonestipo_) delete b;
}

// The panel stays hidden while it is rebuilt. Category i sits at y = 30i + 5. A type button sits
// at x 107 in column 0 and at 206c + 106 after that, so at 312 in column 1 and 518 in column 2.
// Its y is 32 * row + 4.
void Paleta::crearpaneltipos() {
  liberarpaneltipos();
  paneltipos_->hide();
  for (int i = 0; i < kCategorias; ++i) {
    PanelBoton* b =
        novoBoton(paneltipos_, textos_(kCaptionsCategoria[i]), QColor(0x00, 0xF2, 0xFF), 9, false);
    b->setObjectName(QStringLiteral("bcategoria%1").arg(i));
    b->setGeometry(1, 30 * i + 5, 96, 24);
    b->setTag(i);
    QObject::connect(b, &PanelBoton::premido, [this, i] { marcarcategoria(i); });
    botonescategoria_.push_back(b);
  }
  // Every slot starts null, so a type the catalogue lacks keeps a null button, which
  // desmarcartipos skips.
  botonestipo_.assign(tovaru::kNumTipos, nullptr);
  const auto orde = ordenarTipos(textos_);
  for (size_t j = 0; j < orde.size(); ++j) {
    const auto& [caption, k] = orde[j];
    const int columna = static_cast<int>(j) / kFilasColumna;
    const int fila = static_cast<int>(j) % kFilasColumna;
    PanelBoton* b = novoBoton(paneltipos_, caption, QColor(0x81, 0xE1, 0xFE), 10, true);
    b->setObjectName(QStringLiteral("btipo%1").arg(j));
    b->setGeometry(columna == 0 ? 107 : 206 * columna + 106, 32 * fila + 4, 200, 26);
    b->setTag(k);
    QObject::connect(b, &PanelBoton::premido, [this, k] { ao_escoller_(k); });
    b->show();
    botonestipo_[static_cast<size_t>(k)] = b;
  }
  for (PanelBoton* b : botonescategoria_) b->show();
  paneltipos_->show();
}

void Paleta::liberarpaneltipos() {
  // Deleted later: a rebuild may run inside one of these buttons' events.
  auto retirar = [](PanelBoton* b) {
    if (!b) return;
    b->hide();
    // The new buttons reuse these names, so clearing them stops a name lookup from finding a
    // button that is waiting to be deleted.
    b->setObjectName(QString());
    b->deleteLater();
  };
  for (PanelBoton* b : botonescategoria_) retirar(b);
  for (PanelBoton* b : botonestipo_) retirar(b);
  botonescategoria_.clear();
  botonestipo_.clear();
}

void Paleta::desmarcartipos() {
  for (PanelBoton* b : botonestipo_)
    if (b) b->setActivo(false);
}

// An index outside 0 to 5 is ignored. The last category only clears the highlights. Otherwise each
// listed type t lights botonestipo_[t - 1]; for example, category 4 lights the buttons at indices
// 2, 3, 16, 18, 35, 38 and 50.
void Paleta::marcarcategoria(int categoria) {
  if (categoria < 0 || categoria >= kCategorias) return;
  desmarcartipos();
  if (categoria == kCategorias - 1) return;
  for (int tipo : kTiposCategoria[static_cast<size_t>(categoria)])
    botonestipo_[static_cast<size_t>(tipo - 1)]->setActivo(true);
}
