// The page-type editors through the real window: what a teacher types stays
// with its page across page changes, saving and reopening; captions reach
// every control of the built editors, and what a book file would leave out
// is named by the captions the editors show.
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QtTest>

#include "book/catalogo.h"
#include "editors/descricions.h"
#include "editors/imaxe.h"
#include "editors/lendas_campos.h"
#include "bookfile/perdas.h"
#include "languages/idiomas.h"
#include "languages/mensaxes.h"
#include "platform/edit_etiquetada.h"
#include "platform/memo.h"
#include "platform/panel_cor.h"
#include "platform/pestanas.h"
#include "shell/textos_xanela.h"
#include "xanela_proba.h"

Q_DECLARE_METATYPE(tovaru::Tipo)

namespace {

using tovaru::Tipo;

// What the teacher does to a control: types a text (edits and memos) or
// clicks it (check and radio buttons).
struct Accion {
  const char* control;
  const char* texto;  // nullptr: a click
};

struct Editor {
  Tipo tipo;
  std::vector<Accion> accions;
  std::vector<std::pair<int, const char*>> columnas;  // what the page then holds
  const char* texto1;                                 // page text 1, or nullptr
};

const std::vector<Editor>& editores() {
  static const std::vector<Editor> taboa = {
      {Tipo::multiple,
       {{"memult", "Cal e o planeta?"}, {"txtmult1", "Venus"}, {"txtmulta1", "Ben"},
        {"chktest1", nullptr}},
       {{2, "Venus"}, {6, "Ben"}, {19, "1"}},
       "Cal e o planeta?"},
      {Tipo::pregunta,
       {{"txtpreg1", "Capital?"}, {"txtresp1", "Lugo"}, {"pregch", nullptr}},
       {{1, "Capital?"}, {5, "Lugo"}, {26, "1"}},
       nullptr},
      {Tipo::rellena,
       {{"completa1", "lobo"}, {"completan1", "O"}, {"completap1", "ouvea"}, {"modorel3", nullptr}},
       {{1, "lobo"}, {7, "O"}, {19, "ouvea"}, {26, "3"}},
       nullptr},
      {Tipo::segreda,
       {{"segpal", "MAR"}, {"segtext", "Auga salgada"}, {"chsegreda2", nullptr},
        {"tecladosegreda", "MARXE"}},
       {{2, "MAR"}, {8, "1"}, {26, "0"}, {6, "MARXE"}},
       "Auga salgada"},
      {Tipo::escoller,
       {{"txtescolle4", "Pera"}, {"chescolle4", nullptr}},
       {{10, "Pera"}, {4, "1"}, {1, "0"}, {18, "83FE8C"}},
       nullptr},
      {Tipo::ordea_tx,
       {{"txpalabra", "un dous tres"}, {"chordea1", nullptr}, {"chordea2", nullptr}},
       {{1, "un dous tres"}, {26, "2"}, {8, "0"}},
       nullptr},
      {Tipo::piramide,
       {{"textopir", "Piramide"}, {"txpira1", "base"}},
       {{1, "base"}},
       "Piramide"},
      {Tipo::relaciona,
       {{"relacionatx1", "Lugo"}, {"relaciona2tx1", "Porto"}, {"relaciona3tx1", "B"}},
       {{1, "Lugo"}, {7, "Porto"}, {19, "B"}},
       nullptr},
      {Tipo::externa,
       {{"dimxexterna", "640"}, {"txexterna", "Actividade"}},
       {{17, "640"}, {18, "Actividade"}},
       nullptr},
      {Tipo::textos, {{"txdicta", "Un ditado"}, {"moddicta2", nullptr}}, {{26, "1"}}, "Un ditado"},
      {Tipo::plantilla,
       {{"resplan", "Resposta"},
        {"botonplantillatx", "Seguinte"},
        {"botonplantillair", "5"},
        {"opplan3", nullptr}},
       {{2, "Resposta"}, {20, "Seguinte"}, {3, "5"}, {8, "2"}},
       nullptr},
      {Tipo::esquema, {{"textoesq", "Raiz"}, {"rbesq2", nullptr}}, {{8, "1"}}, "Raiz"},
      {Tipo::liga,
       {{"txtliga1", "Ir"}, {"txtenla1", "Portada"}, {"rtliga", "Benvida"}},
       {{2, "Ir"}, {5, "Portada"}},
       "Benvida"},
      {Tipo::menu, {{"txtmenu1", "Inicio"}}, {{7, "Inicio"}}, nullptr},
      {Tipo::ligas2, {{"Edit4", "Portada"}, {"Edit2", "Capa"}}, {{20, "Portada"}, {3, "Capa"}}, nullptr},
      // The galleries and pairs keep an item's texts only with its picture.
      {Tipo::Galeriaimax, {{"chvercimaxe", nullptr}}, {{29, "0"}}, nullptr},
      {Tipo::caras, {{"caratempo", "30"}}, {{28, "30"}}, nullptr},
      {Tipo::galeriasons, {{"chvercsons", nullptr}}, {{29, "0"}}, nullptr},
      {Tipo::parellas2, {{"tempopar2", "45"}}, {{28, "45"}}, nullptr},
      {Tipo::cadros2,
       {{"cadros2txnumero", "12"}, {"chcadros2alea", nullptr}},
       {{18, "12"}, {26, "1"}},
       nullptr},
  };
  return taboa;
}

void facer(XanelaProba& x, const Accion& a) {
  QWidget* control = x.control<QWidget>(a.control);
  if (!a.texto) {
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(4, control->height() / 2));
    return;
  }
  control->setFocus();
  QTest::keyClicks(control, QString::fromUtf8(a.texto));
}

// The text control shows in place onde, on the tab pestana.
QString mostrada(QWidget* pestana, const std::string& control, tovaru::Onde onde) {
  auto* w = pestana->findChild<QWidget*>(QString::fromStdString(control));
  if (!w) return {};
  if (onde == tovaru::Onde::axuda) return w->toolTip().trimmed();
  if (onde == tovaru::Onde::etiqueta) {
    auto* e = qobject_cast<EditEtiquetada*>(w);
    return e ? e->etiqueta()->text().trimmed() : QString();
  }
  if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title().trimmed();
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text().trimmed();
  return w->property("text").toString().trimmed();
}

// Whether a label names anything: a number, an arrow or an item's lone
// letter does not.
bool nomea(const QString& texto) {
  return std::count_if(texto.begin(), texto.end(), [](QChar c) { return c.isLetter(); }) > 1;
}

// The caption w shows as its own: the label of an edit, the title of a box,
// the text of a button or panel.
QString propio(QWidget* w) {
  if (auto* e = qobject_cast<EditEtiquetada*>(w))
    return e->etiqueta()->isVisible() ? e->etiqueta()->text().trimmed() : QString();
  if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title().trimmed();
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text().trimmed();
  if (auto* l = qobject_cast<QLabel*>(w)) return l->text().trimmed();
  return {};
}

// The innermost box w lies in, or null.
QGroupBox* caixaDe(QWidget* w) {
  for (QWidget* pai = w->parentWidget(); pai; pai = pai->parentWidget())
    if (auto* g = qobject_cast<QGroupBox*>(pai)) return g;
  return nullptr;
}

// The labels the tab shows about a control w, in the box it lies in: beside
// it, heading its column, heading the part of the box it stands in. A label
// of an item's number or letter names nothing, nor does a colour panel; the
// tab's title heads no column.
class Arredor {
 public:
  Arredor(QWidget* pestana, QWidget* w) : pestana_(pestana), r_(lugar(w)) {
    auto* etiquetada = qobject_cast<EditEtiquetada*>(w);
    QWidget* propia = etiquetada ? etiquetada->etiqueta() : nullptr;
    for (QWidget* outro : pestana->findChildren<QWidget*>()) {
      auto* l = qobject_cast<QLabel*>(outro);
      if (outro->isVisible() && outro != w && outro != propia && !outro->isAncestorOf(w) &&
          !w->isAncestorOf(outro) && caixaDe(outro) == caixaDe(w) &&
          !outro->objectName().startsWith("titulo") &&
          (l ? !l->text().trimmed().isEmpty()
             : qobject_cast<QAbstractButton*>(outro) || qobject_cast<QLineEdit*>(outro) ||
                   qobject_cast<QAbstractScrollArea*>(outro) || qobject_cast<QComboBox*>(outro) ||
                   qobject_cast<Imaxe*>(outro)))
        vistos_ << outro;
    }
    clase_ = w->metaObject();
  }

  // The label next to it on the left, else the one heading its column (above
  // it and the widgets of its kind under it, starting where they do).
  QLabel* aoLado() const {
    QWidget* esquerda = nullptr;
    for (QWidget* v : vistos_) {
      const QRect o = lugar(v);
      if (o.right() <= r_.left() && o.top() <= r_.center().y() && o.bottom() >= r_.center().y() &&
          (!esquerda || o.right() > lugar(esquerda).right()))
        esquerda = v;
    }
    if (esquerda && rotulo(esquerda)) return rotulo(esquerda);
    for (QRect abaixo = r_;;) {
      QWidget* v = arriba(
          abaixo, [&](const QRect& o) { return o.left() <= r_.right() && o.right() >= r_.left(); });
      if (!v) return nullptr;
      const QRect o = lugar(v);
      if (v->metaObject() != clase_ || o.left() != r_.left() || o.width() != r_.width())
        return std::abs(o.left() - r_.left()) <= 4 ? rotulo(v) : nullptr;
      abaixo = o;
    }
  }

  // The nearest label above it that starts left of it.
  QLabel* caixa() const {
    return rotulo(arriba(r_, [&](const QRect& o) { return o.left() <= r_.left(); }));
  }

 private:
  QRect lugar(const QWidget* v) const { return {v->mapTo(pestana_, QPoint(0, 0)), v->size()}; }

  template <class Filtro>
  QWidget* arriba(const QRect& abaixo, Filtro filtro) const {
    QWidget* mellor = nullptr;
    for (QWidget* v : vistos_) {
      const QRect o = lugar(v);
      if (o.bottom() <= abaixo.top() && filtro(o) &&
          (!mellor || o.bottom() > lugar(mellor).bottom()))
        mellor = v;
    }
    return mellor;
  }

  static QLabel* rotulo(QWidget* v) {
    auto* l = qobject_cast<QLabel*>(v);
    return l && !qobject_cast<PanelCor*>(l) && nomea(l->text()) ? l : nullptr;
  }

  QWidget* pestana_;
  QRect r_;
  QList<QWidget*> vistos_;
  const QMetaObject* clase_;
};

// What the area shows about w when the teacher sees it: the words that name
// it, nearest first (the label beside it or heading its column, the titles
// of the boxes it lies in, innermost first), and a label over the part of
// its box, which may name it too.
struct Arredores {
  QStringList nomean;
  QString encima;
};

Arredores arredorDe(QWidget* area, QWidget* w) {
  Arredores vistos;
  if (!w->isVisible()) return vistos;
  const Arredor arredor(area, w);
  if (QLabel* l = arredor.aoLado()) vistos.nomean << l->text().trimmed();
  for (QGroupBox* g = caixaDe(w); g && area->isAncestorOf(g); g = caixaDe(g))
    if (nomea(g->title())) vistos.nomean << g->title().trimmed();
  if (QLabel* l = arredor.caixa()) vistos.encima = l->text().trimmed();
  return vistos;
}

// A run of words said twice over ("de la página de la página").
bool dobrada(const QString& lina) {
  QStringList palabras;
  for (const QString& p : lina.toLower().split(' ', Qt::SkipEmptyParts)) {
    QString palabra = p;
    palabra.remove(QRegularExpression("^[^\\w/]+|[^\\w/]+$"));
    if (!palabra.isEmpty()) palabras << palabra;
  }
  for (qsizetype k = 1; 2 * k <= palabras.size(); ++k)
    for (qsizetype i = 0; i + 2 * k <= palabras.size(); ++i)
      if (palabras.mid(i, k) == palabras.mid(i + k, k)) return true;
  return false;
}

// What is wrong with naming the loss of what a control shows by nomeada, a
// caption of the language idioma (empty: by its kind): the window shows it
// by propio, its own caption; or else by the words it shows about it, or
// the label over that part of its box; or else by none, and then the loss
// takes the caption mostrada that its lenda's control shows, if any.
QString malNomeada(int idioma, const QString& nomeada, const QString& propio,
                   const Arredores& arredor, const QString& mostrada) {
  QString erro;
  if (tenLetra(propio)) {
    if (nomeada != propio) erro = QString("\"%1\" for its own caption \"%2\"").arg(nomeada, propio);
  } else if (!arredor.nomean.isEmpty()) {
    if (!arredor.nomean.contains(nomeada) && (nomeada.isEmpty() || nomeada != arredor.encima))
      erro = QString("\"%1\" where the window shows \"%2\"")
                 .arg(nomeada, arredor.nomean.join("\", \""));
  } else if (nomeada != mostrada && nomeada != arredor.encima) {
    erro = QString("\"%1\" for \"%2\"").arg(nomeada, mostrada);
  }
  if (!erro.isEmpty() || nomeada.isEmpty()) return erro;
  for (const std::string& lina :
       {tovaru::mensaxe(idioma, tovaru::Mensaxe::perdaCampo, {"1", nomeada.toStdString()}),
        tovaru::mensaxe(idioma, tovaru::Mensaxe::perdaElemento, {"1", "2", nomeada.toStdString()})})
    if (dobrada(QString::fromStdString(lina)))
      return QString("\"%1\" says a word twice").arg(QString::fromStdString(lina));
  return {};
}

// The controls that show what c holds: a radio group's buttons, a slot's
// file name, else the control itself, as the tab has them.
QList<QWidget*> controisDe(QWidget* pestana, const tovaru::editores::Campo& c) {
  using tovaru::editores::Clase;
  const auto buscar = [pestana](const std::string& nome) {
    return nome.empty() ? nullptr : pestana->findChild<QWidget*>(QString::fromStdString(nome));
  };
  QList<QWidget*> controis;
  if (c.clase == Clase::radio) {
    for (const auto& [boton, valor] : c.botons)
      if (QWidget* b = buscar(boton)) controis << b;
  } else if (QWidget* w = buscar(c.clase == Clase::imaxe || c.clase == Clase::son ? c.nomeControl
                                                                                    : c.control)) {
    controis << w;
  }
  if ((c.clase == Clase::imaxe || c.clase == Clase::son) &&
      (controis.isEmpty() || !controis.front()->isVisible()))
    if (QWidget* w = buscar(c.control)) controis = {w};
  return controis;
}

// The caption a radio group shows: its box's, else its buttons' together.
QString propioRadio(QWidget* pestana, const tovaru::editores::Campo& c,
                    const QList<QWidget*>& botons) {
  if (!c.control.empty())
    if (auto* g = pestana->findChild<QGroupBox*>(QString::fromStdString(c.control)))
      return g->title().trimmed();
  QStringList textos;
  for (QWidget* b : botons)
    if (b->isVisible() && tenLetra(propio(b))) textos << propio(b);
  return textos.size() == botons.size() ? textos.join(" / ") : QString();
}

void comprobarPaxina(XanelaProba& x, int paxina, const Editor& e) {
  const auto& fila = x->libro().paxinas[static_cast<size_t>(paxina)];
  for (const auto& [c, valor] : e.columnas)
    QCOMPARE(QString::fromStdString(fila[static_cast<size_t>(c)]), QString::fromUtf8(valor));
  if (e.texto1)
    QCOMPARE(QString::fromStdString(x->libro().textospax[static_cast<size_t>(paxina)][1]),
             QString::fromUtf8(e.texto1));
}

}  // namespace

class EditoresTest : public QObject {
  Q_OBJECT

 private slots:
  void captionsReachEveryControlOfTheBuiltEditors() {
    XanelaProba x;
    QStringList sen;
    for (const DestinoTexto& d : destinosSenControl(x.xanela.get(), *x->tipaxinas())) {
      int tipo = 0;
      for (const auto& t : tovaru::catalogo())
        if (d.pestana == QString::fromUtf8(t.nome.data(), t.nome.size())) tipo = t.tipo;
      if (tipo == 0 || tovaru::editores::descricion(tipo))
        sen << (d.pestana.isEmpty() ? "window" : d.pestana) + ": " + d.control;
    }
    QVERIFY2(sen.isEmpty(), qPrintable(sen.join(", ")));
  }

  // Every control of every editor and every field the window shows beside
  // them, in a language whose captions come from the caption table and in
  // one whose do not all: what the check of a book file names a loss by is
  // the control's own caption; for one without, the label beside it or
  // heading its column, or the title of the box it lies in; one the window
  // shows by no word is named by its kind. No line of a loss says a word
  // twice.
  void everyLossIsNamedByTheCaptionItsEditorShows_data() {
    QTest::addColumn<QByteArray>("codigo");
    for (const char* codigo : {"ESP", "GAL", "DEU", "ENG"}) QTest::newRow(codigo) << QByteArray(codigo);
  }

  void everyLossIsNamedByTheCaptionItsEditorShows() {
    QFETCH(QByteArray, codigo);
    XanelaProba x(codigo);
    const int idioma = x->idiomas().indiceidioma();
    const auto texto = [idioma](const std::optional<tovaru::Lenda>& lenda) {
      return lenda ? QString::fromStdString(tovaru::textolenda(*lenda, idioma)) : QString();
    };
    QStringList mal;
    // The controls that show a field, on area, against the caption its
    // loss is named by.
    const auto comprobar = [&](const QString& onde, QWidget* area, const QList<QWidget*>& controis,
                               const QString& propio, const std::optional<tovaru::Lenda>& lenda) {
      Arredores arredor;
      for (QWidget* w : controis) {
        const Arredores visto = arredorDe(area, w);
        for (const QString& n : visto.nomean)
          if (!arredor.nomean.contains(n)) arredor.nomean << n;
        if (arredor.encima.isEmpty()) arredor.encima = visto.encima;
      }
      const QString erro = malNomeada(idioma, texto(lenda), propio, arredor,
                                      lenda ? mostrada(area, lenda->control, lenda->onde) : "");
      if (!erro.isEmpty()) mal << onde + ": " + erro;
    };
    x.novoLibroConPaxina(0);
    x.control<QToolButton>("btproppax")->click();
    // The fields of every page, on the panels around the editors.
    const std::pair<int, const char*> comuns[] = {
        {tovaru::col::cabeceira, "txtcabe"}, {tovaru::col::pe, "txtpe"},
        {tovaru::col::mais, "proppaxltxt"},  {tovaru::col::maisir, "proppaxld"},
        {tovaru::col::crt, "benpax"},        {tovaru::col::icrt, "malpax"},
        {tovaru::col::son, "txtson"},        {tovaru::col::sonauto, "autoson"},
        {tovaru::col::nonpasar, "chpasa"},   {tovaru::col::atras, "chpasam"}};
    for (const auto& [columna, control] : comuns) {
      QWidget* w = x.control(control);
      comprobar(control, x.xanela.get(), {w}, propio(w), tovaru::lendacomun(columna));
    }
    for (const tovaru::editores::Descricion* d : tovaru::editores::descricions()) {
      const int tipo = tovaru::numero(d->tipo());
      x->iniciatipo(tipo - 1);
      QWidget* pestana = x.editor(tipo);
      for (const tovaru::editores::Campo& c : d->campos()) {
        using tovaru::editores::Clase;
        if (c.clase == Clase::rotulo || c.clase == Clase::gancho || c.oculto) continue;
        const QList<QWidget*> controis = controisDe(pestana, c);
        if (controis.isEmpty()) continue;
        comprobar(QString("%1 %2").arg(tipo).arg(controis.front()->objectName()), pestana, controis,
                  c.clase == Clase::radio ? propioRadio(pestana, c, controis)
                                          : propio(controis.front()),
                  tovaru::editores::lendacampo(*d, c));
      }
      // The columns the tab's handlers write, shown by their file names.
      for (int columna : d->columnasDeManexadores()) {
        const std::string* nome = d->nomeManexador(columna);
        if (QWidget* w = nome ? pestana->findChild<QWidget*>(QString::fromStdString(*nome)) : nullptr)
          comprobar(QString("%1 %2").arg(tipo).arg(w->objectName()), pestana, {w}, propio(w),
                    tovaru::editores::lendamanexador(*d, columna));
      }
    }
    QVERIFY2(mal.isEmpty(), qPrintable(mal.join("\n")));
  }

  void whatIsTypedStaysWithItsPageThroughSaveAndReopen_data() {
    QTest::addColumn<int>("indice");
    for (size_t i = 0; i < editores().size(); ++i)
      QTest::newRow(tovaru::tipopaxina(numero(editores()[i].tipo))->nome.data())
          << static_cast<int>(i);
  }

  void whatIsTypedStaysWithItsPageThroughSaveAndReopen() {
    QFETCH(int, indice);
    const Editor& e = editores()[static_cast<size_t>(indice)];
    const int tipo = numero(e.tipo);
    XanelaProba x;
    x.novoLibroConPaxina(tipo - 1);
    for (const Accion& a : e.accions) facer(x, a);
    // A second page of the same type: the controls then show that page.
    x->SpeedButton11Click();
    x->iniciatipo(tipo - 1);
    QCOMPARE(x->libro().paxactual, 2);
    comprobarPaxina(x, 1, e);
    x->SpeedButton9Click();
    QCOMPARE(x->libro().paxactual, 1);
    comprobarPaxina(x, 1, e);

    const QString nome = x.cartafol.filePath("libro.qobe");
    x.dialogos->arquivos = {nome};
    x->bgardars();
    const QByteArray gardado = ler(nome);
    for (const Accion& a : e.accions)
      if (a.texto) QVERIFY2(gardado.contains(a.texto), a.texto);

    XanelaProba outra;
    QVERIFY(outra->cargar(nome));
    outra->saltaapaxina(2);
    outra->saltaapaxina(1);
    QCOMPARE(outra->tipaxinas()->seleccionada(), tipo + 6);
    comprobarPaxina(outra, 1, e);
    for (const Accion& a : e.accions) {
      if (!a.texto) continue;
      QWidget* control = outra.control<QWidget>(a.control);
      const QString mostrado = qobject_cast<Memo*>(control) ? qobject_cast<Memo*>(control)->texto()
                                                             : qobject_cast<QLineEdit*>(control)->text();
      QCOMPARE(mostrado, QString::fromUtf8(a.texto));
    }
  }

  void openingAndLeavingAPageKeepsItsTextsByteForByte() {
    XanelaProba x;
    x.novoLibroConPaxina(numero(Tipo::multiple) - 1);
    auto& libro = x->libro();
    x->tipaxinas()->seleccionar(2);
    const std::string texto = "Liña\r\nOutra\rTerceira\nCuarta\xC2\xA0" "fin";
    libro.textospax[1][1] = texto;
    libro.paxinas[1][2] = "resposta\xC2\xA0un";
    x->tipaxinas()->seleccionar(numero(Tipo::multiple) + 6);
    QCOMPARE(x.control<Memo>("memult")->toPlainText().count('\n'), 3);
    x->tipaxinas()->seleccionar(2);
    QCOMPARE(libro.textospax[1][1], texto);
    QCOMPARE(libro.paxinas[1][2], std::string("resposta\xC2\xA0un"));

    // Once the teacher edits the text, its lines end as the book's do.
    x->tipaxinas()->seleccionar(numero(Tipo::multiple) + 6);
    auto* memo = x.control<Memo>("memult");
    memo->moveCursor(QTextCursor::End);
    QTest::keyClicks(memo, "!");
    x->tipaxinas()->seleccionar(2);
    QCOMPARE(libro.textospax[1][1], std::string("Liña\r\nOutra\r\nTerceira\r\nCuarta\xC2\xA0" "fin!"));
  }

  void typingLimitsNeverCutAStoredValue() {
    XanelaProba x;
    x.novoLibroConPaxina(numero(Tipo::segreda) - 1);
    auto* teclado = x.control<QLineEdit>("tecladosegreda");
    QTest::keyClicks(teclado, QString(45, 'a'));
    QCOMPARE(teclado->text().size(), 40);
    const std::string longo(50, 'b');
    x->libro().paxinas[1][6] = longo;
    x->tipaxinas()->seleccionar(2);
    QCOMPARE(x->libro().paxinas[1][6], std::string(40, 'a'));
    x->libro().paxinas[1][6] = longo;
    x->tipaxinas()->seleccionar(numero(Tipo::segreda) + 6);
    QCOMPARE(teclado->text().size(), 50);
    // The loaded text shows from its start, where the cursor stands.
    QTest::keyClick(teclado, Qt::Key_Delete);
    QCOMPARE(teclado->text().size(), 49);
    QTest::keyClicks(teclado, "c");
    QCOMPARE(teclado->text().size(), 49);
    x->tipaxinas()->seleccionar(2);
    QCOMPARE(x->libro().paxinas[1][6], std::string(49, 'b'));
  }

  void everyDeclaredLengthLimitHoldsInItsEdit_data() { unhaFilaPorEditor(); }

  // However a tab builds an edit, typing stops at the limit its page's
  // description declares.
  void everyDeclaredLengthLimitHoldsInItsEdit() {
    QFETCH(int, tipo);
    XanelaProba x;
    x.novoLibroConPaxina(tipo - 1);
    QWidget* pestana = x.editor(tipo);
    for (const auto& campo : tovaru::editores::descricion(tipo)->campos()) {
      if (campo.lonxitudeMaxima <= 0) continue;
      const QString nome = QString::fromStdString(campo.control);
      auto* edit = pestana->findChild<QLineEdit*>(nome);
      QVERIFY2(edit, qPrintable(nome));
      edit->clear();
      QTest::keyClicks(edit, QString(campo.lonxitudeMaxima + 3, '7'));
      QVERIFY2(edit->text().size() == campo.lonxitudeMaxima,
               qPrintable(QString("%1 takes %2 characters, its page says %3")
                              .arg(nome)
                              .arg(edit->text().size())
                              .arg(campo.lonxitudeMaxima)));
    }
  }

  void escollerTextPagesShowNoPicturesOfThePageBefore() {
    XanelaProba x;
    x.novoLibroConPaxina(numero(Tipo::escoller) - 1);
    const QString imaxe = x.cartafol.filePath("sol.png");
    QImage(8, 8, QImage::Format_RGB32).save(imaxe);
    x->libro().paxinas[1][19] = imaxe.toStdString();
    x->tipaxinas()->seleccionar(2);
    x->tipaxinas()->seleccionar(numero(Tipo::escoller) + 6);
    QVERIFY(!x.control<Imaxe>("Image2")->picture().isNull());
    QCOMPARE(x.control<QLineEdit>("imescolle1")->text(), QString("sol.png"));

    x->SpeedButton11Click();
    x->iniciatipo(numero(Tipo::escoller) - 1);
    x->libro().paxinas[2][26] = "2";
    x->libro().paxinas[2][19] = imaxe.toStdString();
    x->tipaxinas()->seleccionar(2);
    x->tipaxinas()->seleccionar(numero(Tipo::escoller) + 6);
    QVERIFY(x.control<Imaxe>("Image2")->picture().isNull());
    QVERIFY(x.control<QLineEdit>("imescolle1")->text().isEmpty());
    QCOMPARE(x->libro().paxinas[2][19], imaxe.toStdString());
  }

  void escollerColourPaintsItsItems() {
    XanelaProba x;
    x.novoLibroConPaxina(numero(Tipo::escoller) - 1);
    auto* fondo = x.control<PanelCor>("bcescolle");
    QCOMPARE(fondo->cor(), QColor(0x83, 0xFE, 0x8C));
    x.dialogos->cores = {QColor(0x10, 0x20, 0x30)};
    QTest::mouseClick(fondo, Qt::LeftButton);
    QCOMPARE(x.control<QGroupBox>("GroupBox63")->palette().color(QPalette::Window),
             QColor(0x10, 0x20, 0x30));
    // The colour reaches the page with the store.
    QCOMPARE(x->libro().paxinas[1][18], std::string("83FE8C"));
    x->tipaxinas()->seleccionar(2);
    QCOMPARE(x->libro().paxinas[1][18], std::string("102030"));
  }
};

QTEST_MAIN(EditoresTest)
#include "editores_test.moc"
