// The classifying and dragging editors driven through the window: what a
// new page shows, what the author's changes store, the colour that the item
// boxes follow and the category names that keep their places.
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>

#include "platform/panel_cor.h"
#include "platform/pestanas.h"
#include "shell/xanela_principal.h"
#include "xanela_proba.h"

// Each slot builds its own XanelaProba window and new book, so no test relies on pages, colours or
// queued dialog answers left by another.
class EditoresClasificarTest : public QObject {
  Q_OBJECT

  static const std::string& columna(XanelaProba& x, int n) {
    // Reads column n of the page the book marks current in paxactual, so once a second page is
    // added the checks follow that page, not the first.
    return x->libro().paxinas[static_cast<size_t>(x->libro().paxactual)][static_cast<size_t>(n)];
  }
  // Leaving the page's tab stores it; showing it again loads it.
  static void gardar(XanelaProba& x) { x->tipaxinas()->seleccionar(XanelaPrincipal::kPasar); }
  // Takes the type given to novoLibroConPaxina or iniciatipo plus one and adds six for the tab: a
  // page made with 46 is reloaded with volver(x, 47), which selects tab 53.
  static void volver(XanelaProba& x, int tipo) { x->tipaxinas()->seleccionar(tipo + 6); }

 private slots:
  // The page made with 5 opens with 100 in trp1 and both checks on. After the edits, the store
  // writes the name to column 1 and the word to column 4, and writes the choices and the untouched
  // 100 to columns 19, 20, 26 and 27.
  void aNewTextClassificationShowsItsDefaultsAndStoresTheBoxes() {
    XanelaProba x;
    x.novoLibroConPaxina(5);
    QCOMPARE(x.control<QLineEdit>("trp1")->text(), QString("100"));
    QVERIFY(x.control<QRadioButton>("checkbox5")->isChecked());
    QVERIFY(x.control<QCheckBox>("chtxtcla")->isChecked());
    x.control<QLineEdit>("nomcaixa1")->setText("Animais");
    x.control<QLineEdit>("edit46")->setText("can");
    x.control<QRadioButton>("checkbox8")->setChecked(true);
    x.control<QCheckBox>("chtxtcla")->setChecked(false);
    gardar(x);
    QCOMPARE(columna(x, 1), std::string("Animais"));
    QCOMPARE(columna(x, 4), std::string("can"));
    QCOMPARE(columna(x, 19), std::string("1"));
    QCOMPARE(columna(x, 20), std::string("2"));
    QCOMPARE(columna(x, 26), std::string("1"));
    QCOMPARE(columna(x, 27), std::string("100"));
    // Each pair is its own choice.
    QVERIFY(x.control<QRadioButton>("checkbox5")->isChecked());
  }

  void theItemBoxesFollowTheBackgroundColour() {
    XanelaProba x;
    x->libro().config.corfondo = "102030";
    x.novoLibroConPaxina(6);
    QCOMPARE(columna(x, 18), std::string("FFFFFF"));  // a new book's background
    // The test dialogs hand out queued colours, so emitting premido on the panel runs the pick as
    // if 0x12, 0x34, 0x56 had been chosen.
    x.dialogos->cores.push_back(QColor(0x12, 0x34, 0x56));
    emit x.control<PanelCor>("imcorfondo")->premido();
    for (const char* caixa : {"GroupBox31", "GroupBox99"})
      QCOMPARE(x.control<QGroupBox>(caixa)->palette().color(QPalette::Window), QColor(0x12, 0x34, 0x56));
    gardar(x);
    // Stored as six upper-case hex digits with no leading mark: 0x12, 0x34, 0x56 become 123456.
    QCOMPARE(columna(x, 18), std::string("123456"));
  }

  void anEmptyDragPageAfterANewBookTakesTheDesignColour() {
    XanelaProba x;
    x.novoLibroConPaxina(13);
    x.dialogos->cores.push_back(QColor(0x12, 0x34, 0x56));
    emit x.control<PanelCor>("bcarrastra")->premido();
    gardar(x);
    QCOMPARE(columna(x, 18), std::string("123456"));
    // A second page takes the colour shown before it; a new book does not.
    x->SpeedButton11Click();
    x->iniciatipo(13);
    QCOMPARE(columna(x, 18), std::string("123456"));
    // These are queued yes answers for the questions the new-book path may ask. With the book
    // replaced, the page starts at 84E1FD again.
    x.dialogos->respostas = {true, true, true};
    x.novoLibroConPaxina(13);
    QCOMPARE(columna(x, 18), std::string("84E1FD"));
  }

  void anEmptiedCategoryKeepsTheOthersInTheirPlaces() {
    XanelaProba x;
    x.novoLibroConPaxina(46);
    // The store writes the editor's categories back over this column, so the list is set again
    // after gardar for volver to load five names.
    x->libro().paxinas[1][1] = "a,b,c,d,e";
    gardar(x);
    x->libro().paxinas[1][1] = "a,b,c,d,e";
    volver(x, 47);
    QCOMPARE(x.control<QLineEdit>("clasifica2catx4")->text(), QString("d"));
    x.control<QLineEdit>("clasifica2catx2")->clear();
    gardar(x);
    // The emptied second name leaves an empty slot between its commas; c, d and e do not move up.
    QCOMPARE(columna(x, 1), std::string("a,,c,d,e"));
  }

  void clearingTheMeasuresPictureTouchesNothingElse() {
    XanelaProba x;
    x.novoLibroConPaxina(2);  // a puzzle page first, its name edit filled
    x->libro().paxinas[1][tovaru::col::imaxe] = "/r/puzle.png";
    gardar(x);
    volver(x, 3);
    QCOMPARE(x.control<QLineEdit>("impuzle")->text(), QString("puzle.png"));
    x->SpeedButton11Click();
    x->iniciatipo(30);
    x->libro().paxinas[2][tovaru::col::imaxe] = "/r/medida.png";
    x->libro().paxinas[2][19] = "/r/item.png";
    gardar(x);
    volver(x, 31);
    QCOMPARE(x.control<QLineEdit>("immedirtx")->text(), QString("medida.png"));
    // This clear must empty only the measures page's picture column. Column 19 on that page, the
    // first page's picture and the puzzle's edit keep their values.
    x.control<QToolButton>("SpeedButton181")->click();
    QVERIFY(columna(x, tovaru::col::imaxe).empty());
    QVERIFY(x.control<QLineEdit>("immedirtx")->text().isEmpty());
    QCOMPARE(columna(x, 19), std::string("/r/item.png"));
    QCOMPARE(x.control<QLineEdit>("immedir1nome")->text(), QString("item.png"));
    QCOMPARE(x.control<QLineEdit>("impuzle")->text(), QString("puzle.png"));
    QCOMPARE(x->libro().paxinas[1][tovaru::col::imaxe], std::string("/r/puzle.png"));
  }

  void draggedTextsTakeTwentyTwoCharactersAtMost() {
    XanelaProba x;
    x.novoLibroConPaxina(12);
    auto* edit = x.control<QLineEdit>("Edit43");
    edit->setFocus();
    QTest::keyClicks(edit, QString(30, 'a'));
    QCOMPARE(edit->text().size(), 22);
    // A longer text from the book is shown whole and may only get shorter.
    edit->setText(QString(25, 'b'));
    QTest::keyClick(edit, Qt::Key_C);
    QCOMPARE(edit->text(), QString(25, 'b'));
    // From 25 characters one backspace leaves 24, still over the limit, while the C above left the
    // text unchanged.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(edit->text().size(), 24);
  }
};

QTEST_MAIN(EditoresClasificarTest)
#include "editores_clasificar_test.moc"
