/*
 * Tests page navigation and editing through the real main window: new books, inserting from the
 * palette, moving, jumping, deleting, cloning, reordering, the 99-page limit, damaged type columns
 * and errors raised in handlers. The tests rely on a store-on-leave rule: leaving a page writes
 * its editor's controls into `libro().paxinas`, and opening a page loads them back. So each test
 * sets controls, then moves, then reads the book. Page numbers start at 1, and `paxactual` is 0
 * with no page. The stub `x.dialogos` records questions and warnings and answers from the queued
 * `respostas` and `arquivos`.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QtTest>

#include "bookfile/volcado.h"
#include "editors/carga_paxina.h"
#include "languages/idiomas.h"
#include "languages/taboa_idiomas.h"
#include "platform/pestanas.h"
#include "shell/lista_orde.h"
#include "xanela_proba.h"

using tovaru::col::cabeceira;
using tovaru::col::tipo;

class NavegacionTest : public QObject {
  Q_OBJECT

  // A new book with one page per header, all of type imaxetext (2); the
  // last page inserted stays open.
  static void libroCon(XanelaProba& x, const QStringList& cabeceiras) {
    // With no page open this starts a new book without asking anything.
    x->SpeedButton135Click();
    for (const QString& c : cabeceiras) {
      x->SpeedButton11Click();
      // The argument is one less than the page type, so 1 gives type 2.
      x->iniciatipo(1);
      // The header is only in the control here; it reaches the book when the page is left.
      x.control<QLineEdit>("txtcabe")->setText(c);
    }
  }
  static std::string cab(XanelaProba& x, int paxina) {
    return x->libro().paxinas[paxina][cabeceira];
  }
  // Type 2's editor, for example, is tab 8.
  static int pestanaTipo(int t) { return t + 6; }
  // Clicks the real button, so its signal connections run and not only the slot.
  static void premer(XanelaProba& x, const char* boton) { x.control<QToolButton>(boton)->click(); }

 private slots:
  void newBookWithoutPageAsksNothing() {
    XanelaProba x;
    x->SpeedButton135Click();
    QVERIFY(x.dialogos->preguntas.isEmpty());
    QCOMPARE(x->tipaxinas()->seleccionada(), int(XanelaPrincipal::kIdentif));
    QVERIFY(!x.control("Panel1")->isHidden());
    for (const char* boton : {"bgardar", "btinserir", "bgardarcomo", "bconf", "bpaxinas"})
      QVERIFY2(x.control(boton)->isEnabled(), boton);
  }

  void newBookWithAPageOpenAsksAndNoKeepsEverything() {
    XanelaProba x;
    libroCon(x, {"uno"});
    // One queued "no" refuses the new book, leaving the page and its editor as they were.
    x.dialogos->respostas = {false};
    x->SpeedButton135Click();
    QCOMPARE(x.dialogos->preguntas,
             QStringList{"siNon: Esto borrará todas las páginas,está de acuerdo?"});
    QCOMPARE(x->libro().numpaxinas, 1);
    QCOMPARE(x->tipaxinas()->seleccionada(), pestanaTipo(2));
    QCOMPARE(x.control<QLineEdit>("txtcabe")->text(), QString("uno"));

    x.dialogos->respostas = {true};
    x->SpeedButton135Click();
    // After "yes" the book, the open page, the current type and the page list are all emptied.
    QCOMPARE(x->libro().numpaxinas, 0);
    QCOMPARE(x->libro().paxactual, 0);
    QCOMPARE(x->libro().tipoactual, 0);
    QCOMPARE(x.control<QComboBox>("numpaxinap")->count(), 0);
  }

  void insertingFromThePaletteOpensTheNewPagesEditor() {
    XanelaProba x;
    x->SpeedButton135Click();
    x->SpeedButton11Click();
    QCOMPARE(x->tipaxinas()->seleccionada(), int(XanelaPrincipal::kEscoller));
    // Press the palette button of type 39 (parellas2) as the author would.
    QLabel* boton = nullptr;
    // The palette button is found by the text `texto(204)` gives it, not by its object name.
    for (QLabel* b : x->findChildren<QLabel*>(QRegularExpression("^btipo")))
      if (b->text() == x->texto(204)) boton = b;
    QVERIFY(boton);
    QTest::mouseClick(boton, Qt::LeftButton);
    QCOMPARE(x->libro().numpaxinas, 1);
    QCOMPARE(x->libro().paxactual, 1);
    // Columns are strings: the type is stored as its decimal number and `modo` as "1".
    QCOMPARE(x->libro().paxinas[1][tipo], std::string("39"));
    QCOMPARE(x->libro().paxinas[1][tovaru::col::modo], std::string("1"));
    QCOMPARE(x->tipaxinas()->seleccionada(), pestanaTipo(39));
    QCOMPARE(x->libro().tipoactual, 39);
    QCOMPARE(x.control<QLabel>("titular")->text(), QString("Parejas2"));
    QVERIFY(!x.control("panelsonavega")->isHidden());
    QCOMPARE(x.control<QComboBox>("numpaxinap")->count(), 1);
  }

  void movingStoresThePageAndLoadsTheNext() {
    XanelaProba x;
    libroCon(x, {"uno", "dos", "tres"});
    x.control<QCheckBox>("chpasa")->setChecked(false);
    premer(x, "SpeedButton8");  // first
    QCOMPARE(x->libro().paxactual, 1);
    QCOMPARE(x.control<QLineEdit>("txtcabe")->text(), QString("uno"));
    // Jumping to page 1 stored the unticked box of page 3 as `nonpasar` "1".
    QCOMPARE(x->libro().paxinas[3][tovaru::col::nonpasar], std::string("1"));
    QVERIFY(x.control<QCheckBox>("chpasa")->isChecked());
    premer(x, "SpeedButton10");  // next
    QCOMPARE(x.control<QLineEdit>("txtcabe")->text(), QString("dos"));
    premer(x, "SpeedButton12");  // last
    QCOMPARE(x.control<QLineEdit>("txtcabe")->text(), QString("tres"));
    // Page 3 loads its own stored flag, so the box shows unticked again.
    QVERIFY(!x.control<QCheckBox>("chpasa")->isChecked());
    premer(x, "SpeedButton10");  // next on the last page does nothing
    QCOMPARE(x->libro().paxactual, 3);
    premer(x, "SpeedButton9");  // previous
    QCOMPARE(x->libro().paxactual, 2);
    // The list index is the page minus one: page 2 is index 1.
    QCOMPARE(x.control<QComboBox>("numpaxinap")->currentIndex(), 1);
    // The keys need the navigation panel, which a page editor shows.
    x->teclaPremida(Qt::Key_PageUp);
    // From page 2, PageUp moved to page 3 and Home went to page 1.
    QCOMPARE(x->libro().paxactual, 3);
    x->teclaPremida(Qt::Key_Home);
    QCOMPARE(x->libro().paxactual, 1);
  }

  void jumpClampsAndJumpingToTheOpenPageDoesNothing() {
    XanelaProba x;
    libroCon(x, {"uno", "dos"});
    x.control<QLineEdit>("txtcabe")->setText("sen gardar");
    x->saltaapaxina(2);
    // The last page `libroCon` inserted is open, so the jump is skipped; neither "dos" nor "sen
    // gardar" is stored.
    QCOMPARE(cab(x, 2), std::string());  // not even a store
    x->saltaapaxina(40);
    // 40 is past the last page, so it is clamped to page 2, which is already open.
    QCOMPARE(x->libro().paxactual, 2);
    // Choosing index 0 opens page 1, and leaving page 2 stores its edited header.
    emit x.control<QComboBox>("numpaxinap")->activated(0);
    QCOMPARE(x->libro().paxactual, 1);
    QCOMPARE(cab(x, 2), std::string("sen gardar"));
    QCOMPARE(x.control<QLineEdit>("txtcabe")->text(), QString("uno"));
  }

  void insertingAfterPageThreeOfFiveMovesTheRest() {
    XanelaProba x;
    libroCon(x, {"1", "2", "3", "4", "5"});
    x->saltaapaxina(3);
    x->SpeedButton11Click();
    x->iniciatipo(0);  // multiple
    QCOMPARE(x->libro().numpaxinas, 6);
    // The new page goes right after page 3, so pages 4 and 5 become 5 and 6.
    QCOMPARE(x->libro().paxactual, 4);
    QCOMPARE(cab(x, 3), std::string("3"));
    QCOMPARE(cab(x, 4), std::string());
    QCOMPARE(cab(x, 5), std::string("4"));
    QCOMPARE(cab(x, 6), std::string("5"));
    QCOMPARE(x.control<QComboBox>("numpaxinap")->count(), 6);
  }

  void aFullBookTakesNoMorePages() {
    XanelaProba x;
    x->SpeedButton135Click();
    // Pages are added with `iniciatipo` alone, without opening the chooser, up to 98.
    for (int i = 0; i < 98; ++i) x->iniciatipo(28);
    QCOMPARE(x->libro().numpaxinas, 98);
    x->iniciatipo(28);
    QCOMPARE(x->libro().numpaxinas, 99);
    // A hundredth page and a clone are both refused, so the count stays at 99.
    x->iniciatipo(28);
    x->btclonaClick();
    QCOMPARE(x->libro().numpaxinas, 99);
    QCOMPARE(x->tipaxinas()->seleccionada(), int(XanelaPrincipal::kPasar));
  }

  void aFullBookSaysSoInsteadOfTakingAPage() {
    // A fresh window for each language so no warning or page carries over.
    for (int idioma = 0; idioma < tovaru::kNumIdiomas; ++idioma) {
      XanelaProba x;
      x->idiomas().ponidioma(idioma);
      const QString cheo = x.cartafol.filePath("cheo.qobe");
      escribir(cheo, libroDePaxinas({99}));
      x.dialogos->arquivos = {cheo};
      x->SpeedButton137Click();
      x->bpaxinasClick();
      const QString antes = x.cartafol.filePath("antes.qobe");
      x.dialogos->arquivos = {antes};
      // The book is saved before the refused actions to have a file to compare with.
      x->bgardars();
      QVERIFY(x.dialogos->avisos.isEmpty());

      // New page (button and key), a type chosen all the same, and clone.
      premer(x, "SpeedButton11");
      // On a full book the new-page button leaves the open page's editor in place and does not
      // open the chooser.
      QCOMPARE(x->tipaxinas()->seleccionada(), pestanaTipo(10));
      x->teclaPremida(Qt::Key_F8);
      x->iniciatipo(0);
      x->btclonaClick();
      const QString aviso =
          QString::fromStdString(tovaru::mensaxe(idioma, tovaru::Mensaxe::libroCheo));
      // One warning for each attempt: button, F8, a chosen type and clone.
      QCOMPARE(x.dialogos->avisos, QStringList({aviso, aviso, aviso, aviso}));

      const QString despois = x.cartafol.filePath("despois.qobe");
      x.dialogos->arquivos = {despois};
      x->bgardars();
      // The refused actions changed nothing that is saved: the two files are byte for byte equal.
      QCOMPARE(ler(despois), ler(antes));
      // Two queued yes answers and two file names cover the two opens that follow.
      x.dialogos->respostas = {true, true};
      x.dialogos->arquivos = {antes, despois};
      x->SpeedButton137Click();
      const std::string dumpantes = tovaru::volcado(x->libro());
      x->SpeedButton137Click();
      // Opening the saved file after the reference one gives the same book dump.
      QCOMPARE(tovaru::volcado(x->libro()), dumpantes);
      QCOMPARE(x->libro().numpaxinas, 99);
    }
  }

  void deleteAsksAndCancelKeepsTheUnsavedEditor() {
    XanelaProba x;
    libroCon(x, {"uno", "dos", "tres"});
    x->saltaapaxina(1);
    x.control<QLineEdit>("txtcabe")->setText("cambiado");
    x.dialogos->respostas = {false};
    premer(x, "SpeedButton7");
    QCOMPARE(x.dialogos->preguntas.last(), QString("aceptarCancelar: Borrar página 1?"));
    QCOMPARE(x->libro().numpaxinas, 3);
    // Cancel keeps the unsaved text in the editor and does not reload the page.
    QCOMPARE(x.control<QLineEdit>("txtcabe")->text(), QString("cambiado"));
    QCOMPARE(x.control<QComboBox>("numpaxinap")->count(), 3);

    // Deleting page 1 of 3 opens the former page 2 as page 1, and the
    // deleted page's controls are not stored into it.
    x.dialogos->respostas = {true};
    premer(x, "SpeedButton7");
    QCOMPARE(x->libro().numpaxinas, 2);
    QCOMPARE(x->libro().paxactual, 1);
    // Page 1 holds the former page 2's stored header, not the "cambiado" left in the controls.
    QCOMPARE(cab(x, 1), std::string("dos"));
    QCOMPARE(x.control<QLineEdit>("txtcabe")->text(), QString("dos"));
    QCOMPARE(x.control<QComboBox>("numpaxinap")->count(), 2);

    x.dialogos->respostas = {true};
    x->saltaapaxina(2);
    premer(x, "SpeedButton7");  // the last page: page 1 opens
    QCOMPARE(x->libro().paxactual, 1);
    QCOMPARE(x.control<QLineEdit>("txtcabe")->text(), QString("dos"));

    x.dialogos->respostas = {true};
    premer(x, "SpeedButton7");  // the only page: the chooser
    QCOMPARE(x->libro().numpaxinas, 0);
    QCOMPARE(x->libro().paxactual, 0);
    QCOMPARE(x->tipaxinas()->seleccionada(), int(XanelaPrincipal::kEscoller));
  }

  void cloneCopiesTheStoredPageWithItsTexts() {
    XanelaProba x;
    libroCon(x, {"uno", "dos"});
    x->saltaapaxina(1);
    // Page texts are indexed from 1 to `kTextos`.
    for (int t = 1; t <= tovaru::kTextos; ++t)
      x->libro().textospax[1][t] = "texto " + std::to_string(t);
    x.control<QLineEdit>("txtcabe")->setText("orixinal");
    premer(x, "btclona");
    QCOMPARE(x->libro().numpaxinas, 3);
    QCOMPARE(x->libro().paxactual, 2);
    // Clone first stores the editor into page 1, then inserts the copy after it, so the old page 2
    // moves to 3.
    QCOMPARE(cab(x, 1), std::string("orixinal"));
    QCOMPARE(cab(x, 2), std::string("orixinal"));
    QCOMPARE(cab(x, 3), std::string("dos"));
    // The page texts are copied too, not only the columns.
    QCOMPARE(x->libro().textospax[2][6], std::string("texto 6"));
    QCOMPARE(x.control<QLineEdit>("txtcabe")->text(), QString("orixinal"));
  }

  void reorderingMovesPagesAndNeverStoresTheOldEditorIntoThem() {
    XanelaProba x;
    libroCon(x, {"uno", "dos", "tres"});
    x->saltaapaxina(1);
    premer(x, "SpeedButton167");
    auto* lista = x.control<ListaOrde>("ListBox1");
    QCOMPARE(x->tipaxinas()->seleccionada(), int(XanelaPrincipal::kCambiarorde));
    // Rows read as a two-digit page number, " >" and the header.
    QCOMPARE(lista->item(0)->text(), QString("01 >uno"));
    // Drop the first row below the last one: it goes to the end.
    lista->setCurrentRow(0);
    // A point just above the bottom edge of the viewport lies below the last row.
    lista->moverSeleccionada(QPoint(5, lista->viewport()->height() - 2));
    // This button applies the new order to the book.
    premer(x, "SpeedButton168");
    QCOMPARE(cab(x, 1), std::string("dos"));
    QCOMPARE(cab(x, 2), std::string("tres"));
    QCOMPARE(cab(x, 3), std::string("uno"));
    QCOMPARE(lista->item(2)->text(), QString("03 >uno"));
    // The editor's controls still hold "uno"; page 1 is now "dos".
    x->bconfClick();
    // Leaving for the settings tab did not store "uno" into page 1.
    QCOMPARE(cab(x, 1), std::string("dos"));
    QCOMPARE(x->tipaxinas()->seleccionada(), int(XanelaPrincipal::kIdentif));
  }

  void theNavigationKeysMoveOnePageWhenThePageListHasTheFocus() {
    // The list would also move through its entries on these keys (and F4
    // would open it): the window's command is the only one that runs.
    XanelaProba x;
    libroCon(x, {"uno", "dos", "tres"});
    x->saltaapaxina(2);
    auto* lista = x.control<QComboBox>("numpaxinap");
    x->activateWindow();
    // Key clicks reach the focused widget only once the window is active.
    QVERIFY(QTest::qWaitForWindowActive(x.xanela.get()));
    lista->setFocus();
    QTest::keyClick(lista, Qt::Key_PageUp);
    // QTRY waits through the event loop, so a command handled later still counts.
    QTRY_COMPARE(x->libro().paxactual, 3);
    QTest::keyClick(lista, Qt::Key_Home);
    QTRY_COMPARE(x->libro().paxactual, 1);
    QCOMPARE(lista->currentIndex(), 0);
    // One more event pass must not move the page again, which would happen if the list had also
    // acted on the key.
    QCoreApplication::processEvents();
    QCOMPARE(x->libro().paxactual, 1);
  }

  void F4OnTheLanguageListSavesWithoutOpeningTheList() {
    XanelaProba x;
    QCOMPARE(x->tipaxinas()->seleccionada(), int(XanelaPrincipal::kInicio));
    auto* lista = x.control<QComboBox>("comboidiomas");
    x->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(x.xanela.get()));
    lista->setFocus();
    const QString nome = x.cartafol.filePath("libro");
    x.dialogos->arquivos = {nome};
    QTest::keyClick(lista, Qt::Key_F4);
    // The popup stays closed.
    QVERIFY(!lista->view()->isVisible());
    // The save used the queued file name, emptying the queue.
    QTRY_VERIFY(x.dialogos->arquivos.empty());
  }

  void aJumpToAnUntypedPageNeverTakesThePreviousEditor() {
    XanelaProba x;
    libroCon(x, {"uno", "dos"});
    x->libro().paxinas[1][tipo].clear();
    x->saltaapaxina(1);
    // A page with an empty type opens the pass tab, not an editor.
    QCOMPARE(x->tipaxinas()->seleccionada(), int(XanelaPrincipal::kPasar));
    x->bconfClick();
    x->Tovaruv270Click();
    // Leaving and coming back did not store another editor's controls into page 1: type and header
    // are unchanged.
    QCOMPARE(x->libro().paxinas[1][tipo], std::string());
    QCOMPARE(cab(x, 1), std::string("uno"));
  }

  void aDamagedTypeNeverOpensAWrongTab_data() {
    QTest::addColumn<QString>("columna");
    QTest::addColumn<int>("pestana");
    QTest::addColumn<QString>("despois");
    // Empty, non-numeric, zero and oversized values open the pass tab and stay as they were.
    QTest::newRow("empty") << "" << int(XanelaPrincipal::kPasar) << "";
    QTest::newRow("not a number") << "abc" << int(XanelaPrincipal::kPasar) << "abc";
    QTest::newRow("zero") << "0" << int(XanelaPrincipal::kPasar) << "0";
    // 99 is clamped to type 51, which is written back into the column and opens its editor.
    QTest::newRow("above 51") << "99" << pestanaTipo(51) << "51";
    QTest::newRow("huge") << "99999999999999999999" << int(XanelaPrincipal::kPasar)
                          << "99999999999999999999";
  }
  void aDamagedTypeNeverOpensAWrongTab() {
    QFETCH(QString, columna);
    QFETCH(int, pestana);
    QFETCH(QString, despois);
    // Both "previous" from page 2 and "first" reach page 1 and must behave the same.
    for (const char* boton : {"SpeedButton9", "SpeedButton8"}) {
      XanelaProba x;
      libroCon(x, {"uno", "dos"});
      x->libro().paxinas[1][tipo] = columna.toStdString();
      premer(x, boton);
      QCOMPARE(x->libro().paxactual, 1);
      QCOMPARE(x->tipaxinas()->seleccionada(), pestana);
      QCOMPARE(QString::fromStdString(x->libro().paxinas[1][tipo]), despois);
    }
  }

  void thePagesButtonOpensTheEditorOrTheChooser() {
    XanelaProba x;
    x->SpeedButton135Click();
    x->bpaxinasClick();
    QCOMPARE(x->tipaxinas()->seleccionada(), int(XanelaPrincipal::kEscoller));
    // Argument 9 makes a type-10 page; the settings tab hides the navigation panel.
    x->iniciatipo(9);  // pregunta
    x->bconfClick();
    QVERIFY(x.control("panelsonavega")->isHidden());
    x->bpaxinasClick();
    // With a page in the book, the pages button opens that page's editor and shows the navigation
    // panel again.
    QCOMPARE(x->tipaxinas()->seleccionada(), pestanaTipo(10));
    QVERIFY(!x.control("panelsonavega")->isHidden());
  }

  void theCommonFieldsRoundTripThroughTheTabs() {
    XanelaProba x;
    libroCon(x, {"cabeceira"});
    x.control<QLineEdit>("txtpe")->setText("pé");
    x.control<QLineEdit>("proppaxltxt")->setText("máis");
    x.control<QLineEdit>("proppaxld")->setText("http://exemplo.org");
    x.control<QLineEdit>("benpax")->setText("Ben!");
    x.control<QLineEdit>("malpax")->setText("Mal");
    // Unticking `chpasam` stores `atras` "1", while `chpasa`, left ticked, stores `nonpasar` "0";
    // both boxes are stored inverted.
    x.control<QCheckBox>("chpasam")->setChecked(false);
    x.control<QCheckBox>("autoson")->setChecked(true);
    x->tipaxinas()->seleccionar(XanelaPrincipal::kPasar);
    const tovaru::paxina& p = x->libro().paxinas[1];
    QCOMPARE(p[tovaru::col::pe], std::string("pé"));
    QCOMPARE(p[tovaru::col::mais], std::string("máis"));
    QCOMPARE(p[tovaru::col::maisir], std::string("http://exemplo.org"));
    QCOMPARE(p[tovaru::col::crt], std::string("Ben!"));
    QCOMPARE(p[tovaru::col::icrt], std::string("Mal"));
    QCOMPARE(p[tovaru::col::nonpasar], std::string("0"));
    QCOMPARE(p[tovaru::col::atras], std::string("1"));
    QCOMPARE(p[tovaru::col::sonauto], std::string("1"));
    x.control<QLineEdit>("txtpe")->clear();
    x->tipaxinas()->seleccionar(pestanaTipo(2));
    // The cleared control is refilled from the stored page when the editor opens again.
    QCOMPARE(x.control<QLineEdit>("txtpe")->text(), QString("pé"));
    QVERIFY(!x.control<QCheckBox>("chpasam")->isChecked());
  }

  void theSettingsTabShowsTheStoredFlagsOfTheOpenPage() {
    XanelaProba x;
    libroCon(x, {"uno"});
    x.control<QCheckBox>("chpasa")->setChecked(false);
    x->bconfClick();
    // The settings tab stores the open page first and sets the current type to 0.
    QCOMPARE(x->libro().tipoactual, 0);
    QCOMPARE(x->libro().paxinas[1][tovaru::col::nonpasar], std::string("1"));
    QVERIFY(!x.control<QCheckBox>("chpasa")->isChecked());
    QCOMPARE(x.control<QLabel>("titular")->text(), QString("Propiedades"));
    QVERIFY(x.control("pcab")->isHidden());
  }

  void theSoundColumnIsShownByNameAndNeverStored() {
    XanelaProba x;
    libroCon(x, {"son"});
    // A colon is a plain character of a file name here.
    x->libro().paxinas[1][tovaru::col::son] = "/libros/recursos/campa 10:30.mp3";
    x->tipaxinas()->seleccionar(XanelaPrincipal::kPasar);
    x->tipaxinas()->seleccionar(pestanaTipo(2));
    // The edit shows only the file name, and the whole name survives a colon in it.
    QCOMPARE(x.control<QLineEdit>("txtson")->text(), QString("campa 10:30.mp3"));
    QVERIFY(x.control("plson")->isEnabled());
    x->tipaxinas()->seleccionar(XanelaPrincipal::kPasar);
    // Leaving the page does not write the shortened name back over the full path.
    QCOMPARE(x->libro().paxinas[1][tovaru::col::son],
             std::string("/libros/recursos/campa 10:30.mp3"));
  }

  void theWordSearchKeepsItsOwnSoundFlag() {
    XanelaProba x;
    x.novoLibroConPaxina(3);  // sopa
    x->tipaxinas()->seleccionar(XanelaPrincipal::kPasar);
    // For this type the column stays empty, not "0".
    QCOMPARE(x->libro().paxinas[1][tovaru::col::sonauto], std::string());
  }

  void anErrorInAHandlerIsReportedAndTheProgramGoesOn() {
    XanelaProba x;
    x->SpeedButton135Click();
    // Branch 5's handler is replaced with one that throws.
    x->carga().ponerRama(5, {[] { throw std::runtime_error("raios rotos"); }, {}});
    x->iniciatipo(0);
    x->SpeedButton11Click();
    QLabel* raios = nullptr;
    for (QLabel* b : x->findChildren<QLabel*>(QRegularExpression("^btipo")))
      if (b->text() == x->texto(22)) raios = b;
    QTest::mouseClick(raios, Qt::LeftButton);
    // The exception's message is the only warning shown.
    QCOMPARE(x.dialogos->avisos, QStringList{"raios rotos"});
    // The second page was still added before the error was reported.
    QCOMPARE(x->libro().numpaxinas, 2);
    premer(x, "SpeedButton8");
    // Navigation still works after the error.
    QCOMPARE(x->libro().paxactual, 1);
  }
};

QTEST_MAIN(NavegacionTest)
#include "navegacion_test.moc"
