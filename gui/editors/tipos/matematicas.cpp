// What the editors of the maths pages do beyond their descriptions: the
// clock faces, the operation layouts that select themselves when an edit is
// entered, the pictures of the random divisions, the squares with their
// palette, the fraction layout and the formula grid.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QVBoxLayout>

#include "editors/editor_tipo.h"
#include "editors/fabrica_editores.h"
#include "editors/imaxe.h"
#include "editors/tipos/controis.h"
#include "editors/tipos/esferas.h"
#include "editors/tipos/grade.h"
#include "editors/tipos/grades.h"
#include "editors/tipos/mostras.h"
#include "platform/edit_etiquetada.h"
#include "platform/memo.h"
#include "platform/panel_cor.h"

namespace ed = tovaru::editores;

namespace {

QString q(const std::string& s) {
  return QString::fromStdString(s);
}

// Joins a prefix and a number: n("chhora", 3) gives "chhora3".
QString n(const char* prefixo, int numero) {
  return prefixo + QString::number(numero);
}

QLabel* rotulo(QWidget* pai, const char* nome, const QString& texto = {}) {
  auto* l = new QLabel(texto, pai);
  l->setObjectName(nome);
  return l;
}

// Each button is added to the group, so the buttons in one group are mutually exclusive.
QRadioButton* radio(QWidget* pai, QButtonGroup* grupo, const QString& nome, const QString& texto = {}) {
  auto* b = new QRadioButton(texto, pai);
  b->setObjectName(nome);
  grupo->addButton(b);
  return b;
}

// The button a radio group shows until a page selects another.
void deseno(EditorTipo& e, const char* boton) {
  e.control<QRadioButton>(boton)->setChecked(true);
}

// Builds a memo, two hour edits with their labels, the six clock faces with their radio buttons,
// and a random check box, all in one grid.
void construirReloxo(EditorTipo&, QVBoxLayout* disposicion) {
  auto* corpo = new QWidget;
  auto* l = new QGridLayout(corpo);
  l->addWidget(rotulo(corpo, "Label26"), 0, 0, 1, 2);
  auto* texto = new Memo(corpo);
  texto->setObjectName("Memo3");
  texto->setMaximumHeight(90);
  l->addWidget(texto, 1, 0, 1, 2);
  // This counter gives the grid rows in order: the hour edits take rows 2 and 3, the faces row 4
  // and the check box row 5.
  int fila = 2;
  for (const char* nome : {"txthora1", "txthora2"}) {
    auto* hora = editNomeado(corpo, nome);
    l->addWidget(hora->etiqueta(), fila, 0);
    l->addWidget(hora, fila++, 1);
  }
  // One face above each button; the fifth button stands for face 6 and the
  // sixth for face 5.
  auto* faces = new QGroupBox(corpo);
  faces->setObjectName("GroupBox66");
  auto* lf = new QGridLayout(faces);
  auto* exclusivos = new QButtonGroup(faces);
  const int kFaces[] = {1, 2, 3, 4, 6, 5};
  for (int i = 0; i < 6; ++i) {
    auto* imaxe = new QLabel(faces);
    // The faces are drawn 72 px in size. Because of kFaces, chhora5 sits under face 6 and chhora6
    // under face 5.
    imaxe->setPixmap(esferaReloxo(kFaces[i], 72));
    lf->addWidget(imaxe, 0, i, Qt::AlignCenter);
    lf->addWidget(radio(faces, exclusivos, n("chhora", i + 1)), 1, i, Qt::AlignCenter);
  }
  // The first button, chhora1, is the default choice.
  exclusivos->buttons().front()->setChecked(true);
  l->addWidget(faces, fila++, 0, 1, 2);
  auto* aleatorio = new QCheckBox(corpo);
  aleatorio->setObjectName("chkhalea");
  l->addWidget(aleatorio, fila++, 1);
  l->setColumnStretch(1, 1);
  disposicion->addWidget(corpo);
}

// Entering an edit runs accion, as the operand edits select their operation.
class AoEntrar : public QObject {
 public:
  // Each filter is parented to its row's radio button, so Qt deletes it with that button.
  AoEntrar(QObject* pai, std::function<void()> accion) : QObject(pai), accion_(std::move(accion)) {}
  bool eventFilter(QObject*, QEvent* evento) override {
    // Every focus-in runs the action, whether by click or by tab. Returning false lets the edit
    // still take focus.
    if (evento->type() == QEvent::FocusIn) accion_();
    return false;
  }

 private:
  std::function<void()> accion_;
};

// Holds one row of the layout: the radio button's name, the sign that labels it and appears
// between operands, and the operand edits' names.
struct LinaOperacion {
  const char* boton;
  const char* signo;
  std::vector<const char*> operandos;
};

// Addition has four operands and the other rows have two. Operand i goes to column 2i + 1 and its
// sign to column 2i, so the addition row reaches column 7.
const std::vector<LinaOperacion> kOperacions = {
    {"chopera1", "+", {"txtsuma1", "txtsuma2", "txtsuma3", "txtsuma4"}},
    {"chopera2", "−", {"txtresta1", "txtresta2"}},
    {"chopera3", "×", {"txtmulti1", "txtmulti2"}},
    {"chopera4", "÷", {"txtdivi1", "txtdivi2"}},
    {"chopera5", ")", {"txtdivd1", "txtdivd2"}},
};

void construirOpera(EditorTipo&, QVBoxLayout* disposicion) {
  auto* corpo = new QWidget;
  auto* l = new QGridLayout(corpo);
  auto* exclusivos = new QButtonGroup(corpo);
  for (size_t f = 0; f < kOperacions.size(); ++f) {
    const LinaOperacion& o = kOperacions[f];
    const int fila = static_cast<int>(f);
    l->addWidget(radio(corpo, exclusivos, o.boton, QString::fromUtf8(o.signo)), fila, 0);
    for (size_t i = 0; i < o.operandos.size(); ++i) {
      auto* operando = editNomeado(corpo, o.operandos[i]);
      operando->setMaximumWidth(110);
      if (i > 0) l->addWidget(new QLabel(QString::fromUtf8(o.signo), corpo), fila, 2 * static_cast<int>(i), Qt::AlignCenter);
      l->addWidget(operando, fila, 2 * static_cast<int>(i) + 1);
    }
  }
  exclusivos->buttons().front()->setChecked(true);
  // Column 8 is the first column past the widest row, so the stretch there keeps the rows packed
  // to the left.
  l->setColumnStretch(8, 1);
  disposicion->addWidget(corpo);
}

// Gives every operand edit a filter that checks its row's button, then checks chnumero2.
void conectarOpera(EditorTipo& e) {
  for (const LinaOperacion& o : kOperacions) {
    auto* boton = e.control<QRadioButton>(o.boton);
    for (const char* operando : o.operandos)
      e.control<QWidget>(operando)->installEventFilter(
          new AoEntrar(boton, [boton] { boton->setChecked(true); }));
  }
  deseno(e, "chnumero2");
}

// Two buttons read "División" and two "División exacta": one of each pair
// asks for a division on one line ("/"), the other for the division's
// second layout ("d"), set out in a box. A picture beside each tells them
// apart, and selects its button too.
struct Division {
  // The number in the name of the chalea button that this picture sits beside.
  int boton;
  // Makes the picture's dividend 8 rather than 7, with 2 as the divisor in both cases.
  bool exacta;
  // Chooses the boxed layout rather than the one-line sum.
  bool enCaixa;
};
// Only buttons 6, 9, 10 and 11 get a picture; the other buttons show none.
constexpr Division kDivisions[] = {
    {6, false, false}, {9, true, false}, {10, false, true}, {11, true, true}};

void construirOperaAlea(EditorTipo&, QVBoxLayout* disposicion) {
  auto* corpo = new QWidget;
  auto* l = new QVBoxLayout(corpo);
  auto* cifras = new QHBoxLayout;
  cifras->addWidget(rotulo(corpo, "Label52"));
  cifras->addWidget(rotulo(corpo, "Label62", QStringLiteral(" 1 ")));
  cifras->addWidget(editNomeado(corpo, "txalea1"));
  cifras->addWidget(rotulo(corpo, "Label63", QStringLiteral(" 2 ")));
  cifras->addWidget(editNomeado(corpo, "txalea2"));
  cifras->addStretch(1);
  l->addLayout(cifras);
  auto* operacions = new QGroupBox(corpo);
  operacions->setObjectName("GroupBox98");
  auto* lo = new QGridLayout(operacions);
  auto* exclusivos = new QButtonGroup(operacions);
  int i = 0;
  // i runs from 0 to 8 and places the buttons three to a row. For example, chalea7 has i = 4,
  // giving row 1, column 1.
  for (int numero : {3, 4, 5, 6, 7, 8, 9, 10, 11}) {
    auto* celda = new QHBoxLayout;
    auto* boton = radio(operacions, exclusivos, n("chalea", numero));
    celda->addWidget(boton);
    for (const Division& d : kDivisions) {
      if (d.boton != numero) continue;
      auto* mostra = imaxeNomeada(operacions, n("mostraalea", numero), 56, 28);
      mostra->setPicture(mostraDivision(d.exacta, d.enCaixa, 56, 28));
      // A click on the picture checks the button beside it.
      QObject::connect(mostra, &Imaxe::premido, boton, [boton] { boton->setChecked(true); });
      celda->addWidget(mostra);
    }
    celda->addStretch(1);
    lo->addLayout(celda, i / 3, i % 3);
    ++i;
  }
  // The first button, chalea3, is checked when the page is built.
  exclusivos->buttons().front()->setChecked(true);
  l->addWidget(operacions);
  disposicion->addWidget(corpo);
}

// The colour being painted (0..7: digit 1..8), kept between pages.
constexpr char kCorCadros[] = "corcadros";

void construirCadros(EditorTipo&, QVBoxLayout* disposicion) {
  auto* corpo = new QWidget;
  auto* l = new QVBoxLayout(corpo);
  auto* cadros = new Grade(ed::kCadrosAncho, ed::kCadrosAlto, 40, corpo);
  cadros->setObjectName("pncadros");
  cadros->setProperty(kCorCadros, 0);
  // Each cell is filled with the colour corCadro gives for its text, with white as the fallback
  // passed to cor.
  cadros->pintar = [cadros](QPainter& p, const QRect& r, int c, int f) {
    p.fillRect(r, EditorTipo::cor(ed::corCadro(cadros->texto(c, f).toStdString()), Qt::white));
  };
  l->addWidget(cadros);
  // The palette: panel n paints digit n + 1; the pointer stands under the
  // panel in use.
  auto* paleta = new QWidget(corpo);
  // A 48 px margin plus eight 40 px steps makes 368 px. Each panel is 36 px wide, leaving a 4 px
  // gap.
  paleta->setFixedSize(48 + 40 * 8, 48);
  for (int numero = 0; numero < 8; ++numero) {
    auto* panel = new PanelCor(paleta);
    panel->setObjectName(n("corpanel", numero));
    panel->setText(numero < 6 ? QString::number(numero + 1) : " " + QString::number(numero + 1));
    panel->setAlignment(Qt::AlignCenter);
    // The panel uses the same corCadro lookup as the grid, so each panel shows the colour its
    // digit paints.
    panel->setCor(EditorTipo::cor(ed::corCadro(std::to_string(numero + 1)), Qt::white));
    panel->setGeometry(48 + 40 * numero, 0, 36, 30);
  }
  auto* marca = new QLabel(QStringLiteral("▲"), paleta);
  marca->setObjectName("marcapnc");
  marca->setAlignment(Qt::AlignCenter);
  // The pointer starts under panel 0, at x 48.
  marca->setGeometry(48, 30, 36, 16);
  l->addWidget(paleta);
  disposicion->addWidget(corpo);
}

void conectarCadros(EditorTipo& e) {
  auto* cadros = e.control<Grade>("pncadros");
  auto* marca = e.control<QLabel>("marcapnc");
  for (int numero = 0; numero < 8; ++numero)
    QObject::connect(e.control<PanelCor>(n("corpanel", numero).toStdString()), &PanelCor::premido,
                     cadros, [cadros, marca, numero] {
                       cadros->setProperty(kCorCadros, numero);
                       // The pointer moves to the chosen panel's x. Panel 3, for example, sits at
                       // 48 + 120 = 168.
                       marca->move(40 * numero + 48, marca->y());
                     });
  QObject::connect(cadros, &Grade::premida, cadros, [&e, cadros](int c, int r) {
    // Any hand edit of the grid clears chcadroalea.
    e.control<QCheckBox>("chcadroalea")->setChecked(false);
    const QString digito = QString::number(cadros->property(kCorCadros).toInt() + 1);
    // A click toggles the cell. An empty cell takes the current digit (for example, property 2
    // gives "3"), and a filled cell is emptied whatever its digit.
    cadros->ponerTexto(c, r, cadros->texto(c, r).isEmpty() ? digito : QString());
  });
  e.despoisCargar([&e, cadros] {
    for (int r = 1; r <= ed::kCadrosAlto; ++r) {
      // caracteres splits the stored row string into one string per cell. It must return at least
      // kCadrosAncho entries, since fila is indexed up to kCadrosAncho - 1.
      const auto fila = ed::caracteres(e.estado()["pncadros" + std::to_string(r)]);
      for (int c = 1; c <= ed::kCadrosAncho; ++c) {
        const std::string& cadro = fila[static_cast<size_t>(c - 1)];
        // A stored "0" is an empty cell, so it shows no text.
        cadros->ponerTexto(c, r, cadro == "0" ? QString() : q(cadro));
      }
    }
  });
  e.antesGardar([&e, cadros] {
    for (int r = 1; r <= ed::kCadrosAlto; ++r) {
      std::string fila;
      for (int c = 1; c <= ed::kCadrosAncho; ++c) {
        const QString cadro = cadros->texto(c, r);
        // An empty cell is written as "0". For example, empty, 3, empty saves as "030", the form
        // the load hook reads back.
        fila += cadro.isEmpty() ? "0" : cadro.toStdString();
      }
      e.estado()["pncadros" + std::to_string(r)] = fila;
    }
  });
}

// Two fractions, the operation between them and the result, laid out as
// fractions are written.
void construirFraccion(EditorTipo&, QVBoxLayout* disposicion) {
  auto* grupo = new QGroupBox;
  grupo->setObjectName("grFracciones");
  auto* l = new QGridLayout(grupo);
  // Numerator in row 0, a line in row 1 and denominator in row 2, all in the given column.
  auto fraccion = [grupo, l](const char* numerador, const char* denominador, int columna) {
    for (int fila : {0, 2}) {
      auto* e = editNomeado(grupo, fila == 0 ? numerador : denominador);
      e->setMaximumWidth(60);
      l->addWidget(e, fila, columna);
    }
    auto* raia = new QFrame(grupo);
    raia->setFrameShape(QFrame::HLine);
    l->addWidget(raia, 1, columna);
  };
  fraccion("editfrac1", "editfrac2", 0);
  auto* operacion = new QComboBox(grupo);
  operacion->setObjectName("modofrac1");
  for (const char* o : {"+", "-", "x", "/", "=", "r", "p"}) operacion->addItem(o);
  // No operation is selected until a page sets one.
  operacion->setCurrentIndex(-1);
  l->addWidget(operacion, 1, 1);
  fraccion("editfrac3", "editfrac4", 2);
  l->addWidget(new QLabel(QStringLiteral("="), grupo), 1, 3);
  fraccion("editfrac5", "editfrac6", 4);
  l->setColumnStretch(5, 1);
  disposicion->addWidget(grupo);
}

void construirFormula(EditorTipo&, QVBoxLayout* disposicion) {
  auto* corpo = new QWidget;
  auto* l = new QHBoxLayout(corpo);
  auto* numeros = new QVBoxLayout;
  // Zero spacing and a fixed 36 px height keep each row number level with the grid's 36 px rows.
  numeros->setSpacing(0);
  for (int r = 1; r <= ed::kFormulaAlto; ++r) {
    auto* numero = new QLabel(QString::number(r), corpo);
    numero->setFixedHeight(36);
    numeros->addWidget(numero);
  }
  numeros->addStretch(1);
  l->addLayout(numeros);
  auto* grade = new Grade(ed::kFormulaAncho, ed::kFormulaAlto, 36, corpo);
  grade->setObjectName("datosformula");
  l->addWidget(grade, 0, Qt::AlignTop);
  l->addStretch(1);
  disposicion->addWidget(corpo);
}

// Painting, loading, typing and double-clicks all go through ed functions that work on e.fila().
// The grid keeps only the text it shows.
void conectarFormula(EditorTipo& e) {
  auto* grade = e.control<Grade>("datosformula");
  grade->pintar = [&e, grade](QPainter& p, const QRect& r, int c, int f) {
    // A cell shows pale yellow where ocoFormula is true for it, and white elsewhere.
    p.fillRect(r, ed::ocoFormula(e.fila(), c, f) ? QColor(0xFF, 0xFF, 0x80) : QColor(Qt::white));
    p.setPen(Qt::black);
    p.drawText(r.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, grade->texto(c, f));
  };
  e.despoisCargar([&e, grade] {
    for (int r = 1; r <= ed::kFormulaAlto; ++r)
      for (int c = 1; c <= ed::kFormulaAncho; ++c)
        grade->ponerTexto(c, r, q(ed::celaFormula(e.fila(), c, r)));
  });
  QObject::connect(grade, &Grade::tecla, grade, [&e, grade](int c, int r, const QString& tecla) {
    // teclaFormula receives the row, the cell, its current text and the key, and returns the
    // cell's new text.
    grade->ponerTexto(c, r, q(ed::teclaFormula(e.fila(), c, r, grade->texto(c, r).toStdString(),
                                               tecla.toStdString())));
  });
  QObject::connect(grade, &Grade::dobreClic, grade, [&e, grade](int c, int r) {
    ed::alternarFormula(e.fila(), c, r);
    // After alternarFormula changes the row, only that cell is repainted, so its new background
    // shows.
    grade->update(grade->cela(c, r));
  });
}

}  // namespace

void comportamentoMatematicas(Comportamentos& c) {
  c[tovaru::Tipo::reloxo] = {construirReloxo, {}};
  c[tovaru::Tipo::opera] = {construirOpera, conectarOpera};
  // The opera_alea connector only sets chalea1 checked.
  c[tovaru::Tipo::opera_alea] = {construirOperaAlea, [](EditorTipo& e) { deseno(e, "chalea1"); }};
  c[tovaru::Tipo::cadros] = {construirCadros, conectarCadros};
  c[tovaru::Tipo::fraccion] = {construirFraccion, {}};
  c[tovaru::Tipo::formula] = {construirFormula, conectarFormula};
}
