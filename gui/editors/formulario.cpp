/*
 * Lays out, in one two-column grid, a widget for each field of an editor's description that the
 * editor does not hold yet, in the description's order. A temporary Construtor walks the fields
 * once. Runs of numbered families of equal size go into a nested grid with one column per family,
 * and every other field becomes one row. Column 0 takes captions and column 1 controls, and fila_
 * counts the rows used so each widget lands on the next free one. Every widget is named after its
 * control so it can be found by name afterwards.
 */
#include "editors/formulario.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <algorithm>
#include <vector>

#include "editors/editor_tipo.h"
#include "editors/imaxe.h"
#include "platform/dialogos.h"
#include "platform/edit_etiquetada.h"
#include "platform/memo.h"
#include "platform/panel_cor.h"

using tovaru::editores::Campo;
using tovaru::editores::Clase;
using tovaru::editores::familia;

namespace {

QString q(const std::string& s) {
  return QString::fromStdString(s);
}

class Construtor {
 public:
  Construtor(EditorTipo& editor, QWidget* corpo, QGridLayout* grade)
      : e_(editor), corpo_(corpo), grade_(grade) {}

  void construir() {
    const auto& campos = e_.descricion().campos();
    // i advances inside the loop, by a whole block or by a single field.
    for (size_t i = 0; i < campos.size();) {
      const size_t fin = finDoBloque(i);
      // finDoBloque gives i + 1 when no block starts at i, so fin > i + 1 means at least one
      // family of two or more members.
      if (fin > i + 1) {
        construirBloque(i, fin);
        i = fin;
      } else {
        construirFila(campos[i]);
        ++i;
      }
    }
    // A stretch on the empty row after the last one takes the spare height, so the rows stay
    // packed at the top.
    grade_->setRowStretch(grade_->rowCount(), 1);
  }

 private:
  // Whether field c still needs a widget. Hook, position and viewer fields never do. A radio field
  // counts as present when the editor already holds its first button, and any other field when the
  // editor holds its control.
  bool falta(const Campo& c) const {
    if (c.clase == Clase::gancho || c.clase == Clase::posicion || c.clase == Clase::visor)
      return false;
    if (c.clase == Clase::radio) return !c.botons.empty() && !e_.control(c.botons.front().first);
    return !e_.control(c.control);
  }

  // The rows from i that are numbered families of one size, each numbered
  // from 1 on, made of single-line edits and check boxes; i itself when
  // none starts there.
  size_t finDoBloque(size_t i) const {
    // Example: fields txtmult1..4, txtmulta1..4, chktest1..4 give four members each, so j goes 0,
    // 4, 8, 12 and the block is fields 0 to 11. A following family of three would end it, since
    // every family in a block must match the first one's size.
    const auto& campos = e_.descricion().campos();
    size_t j = i;
    int tamano = 0;
    while (j < campos.size()) {
      const int membros = membrosDaFamilia(j);
      if (membros < 2 || (tamano && membros != tamano)) break;
      tamano = membros;
      j += static_cast<size_t>(membros);
    }
    // When no family starts at i, the result is i + 1, which construir reads as a single row.
    return j == i ? i + 1 : j;
  }

  int membrosDaFamilia(size_t i) const {
    const auto& campos = e_.descricion().campos();
    const auto [nome, numero] = familia(campos[i].control);
    // Only a field numbered 1 can start a family; any other start gives 0.
    if (numero != 1) return 0;
    int membros = 0;
    for (size_t j = i; j < campos.size(); ++j) {
      const Campo& c = campos[j];
      const auto [outro, n] = familia(c.control);
      const bool simple = (c.clase == Clase::texto && !c.multilina) || c.clase == Clase::marca;
      // The run ends at a field of another family, one out of sequence, one that is not a
      // single-line edit or check box, or one the editor already holds. For example, chktest1,
      // chktest2, chktest4 counts 2.
      if (outro != nome || n != membros + 1 || !simple || !falta(c)) break;
      ++membros;
    }
    return membros;
  }

  void construirBloque(size_t inicio, size_t fin) {
    const auto& campos = e_.descricion().campos();
    auto* bloque = new QGridLayout;
    int columna = 0;
    std::vector<std::vector<QWidget*>> linhas;
    for (size_t i = inicio; i < fin;) {
      const int membros = membrosDaFamilia(i);
      // The family's heading label, when one is still missing, takes row 0 above its column, and
      // the members fill rows 1 onward.
      if (const Campo* cabeceira = cabeceiraDe(familia(campos[i].control).first))
        bloque->addWidget(rotulo(*cabeceira), 0, columna);
      // Every family in the block has the same size, so this keeps one list of widgets per row for
      // the tab order below.
      linhas.resize(static_cast<size_t>(membros));
      for (int n = 0; n < membros; ++n) {
        const Campo& c = campos[i + static_cast<size_t>(n)];
        QWidget* w = c.clase == Clase::marca ? static_cast<QWidget*>(caixa(c)) : edit(c);
        bloque->addWidget(w, n + 1, columna);
        linhas[static_cast<size_t>(n)].push_back(w);
      }
      i += static_cast<size_t>(membros);
      ++columna;
    }
    // The whole block takes one row of the outer grid across both columns.
    grade_->addLayout(bloque, fila_++, 0, 1, 2);
    // The Tab key goes along each line, as it is read, then to the next.
    QWidget* anterior = nullptr;
    // With three families of four, the order is txtmult1, txtmulta1, chktest1, txtmult2 and so on.
    for (const auto& linha : linhas)
      for (QWidget* w : linha) {
        if (anterior) QWidget::setTabOrder(anterior, w);
        anterior = w;
      }
  }

  void construirFila(const Campo& c) {
    if (!falta(c)) return;
    switch (c.clase) {
      case Clase::texto:
        if (c.multilina) {
          // A multi-line text gets no caption widget and spans both columns.
          auto* memo = new Memo(corpo_);
          memo->setObjectName(q(c.control));
          memo->setMinimumHeight(90);
          grade_->addWidget(memo, fila_++, 0, 1, 2);
        } else {
          conEtiqueta(edit(c));
        }
        break;
      case Clase::nome: {
        auto* e = edit(c);
        // Name fields are shown but cannot be typed into.
        e->setReadOnly(true);
        conEtiqueta(e);
        break;
      }
      case Clase::marca:
        // A check box carries its own caption, so it takes column 1 only.
        grade_->addWidget(caixa(c), fila_++, 1);
        break;
      case Clase::radio:
        grade_->addWidget(grupo(c), fila_++, 0, 1, 2);
        break;
      case Clase::lista: {
        auto* lista = new QComboBox(corpo_);
        lista->setObjectName(q(c.control));
        for (const auto& e : c.elementos) lista->addItem(q(e));
        // No item shows as chosen until the page sets one.
        lista->setCurrentIndex(-1);
        grade_->addWidget(lista, fila_++, 1);
        break;
      }
      case Clase::cor:
        grade_->addWidget(panelCor(c), fila_++, 1, Qt::AlignLeft);
        break;
      case Clase::imaxe:
      case Clase::son:
        grade_->addLayout(ranura(c), fila_++, 0, 1, 2);
        break;
      case Clase::rotulo:
        // A label that heads a family the form builds goes above its column.
        if (!encabezaFamilia(c) || e_.control(c.encabeza + "1"))
          grade_->addWidget(rotulo(c), fila_++, 0, 1, 2);
        break;
      // Hook, position and viewer fields get no widget.
      case Clase::visor:
      case Clase::posicion:
      case Clase::gancho:
        break;
    }
  }

  // Whether label c heads a numbered family of the description.
  bool encabezaFamilia(const Campo& c) const {
    const auto& campos = e_.descricion().campos();
    // A family is found through its first member, encabeza followed by "1".
    return !c.encabeza.empty() && std::any_of(campos.begin(), campos.end(), [&](const Campo& o) {
      return o.control == c.encabeza + "1";
    });
  }

  const Campo* cabeceiraDe(const std::string& familia) const {
    for (const Campo& c : e_.descricion().campos())
      if (c.clase == Clase::rotulo && c.encabeza == familia && falta(c)) return &c;
    return nullptr;
  }

  QLabel* rotulo(const Campo& c) {
    auto* rotulo = new QLabel(lenda(c.control), corpo_);
    rotulo->setObjectName(q(c.control));
    return rotulo;
  }

  QString lenda(const std::string& control) const { return e_.lenda(control); }

  // Only the edit is placed by the caller: conEtiqueta puts its caption in column 0 beside it, and
  // a block places the edit alone.
  EditEtiquetada* edit(const Campo& c) {
    auto* e = new EditEtiquetada(corpo_);
    e->ponerNaDisposicion();
    e->setObjectName(q(c.control));
    e->ponerEtiqueta(lenda(c.control));
    return e;
  }

  void conEtiqueta(EditEtiquetada* e) {
    grade_->addWidget(e->etiqueta(), fila_, 0);
    grade_->addWidget(e, fila_++, 1);
  }

  QCheckBox* caixa(const Campo& c) {
    auto* caixa = new QCheckBox(lenda(c.control), corpo_);
    caixa->setObjectName(q(c.control));
    return caixa;
  }

  QGroupBox* grupo(const Campo& c) {
    auto* grupo = new QGroupBox(lenda(c.control), corpo_);
    // Only a named group gets an object name; each button is named after its own control.
    if (!c.control.empty()) grupo->setObjectName(q(c.control));
    auto* botons = new QHBoxLayout(grupo);
    // The button group, parented to the box, makes the buttons exclusive, while the horizontal
    // layout only places them.
    auto* exclusivos = new QButtonGroup(grupo);
    for (const auto& [nome, valor] : c.botons) {
      auto* b = new QRadioButton(lenda(nome), grupo);
      b->setObjectName(q(nome));
      exclusivos->addButton(b);
      botons->addWidget(b);
    }
    botons->addStretch(1);
    // As designed, the first button is selected until a page selects another.
    exclusivos->buttons().front()->setChecked(true);
    return grupo;
  }

  PanelCor* panelCor(const Campo& c) {
    auto* panel = new PanelCor(corpo_);
    panel->setObjectName(q(c.control));
    panel->setText(lenda(c.control));
    // The panel starts at the colour EditorTipo::cor gives for the field's default, with white as
    // its second argument.
    panel->setCor(EditorTipo::cor(c.defecto, Qt::white));
    panel->setMinimumWidth(120);
    auto& dialogos = e_.contexto().dialogos;
    // A press opens the colour chooser at the current colour, and an invalid result leaves the
    // panel as it was.
    QObject::connect(panel, &PanelCor::premido, panel, [panel, &dialogos] {
      const QColor escollida = dialogos.escollerCor(panel->cor());
      if (escollida.isValid()) panel->setCor(escollida);
    });
    return panel;
  }

  QHBoxLayout* ranura(const Campo& c) {
    auto* fila = new QHBoxLayout;
    QWidget* vista = nullptr;
    // Image fields show a boxed 96 by 72 picture, and sound fields show a play button created
    // disabled.
    if (c.clase == Clase::imaxe) {
      auto* imaxe = new Imaxe(corpo_);
      imaxe->setFrameShape(QFrame::Box);
      imaxe->setFixedSize(96, 72);
      vista = imaxe;
    } else {
      auto* tocar = new QToolButton(corpo_);
      tocar->setText(QStringLiteral("▶"));
      tocar->setEnabled(false);
      vista = tocar;
    }
    vista->setObjectName(q(c.control));
    fila->addWidget(vista);
    // The read-only file name edit with its caption, and the delete button, are added only when
    // the editor does not hold them already; the delete button also needs a name in the field.
    if (!e_.control(c.nomeControl)) {
      auto* nome = new EditEtiquetada(corpo_);
      nome->ponerNaDisposicion();
      nome->setObjectName(q(c.nomeControl));
      nome->setReadOnly(true);
      nome->ponerEtiqueta(lenda(c.nomeControl));
      fila->addWidget(nome->etiqueta());
      fila->addWidget(nome, 1);
    }
    if (!c.borrar.empty() && !e_.control(c.borrar)) {
      auto* borrar = new QToolButton(corpo_);
      borrar->setObjectName(q(c.borrar));
      borrar->setText(QStringLiteral("✕"));
      fila->addWidget(borrar);
    }
    fila->addStretch(1);
    return fila;
  }

  EditorTipo& e_;
  // Parent of every widget the builder creates.
  QWidget* corpo_;
  QGridLayout* grade_;
  // Next free row of grade_; every row added increments it.
  int fila_ = 0;
};

}  // namespace

// The builder lives only for this call, while the widgets belong to corpo, which joins onde.
// Column 1 stretches so controls take the spare width and captions keep their own size.
void construirFormulario(EditorTipo& editor, QBoxLayout* onde) {
  auto* corpo = new QWidget;
  auto* grade = new QGridLayout(corpo);
  grade->setColumnStretch(1, 1);
  onde->addWidget(corpo);
  Construtor(editor, corpo, grade).construir();
}
