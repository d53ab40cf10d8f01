/*
 * Checks the palette of page types: their order by caption, where the 51 buttons lie, and the
 * colours categories and the mouse give them. The tests work through a real window made by
 * XanelaProba, in the default language or a given code. Each button must stay usable at the
 * window's smallest size in every language: its caption is whole, it can be scrolled into view,
 * and it takes the click that inserts its page. A language change must rebuild the palette with no
 * button left highlighted.
 */
#include <QLabel>
#include <QScrollArea>
#include <QtTest>
#include <set>

#include "book/catalogo.h"
#include "languages/taboa_idiomas.h"
#include "platform/panel_boton.h"
#include "platform/pestanas.h"
#include "shell/paleta.h"
#include "xanela_proba.h"

class PaletaTest : public QObject {
  Q_OBJECT

  static const QColor kNormalTipo;
  static const QColor kActivo;
  static const QColor kSeleccionado;

 private slots:
  void typesAreSortedByCaptionIgnoringCaseAndKeepTheirOwnType() {
    // Captions that differ only in letter case, or collide, still give one
    // button per type.
    const auto orde = ordenarTipos([](int n) {
      if (n == 12) return QString("beta");  // type 1
      if (n == 7) return QString("Alfa");   // type 2
      if (n == 8) return QString("alfa");   // type 3
      return QString("zeta=%1").arg(n);
    });
    // The set below proves that tied captions lose and duplicate no type. Alfa and alfa stay two
    // entries, with their own types 1 and 2.
    QCOMPARE(orde.size(), size_t(51));
    QCOMPARE(orde[0], std::make_pair(QString("Alfa"), 1));
    QCOMPARE(orde[1], std::make_pair(QString("alfa"), 2));
    QCOMPARE(orde[2], std::make_pair(QString("beta"), 0));
    std::set<int> tipos;
    for (const auto& [caption, tipo] : orde) tipos.insert(tipo);
    QCOMPARE(tipos.size(), size_t(51));
  }

  void buttonsFillThreeColumnsOfSeventeen() {
    XanelaProba x("GAL");
    const auto& botons = x->paleta().botonestipo();
    QCOMPARE(botons.size(), size_t(51));
    auto* primeiro = x.control<PanelBoton>("btipo0");
    auto* ultimo = x.control<PanelBoton>("btipo50");
    // Buttons go down a column by 32 pixels, 17 to a column, with columns at x 107, 312 and 518.
    // Button 50 is therefore in column 2, row 16, at y 516.
    QCOMPARE(primeiro->geometry(), QRect(107, 4, 200, 26));
    QCOMPARE(ultimo->geometry(), QRect(518, 32 * 16 + 4, 200, 26));
    QCOMPARE(x.control<PanelBoton>("btipo17")->geometry().topLeft(), QPoint(312, 4));
    // Each button inserts its own type.
    for (int k = 0; k < 51; ++k) QCOMPARE(botons[size_t(k)]->tag(), k);
  }

  void categoriesHighlightTheirTypesAndAllClears() {
    XanelaProba x;
    Paleta& p = x->paleta();
    QTest::mouseClick(p.botonescategoria()[3], Qt::LeftButton);  // numbers
    for (int k = 0; k < 51; ++k) {
      // Category 3 highlights types 25, 26, 31, 33, 40, 41, 49 and 51, counted from 1, and leaves
      // every other button its own colour.
      const bool numero = std::set<int>{25, 26, 31, 33, 40, 41, 49, 51}.count(k + 1) > 0;
      QCOMPARE(p.botonestipo()[size_t(k)]->activo(), numero);
      QCOMPARE(p.botonestipo()[size_t(k)]->corPintada(), numero ? kSeleccionado : kNormalTipo);
    }
    // Category 5 leaves no button active. Category 9 must be taken without effect, and nothing is
    // checked after it.
    p.marcarcategoria(5);
    for (PanelBoton* b : p.botonestipo()) QVERIFY(!b->activo());
    p.marcarcategoria(9);  // nothing
  }

  void theMouseShowsTheActiveColourAndLeavesTheButtonsOwn() {
    XanelaProba x;
    Paleta& p = x->paleta();
    p.marcarcategoria(2);
    PanelBoton* marcado = p.botonestipo()[2];  // puzle, an image type
    PanelBoton* simple = p.botonestipo()[0];   // multiple
    QEnterEvent entrar(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QEvent sair(QEvent::Leave);
    QApplication::sendEvent(marcado, &entrar);
    // On leaving, a highlighted button returns to the highlight colour and a plain one to its own
    // colour.
    QCOMPARE(marcado->corPintada(), kActivo);
    QApplication::sendEvent(marcado, &sair);
    QCOMPARE(marcado->corPintada(), kSeleccionado);
    QApplication::sendEvent(simple, &entrar);
    QCOMPARE(simple->corPintada(), kActivo);
    QApplication::sendEvent(simple, &sair);
    QCOMPARE(simple->corPintada(), kNormalTipo);
  }

  // At the smallest window the program allows, every type button can be
  // scrolled whole into the page area, shows its whole caption there and
  // takes the teacher's click, which inserts a page of its type.
  void everyTypeCanBeChosenAtTheSmallestWindow_data() {
    QTest::addColumn<QByteArray>("codigo");
    for (std::string_view codigo : tovaru::codigosidioma)
      QTest::newRow(codigo.data()) << QByteArray(codigo.data(), qsizetype(codigo.size()));
  }

  void everyTypeCanBeChosenAtTheSmallestWindow() {
    QFETCH(QByteArray, codigo);
    XanelaProba x(codigo);
    // The window ends up at 790 by 560. The check inside the loop requires that it keeps this size
    // however many pages are inserted.
    x->resize(x->minimumSize());
    x->SpeedButton135Click();
    QVERIFY(x.control("Panel1")->isVisible());
    auto* rolo = x.control<QScrollArea>("modelos");
    for (int k = 0; k < tovaru::kNumTipos; ++k) {
      x->SpeedButton11Click();
      QCoreApplication::processEvents();
      QCOMPARE(x->size(), QSize(790, 560));
      PanelBoton* boton = x->paleta().botonestipo()[size_t(k)];
      const QString nome = QString("%1 \"%2\"").arg(boton->objectName(), boton->text());
      // A size hint wider than the button means its caption is cut.
      QVERIFY2(boton->sizeHint().width() <= boton->width(), qPrintable(nome + " cuts its caption"));
      rolo->ensureWidgetVisible(boton, 0, 0);
      QCoreApplication::processEvents();
      const QRect enVista(boton->mapTo(rolo->viewport(), QPoint(0, 0)), boton->size());
      QVERIFY2(rolo->viewport()->rect().contains(enVista),
               qPrintable(nome + " cannot be scrolled whole into view"));
      // childAt at the button's centre returns the button only if nothing lies over it there.
      QWidget* alcanzado = x->childAt(boton->mapTo(x.xanela.get(), boton->rect().center()));
      QVERIFY2(alcanzado == boton, qPrintable(nome + " takes no click"));
      QTest::mouseClick(alcanzado, Qt::LeftButton);
      // The click inserts a page whose column 0 holds the 1-based type and shows that type's
      // editor tab.
      QCOMPARE(x->libro().paxinas[size_t(x->libro().paxactual)][0], std::to_string(k + 1));
      QCOMPARE(x->tipaxinas()->seleccionada(), tovaru::tipopaxina(k + 1)->tab);
    }
  }

  void aLanguageChangeRebuildsThePaletteWithoutHighlights() {
    XanelaProba x;
    x->paleta().marcarcategoria(0);
    x->gardaridioma(1);
    // Deferred deletions are flushed, so buttons dropped by the rebuild are no longer counted as
    // children. The count must then be 51.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (PanelBoton* b : x->paleta().botonestipo()) QVERIFY(!b->activo());
    QCOMPARE(x->findChildren<PanelBoton*>(QRegularExpression("^btipo")).size(), qsizetype(51));
    QCOMPARE(x->paleta().botonescategoria()[4]->text(), QString("Xogos"));
  }
};

const QColor PaletaTest::kNormalTipo(0x81, 0xE1, 0xFE);
const QColor PaletaTest::kActivo(0xEA, 0xFD, 0x9F);
const QColor PaletaTest::kSeleccionado(0xDE, 0xBF, 0xA0);

QTEST_MAIN(PaletaTest)
#include "paleta_test.moc"
