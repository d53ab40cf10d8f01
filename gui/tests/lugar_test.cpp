// The window keeps the author's place: an edit filled from the book shows
// the start of its text, another page shows from its top, the page list of
// the navigation bar can be reached at the window's smallest size, and a
// number edit of every page type takes only digits.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include "book/catalogo.h"
#include "book/columnas.h"
#include "editors/carga.h"
#include "editors/descricions.h"
#include "languages/taboa_idiomas.h"
#include "platform/pestanas.h"
#include "xanela_proba.h"

using tovaru::Tipo;
using tovaru::editores::Campo;
using tovaru::editores::Clase;
using tovaru::editores::Descricion;

namespace {

constexpr int kSenPaxina = 0;  // a setting of the book, not a page's column

// A text far longer than any edit shows, told apart by its first word.
const QString kLongo = "Comezo " + QString(400, 'x') + " fin";

int tipo(Tipo t) {
  return tovaru::numero(t);
}

std::string& columna(XanelaProba& x, int n) {
  return x->libro().paxinas[static_cast<size_t>(x->libro().paxactual)][static_cast<size_t>(n)];
}

// The window at the smallest size it allows, laid out.
void aoMinimo(XanelaProba& x) {
  x->resize(x->minimumSize());
  QCoreApplication::processEvents();
}

}  // namespace

class LugarTest : public QObject {
  Q_OBJECT

 private slots:
  void editsFilledFromTheBookShowTheStartOfTheirText_data() {
    QTest::addColumn<int>("tipopaxina");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<int>("columna");
    // Page editors: a field of the type's own, the page's header, footer
    // and message, a picture's file name; then a setting of the book.
    QTest::newRow("txtpreg1") << tipo(Tipo::pregunta) << "txtpreg1" << 1;
    QTest::newRow("txtcabe") << tipo(Tipo::pregunta) << "txtcabe" << int(tovaru::col::cabeceira);
    QTest::newRow("txtpe") << tipo(Tipo::pregunta) << "txtpe" << int(tovaru::col::pe);
    QTest::newRow("benpax") << tipo(Tipo::pregunta) << "benpax" << int(tovaru::col::crt);
    QTest::newRow("txtimtxt") << tipo(Tipo::imaxetext) << "txtimtxt" << int(tovaru::col::imaxe);
    QTest::newRow("txttitulo") << kSenPaxina << "txttitulo" << 0;
  }

  void editsFilledFromTheBookShowTheStartOfTheirText() {
    QFETCH(int, tipopaxina);
    QFETCH(QString, edit);
    QFETCH(int, columna);
    XanelaProba x;
    x.novoLibroConPaxina(tipo(Tipo::pregunta) - 1);
    if (tipopaxina == kSenPaxina) {
      x->libro().config.txttitulo = kLongo.toStdString();
      x->bconfClick();
    } else {
      x->tipaxinas()->seleccionar(XanelaPrincipal::kPasar);
      ::columna(x, columna) =
          (columna == tovaru::col::imaxe ? "/libro/" + kLongo + ".png" : kLongo).toStdString();
      x->tipaxinas()->seleccionar(tipopaxina + 6);
      if (edit == "benpax") x->btproppaxClick();
    }
    QCoreApplication::processEvents();
    auto* e = x.control<QLineEdit>(edit.toUtf8().constData());
    QVERIFY(e->isVisible());
    QVERIFY(e->text().startsWith("Comezo"));
    // A click at the left end of the edit lands at the start of the text.
    QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(3, e->height() / 2));
    QCOMPARE(e->cursorPosition(), 0);
  }

  void anotherPageShowsFromItsTop() {
    XanelaProba x;
    x.novoLibroConPaxina(tipo(Tipo::imaxetext) - 1);
    x->SpeedButton11Click();
    x->iniciatipo(tipo(Tipo::imaxetext) - 1);
    x->SpeedButton11Click();
    x->iniciatipo(tipo(Tipo::imaxetext) - 1);
    aoMinimo(x);
    QScrollBar* rolo = x.control<QScrollArea>("modelos")->verticalScrollBar();
    QVERIFY2(rolo->maximum() > 0, "the editor is taller than the page area");
    const struct {
      const char* nome;
      std::function<void()> mover;
    } movementos[] = {
        {"previous", [&] { x->SpeedButton9Click(); }},
        {"next", [&] { x->SpeedButton10Click(); }},
        {"first", [&] { x->SpeedButton8Click(); }},
        {"jump", [&] { x->saltaapaxina(3); }},
    };
    for (const auto& m : movementos) {
      rolo->setValue(rolo->maximum());
      const int antes = x->libro().paxactual;
      m.mover();
      QCoreApplication::processEvents();
      QVERIFY2(x->libro().paxactual != antes, m.nome);
      QVERIFY2(rolo->value() == 0, m.nome);
    }
    // Saving goes back to the same page: the author stays where they were.
    rolo->setValue(rolo->maximum());
    const int abaixo = rolo->value();
    x->SpeedButton13Click();
    QCoreApplication::processEvents();
    QCOMPARE(rolo->value(), abaixo);
  }

  void thePageListCanBeReachedAtTheSmallestWindowInEveryLanguage() {
    XanelaProba x;
    x.novoLibroConPaxina(tipo(Tipo::imaxetext) - 1);
    QVERIFY(x.control("Panel1")->isVisible());
    aoMinimo(x);
    QCOMPARE(x->size(), QSize(790, 560));
    auto* lista = x.control<QComboBox>("numpaxinap");
    for (int idioma = 0; idioma < tovaru::kNumIdiomas; ++idioma) {
      x->gardaridioma(idioma);
      QCoreApplication::processEvents();
      const char* codigo = tovaru::codigosidioma[static_cast<size_t>(idioma)].data();
      QVERIFY2(lista->isVisible(), codigo);
      // ... without scrolling the window.
      QVERIFY2(!x.control<QScrollArea>("rolo")->horizontalScrollBar()->isVisible(), codigo);
      const QPoint centro = lista->mapTo(x.xanela.get(), lista->rect().center());
      QWidget* alcanzado = x->childAt(centro);
      QVERIFY2(alcanzado == lista || lista->isAncestorOf(alcanzado), codigo);
    }
  }

  // Every edit of a column that its page type keeps a whole number in.
  void numberEditsTakeOnlyDigits_data() {
    QTest::addColumn<int>("tipopaxina");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<int>("columna");
    for (const Descricion* d : tovaru::editores::descricions())
      for (const Campo& campo : d->campos())
        if (campo.clase == Clase::texto && campo.texto == 0 &&
            tovaru::columnadenumero(tipo(d->tipo()), campo.columna))
          QTest::newRow(campo.control.c_str())
              << tipo(d->tipo()) << QString::fromStdString(campo.control) << campo.columna;
  }

  void numberEditsTakeOnlyDigits() {
    QFETCH(int, tipopaxina);
    QFETCH(QString, edit);
    QFETCH(int, columna);
    XanelaProba x;
    x.novoLibroConPaxina(tipopaxina - 1);
    auto* e = x.control<QLineEdit>(edit.toUtf8().constData());
    // A place the mouse sets is shown, or kept out of sight, never typed.
    if (e->isReadOnly() || e->isHidden()) QSKIP("the mouse places it: the author never types it");
    // Typed: blanks and letters are refused, digits taken.
    e->selectAll();
    QTest::keyClicks(e, "7 a");
    QCOMPARE(e->text(), QString("7"));
    // Pasted: a text with a blank or a letter is refused whole.
    for (const char* pegado : {" ", "x", "1 "}) {
      e->selectAll();
      QApplication::clipboard()->setText(pegado);
      e->paste();
      QCOMPARE(e->text(), QString("7"));
    }
    x->tipaxinas()->seleccionar(XanelaPrincipal::kPasar);
    QCOMPARE(::columna(x, columna), std::string("7"));

    // A blank the book holds is shown as the page's load gives it (a hole's
    // size is always read as a number), and what it shows can be deleted,
    // not added to.
    ::columna(x, columna) = "7 ";
    tovaru::Libro copia = x->libro();
    tovaru::editores::Estado carga;
    tovaru::editores::cargar(*tovaru::editores::descricion(tipopaxina), copia, carga);
    const QString mostrado = QString::fromStdString(carga[edit.toStdString()]);
    x->tipaxinas()->seleccionar(tipopaxina + 6);
    QCOMPARE(e->text(), mostrado);
    e->end(false);
    QTest::keyClick(e, Qt::Key_Space);
    QCOMPARE(e->text(), mostrado);
    QTest::keyClick(e, Qt::Key_Backspace);
    x->tipaxinas()->seleccionar(XanelaPrincipal::kPasar);
    QCOMPARE(::columna(x, columna), mostrado.chopped(1).toStdString());
  }

  void theBooksOpacityAndVolumeTakeOnlyDigits() {
    XanelaProba x;
    x->SpeedButton135Click();
    QCOMPARE(x->tipaxinas()->seleccionada(), int(XanelaPrincipal::kIdentif));
    for (const auto& [nome, valor] :
         {std::pair{"trpf", &tovaru::Config::trpf}, std::pair{"sonvol", &tovaru::Config::sonvol}}) {
      auto* e = x.control<QLineEdit>(nome);
      e->selectAll();
      QTest::keyClicks(e, "9 7a");
      QCOMPARE(e->text(), QString("97"));
      QCOMPARE(x->libro().config.*valor, std::string("97"));
    }
  }
};

QTEST_MAIN(LugarTest)
#include "lugar_test.moc"
