// The word and maths editors through the real window: the word search's
// switch between text and picture clues, the squares grid with its palette,
// the formula grid's keys and double click, and text files dropped on memos.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QtTest>

#include "book/catalogo.h"
#include "editors/galerias.h"
#include "editors/imaxe.h"
#include "editors/tipos/grade.h"
#include "platform/memo.h"
#include "platform/panel_cor.h"
#include "platform/pestanas.h"
#include "shell/medios.h"
#include "soltar_proba.h"
#include "xanela_proba.h"

namespace {

using tovaru::Tipo;

// The editor tab of a page type: its enum value plus six.
int tab(Tipo tipo) {
  return static_cast<int>(tipo) + 6;
}

// The gallery of kind tipo (1 images, 4 texts) opened on folder, with its
// first file selected.
void escollerRecurso(XanelaProba& x, const QString& cartafol, int tipo) {
  // Indexed by tipo - 1, so tipo 1 picks flimaxe and tipo 4 picks fltextos.
  static const char* const kListas[] = {"flimaxe", "flsons", "flanima", "fltextos"};
  // The book's resource folder is set before ponrecursos, so the gallery lists the files of
  // cartafol.
  x->libro().config.txtdirrec = cartafol.toStdString();
  Galerias& g = x->medios().galerias();
  g.ponrecursos();
  auto* lista = x.control<QListWidget>(kListas[tipo - 1]);
  // The gallery is opened only when its list is hidden. Row 0 is then made current, so the first
  // file is the one the drop helpers carry.
  if (!lista->isVisible()) g.ALIMAXESClick(tipo);
  lista->setCurrentRow(0);
}

// Writes a readable 40 by 30 red PNG named gato.png into cartafol and returns its path, which the
// tests then expect to find in a clue column.
QString foto(const QTemporaryDir& cartafol) {
  QImage imaxe(40, 30, QImage::Format_RGB32);
  imaxe.fill(Qt::red);
  const QString arquivo = cartafol.filePath("gato.png");
  imaxe.save(arquivo);
  return arquivo;
}

// Reads the book model, not the editor's controls. Pages count from 1, and column 0 holds the page
// type.
std::string columna(XanelaProba& x, int paxina, int c) {
  return x->libro().paxinas[static_cast<size_t>(paxina)][static_cast<size_t>(c)];
}

// Types a text into an edit, or clicks a button when texto is null.
void facer(XanelaProba& x, const char* control, const char* texto) {
  QWidget* w = x.control<QWidget>(control);
  if (!texto) {
    // A text of null means a click. The point 4 pixels in and halfway down lies inside any control
    // at least 5 pixels wide.
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(4, w->height() / 2));
    return;
  }
  w->setFocus();
  QTest::keyClicks(w, QString::fromUtf8(texto));
}

// Reads what was painted, by grabbing the widget's rendering, rather than any stored value.
QColor corEn(QWidget* w, QPoint punto) {
  return w->grab().toImage().pixelColor(punto);
}

}  // namespace

// Each test builds its own XanelaProba. The tests that rely on focus or real mouse input first
// wait until that window is active.
class PalabrasMatematicasTest : public QObject {
  Q_OBJECT

 private slots:
  // A word search, a dictation, a clock and a written operation as a
  // teacher makes them: what is typed and chosen is in the book file and
  // back in the controls after reopening.
  void aPageMadeIsThereAfterSavingAndReopening_data() {
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QStringList>("accions");  // control=text, or control alone for a click
    QTest::addColumn<QStringList>("columnas");  // column=value the page then holds
    // A word search with text clues leaves 1 in column 26. The picture-clue page in the tests
    // below holds 2 there instead.
    QTest::newRow("sopa") << numero(Tipo::sopa)
                          << QStringList{"sopa1=LOBO", "sopae1=Ouvea", "colorea", "fondosopa=XYZ"}
                          << QStringList{"1=LOBO", "18=Ouvea", "10=1", "28=XYZ", "26=1"};
    QTest::newRow("tabdictado") << numero(Tipo::tabdictado)
                                << QStringList{"texto_dictado=O can ladra", "chkerros_dictado"}
                                << QStringList{"26=1", "8=0"};
    // Column 4 is not in the book file: the random time comes back from
    // column 26 alone.
    QTest::newRow("reloxo") << numero(Tipo::reloxo)
                            << QStringList{"txthora1=7:45", "chhora5", "chhoram2", "chkhalea"}
                            << QStringList{"3=7:45", "8=6", "26=5"};
    // Typing into a multiplication operand selects that operation, so column 8 holds x.
    QTest::newRow("opera") << numero(Tipo::opera)
                           << QStringList{"txtmulti1=123", "txtmulti2=45", "chnumero3"}
                           << QStringList{"8=x", "2=123", "3=45", "26=2"};
  }

  // The page is made and saved in one window, then loaded in a fresh one. Selecting tab 2 there
  // makes the editor store its controls back into the columns, so the check covers both the file
  // and the loaded controls.
  void aPageMadeIsThereAfterSavingAndReopening() {
    QFETCH(int, tipo);
    QFETCH(QStringList, accions);
    QFETCH(QStringList, columnas);
    XanelaProba x;
    x->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(x.xanela.get()));
    // novoLibroConPaxina counts page types from 0, so the 1-based tipo is lowered by one.
    x.novoLibroConPaxina(tipo - 1);
    for (const QString& a : accions) {
      // An action without '=' has one part and becomes a click through a null text.
      const QStringList partes = a.split('=');
      facer(x, partes[0].toUtf8().constData(),
            partes.size() > 1 ? partes[1].toUtf8().constData() : nullptr);
    }
    const QString nome = x.cartafol.filePath("libro.qobe");
    // The save asks its dialog for a file name; the queued name is the answer.
    x.dialogos->arquivos = {nome};
    x->bgardars();

    XanelaProba outra;
    QVERIFY(outra->cargar(nome));
    outra->saltaapaxina(1);
    outra->tipaxinas()->seleccionar(2);
    for (const QString& c : columnas) {
      const QStringList partes = c.split('=');
      QCOMPARE(QString::fromStdString(columna(outra, 1, partes[0].toInt())), partes[1]);
    }
    // Showing the type's own editor loads the page into the controls that the actions touched.
    outra->tipaxinas()->seleccionar(tipo + 6);
    for (const QString& a : accions) {
      const QStringList partes = a.split('=');
      QWidget* w = outra.control<QWidget>(partes[0].toUtf8().constData());
      // A one-part action was a click, so its control must now be a checked button. A Memo is
      // tried before QLineEdit because it is not one.
      if (partes.size() == 1)
        QVERIFY2(qobject_cast<QAbstractButton*>(w)->isChecked(), qPrintable(partes[0]));
      else if (auto* memo = qobject_cast<Memo*>(w))
        QCOMPARE(memo->texto(), partes[1]);
      else
        QCOMPARE(qobject_cast<QLineEdit*>(w)->text(), partes[1]);
    }
  }

  // The word search's picture slots name their files in the window's hidden
  // edit; its label must not lie over the tool bar.
  void theHiddenNameEditCoversNoButton() {
    XanelaProba x;
    for (const char* nome : {"SpeedButton135", "SpeedButton137"}) {
      auto* boton = x.control<QWidget>(nome);
      // childAt at the button's centre returns the topmost child there. It equals the button only
      // if no other widget, such as the hidden edit's label, lies over it.
      QCOMPARE(x->childAt(boton->mapTo(x.xanela.get(), boton->rect().center())), boton);
    }
  }

  void editsTakeNoMoreThanTheirLetters_data() {
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<int>("maximo");
    QTest::newRow("sopa1") << numero(Tipo::sopa) << "sopa1" << 11;
    QTest::newRow("sopae8") << numero(Tipo::sopa) << "sopae8" << 40;
    QTest::newRow("otras_ortograf") << numero(Tipo::tabortograf) << "otras_ortograf" << 6;
    QTest::newRow("txtsuma1") << numero(Tipo::opera) << "txtsuma1" << 9;
    QTest::newRow("txtdivd2") << numero(Tipo::opera) << "txtdivd2" << 10;
    QTest::newRow("txalea2") << numero(Tipo::opera_alea) << "txalea2" << 1;
    QTest::newRow("editfrac2") << numero(Tipo::fraccion) << "editfrac2" << 2;
    QTest::newRow("editafrac1") << numero(Tipo::aleafrac) << "editafrac1" << 1;
  }

  void editsTakeNoMoreThanTheirLetters() {
    QFETCH(int, tipo);
    QFETCH(QString, edit);
    QFETCH(int, maximo);
    XanelaProba x;
    x.novoLibroConPaxina(tipo - 1);
    auto* e = x.control<QLineEdit>(edit.toUtf8().constData());
    // Three keys more than the limit are typed; sopa1, for example, gets 14 sevens and must keep
    // 11. Digits are used so that the digit-only fraction edits accept every key.
    QTest::keyClicks(e, QString(maximo + 3, '7'));
    QCOMPARE(e->text().size(), maximo);
  }

  // The numbers of a fraction take digits only, typed or pasted, and a
  // page saved from the window holds no letter. Letters a book made before
  // holds are shown and kept.
  void fractionNumbersAreDigitsOnly() {
    XanelaProba x;
    x->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(x.xanela.get()));
    x.novoLibroConPaxina(numero(Tipo::fraccion) - 1);
    auto* numerador = x.control<QLineEdit>("editfrac1");
    numerador->setFocus();
    // The letter is refused, so only the 2 stays.
    QTest::keyClicks(numerador, "2a");
    QCOMPARE(numerador->text(), QString("2"));
    // The paste replaces the selected 2, so the result is 2 whether the letter is dropped or the
    // whole paste refused.
    numerador->selectAll();
    QApplication::clipboard()->setText("2a");
    numerador->paste();
    QCOMPARE(numerador->text(), QString("2"));
    // Each edit gets a digit with a letter, space or comma, before or after it. x4 tests a letter
    // typed first.
    for (const auto& [edit, texto] : {std::pair{"editfrac2", "4b"}, std::pair{"editfrac3", "1c"},
                                      std::pair{"editfrac4", "x4"},
                                      std::pair{"editfrac5", "2 "}, std::pair{"editfrac6", "4,"}})
      facer(x, edit, texto);
    const QString nome = x.cartafol.filePath("libro.qobe");
    x.dialogos->arquivos = {nome};
    x->bgardars();
    const QString gardado = QString::fromUtf8(ler(nome));
    // One numero element per fraction edit. The pattern matches any element whose text holds a
    // non-digit character before the closing tag.
    QCOMPARE(gardado.count("<numero>"), 6);
    QVERIFY(!gardado.contains(QRegularExpression("<numero>[^<]*[^0-9<]")));

    XanelaProba outra;
    QVERIFY(outra->cargar(nome));
    outra->saltaapaxina(1);
    outra->tipaxinas()->seleccionar(numero(Tipo::fraccion) + 6);
    // What stays of each typed text once the non-digits are refused: 2a gives 2, x4 gives 4, 4,
    // gives 4.
    const char* const kVistos[] = {"2", "4", "1", "4", "2", "4"};
    for (int n = 1; n <= 6; ++n) {
      const QByteArray edit = "editfrac" + QByteArray::number(n);
      QCOMPARE(outra.control<QLineEdit>(edit.constData())->text(), QString(kVistos[n - 1]));
    }

    // "2a" as a numerator of a book made before is shown as it is, and a
    // save keeps it until the teacher mends it.
    QByteArray contido = ler(nome);
    QVERIFY(contido.contains("<numero>2</numero>"));
    // QByteArray::replace changes every occurrence, so each numero element holding 2 becomes 2a.
    contido.replace("<numero>2</numero>", "<numero>2a</numero>");
    const QString vello = x.cartafol.filePath("vello.qobe");
    escribir(vello, contido);
    XanelaProba terceira;
    QVERIFY(terceira->cargar(vello));
    terceira->saltaapaxina(1);
    terceira->tipaxinas()->seleccionar(numero(Tipo::fraccion) + 6);
    // The loaded text reaches the edit unchanged, letter included.
    QCOMPARE(terceira.control<QLineEdit>("editfrac1")->text(), QString("2a"));
    terceira.dialogos->arquivos = {vello};
    terceira->bgardars();
    QVERIFY(ler(vello).contains("<numero>2a</numero>"));
  }

  void enteringAnOperandSelectsItsOperation() {
    XanelaProba x;
    x->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(x.xanela.get()));
    x.novoLibroConPaxina(numero(Tipo::opera) - 1);
    // A new operation page starts with chopera1 checked. The last pair clicks a sum operand to
    // show the choice can come back to it.
    QVERIFY(x.control<QAbstractButton>("chopera1")->isChecked());
    for (const auto& [operando, boton] :
         {std::pair{"txtdivd2", "chopera5"}, std::pair{"txtresta1", "chopera2"},
          std::pair{"txtsuma4", "chopera1"}}) {
      QTest::mouseClick(x.control<QWidget>(operando), Qt::LeftButton);
      QVERIFY2(x.control<QAbstractButton>(boton)->isChecked(), boton);
    }
  }

  void theWordSearchSwitchesBetweenTextAndPictureClues() {
    XanelaProba x;
    QTemporaryDir rec;
    const QString gato = foto(rec);
    x.novoLibroConPaxina(numero(Tipo::sopa) - 1);
    // The box is unticked at first, so the text panel Panel63 shows and the picture panel Panel21
    // is hidden.
    auto* conImaxes = x.control<QCheckBox>("CheckBox1");
    auto* texto = x.control<QWidget>("Panel63");
    auto* imaxes = x.control<QWidget>("Panel21");
    QVERIFY(!conImaxes->isChecked());
    QVERIFY(texto->isVisible() && !imaxes->isVisible());
    QTest::keyClicks(x.control<QLineEdit>("sopa1"), "GATO");
    QTest::keyClicks(x.control<QLineEdit>("sopae1"), "Mia");

    conImaxes->click();
    QVERIFY(!texto->isVisible() && imaxes->isVisible());
    escollerRecurso(x, rec.path(), 1);
    auto* primeira = x.control<Imaxe>("Image31");
    // The drop on the first picture slot writes the file's path into column 18, the same column
    // the first text clue uses.
    QVERIFY(soltarEn(primeira));
    QCOMPARE(QString::fromStdString(columna(x, 1, 18)), gato);

    // Unticking empties the pictures and their columns at once.
    conImaxes->click();
    QVERIFY(texto->isVisible() && !imaxes->isVisible());
    QVERIFY(primeira->picture().isNull());
    QCOMPARE(columna(x, 1, 18), "");
    // Selecting tab 2 stores the controls. The edits still hold GATO and Mia, so the text clues
    // come back into columns 1 and 18.
    x->tipaxinas()->seleccionar(2);
    QCOMPARE(columna(x, 1, 26), "1");
    QCOMPARE(columna(x, 1, 18), "Mia");
    QCOMPARE(columna(x, 1, 1), "GATO");
  }

  void aTextCluePageAfterAPicturePageKeepsItsClues() {
    XanelaProba x;
    QTemporaryDir rec;
    const QString gato = foto(rec);
    x.novoLibroConPaxina(numero(Tipo::sopa) - 1);
    // After these two calls the book has a second word search page. The writes to paxinas[2] below
    // rely on it.
    x->SpeedButton11Click();
    x->iniciatipo(numero(Tipo::sopa) - 1);
    auto& paxinas = x->libro().paxinas;
    // Page 1 is given text clues in the model directly: 1 in column 26 and a clue in column 18.
    paxinas[1][26] = "1";
    paxinas[1][18] = "Mia";
    x->SpeedButton9Click();  // page 2 is stored from the controls, then page 1 shown
    // These writes come after the store of page 2, so the next page step loads them: 2 in column
    // 26 and a picture path as the first clue.
    paxinas[2][26] = "2";
    paxinas[2][18] = gato.toStdString();
    x->SpeedButton10Click();
    QVERIFY(x.control<QCheckBox>("CheckBox1")->isChecked());
    QVERIFY(!x.control<Imaxe>("Image31")->picture().isNull());
    QCOMPARE(x.control<QLineEdit>("sopae1")->text(), QString());

    // Showing page 1 unticks the box, which empties its clue columns; the
    // edits were filled first, so the store writes the clues back.
    x->SpeedButton9Click();
    QVERIFY(!x.control<QCheckBox>("CheckBox1")->isChecked());
    QCOMPARE(x.control<QLineEdit>("sopae1")->text(), QString("Mia"));
    QVERIFY(x.control<Imaxe>("Image31")->picture().isNull());
    // Stepping to page 2 stores page 1 again, so the model holds what both pages showed.
    x->SpeedButton10Click();
    QCOMPARE(columna(x, 1, 18), "Mia");
    QCOMPARE(columna(x, 2, 18), gato.toStdString());
    QCOMPARE(columna(x, 2, 26), "2");
  }

  void squaresArePaintedWithThePaletteColour() {
    XanelaProba x;
    x.novoLibroConPaxina(numero(Tipo::cadros) - 1);
    auto* cadros = x.control<Grade>("pncadros");
    auto* aleatorio = x.control<QCheckBox>("chcadroalea");
    QVERIFY(aleatorio->isChecked());
    // The marker label sits 40 pixels per palette slot plus 48, so slot 7 puts it at 328.
    QTest::mouseClick(x.control<PanelCor>("corpanel7"), Qt::LeftButton);
    QCOMPARE(x.control<QLabel>("marcapnc")->x(), 40 * 7 + 48);
    // The first click on a square unticks the random check box.
    QTest::mouseClick(cadros, Qt::LeftButton, {}, QPoint(20, 20));
    QVERIFY(!aleatorio->isChecked());
    QCOMPARE(corEn(cadros, {20, 20}), QColor(Qt::black));
    QTest::mouseClick(x.control<PanelCor>("corpanel1"), Qt::LeftButton);
    QTest::mouseClick(cadros, Qt::LeftButton, {}, QPoint(60, 20));
    QTest::mouseClick(cadros, Qt::LeftButton, {}, QPoint(100, 20));
    // A second click with the same colour empties the square again.
    QTest::mouseClick(cadros, Qt::LeftButton, {}, QPoint(100, 20));  // a painted square empties
    QTest::mouseClick(cadros, Qt::LeftButton, {}, QPoint(60, 260));
    x->tipaxinas()->seleccionar(2);
    // Squares are read as 40 pixels across. Points x 20, 60 and 100 are the first three squares of
    // a row, and y 260 lies in the seventh row, so that row's digit goes to column 7. Palette 7
    // wrote 8, palette 1 wrote 2, and an emptied square is 0.
    QCOMPARE(columna(x, 1, 1), "82000000");
    QCOMPARE(columna(x, 1, 7), "02000000");
    QCOMPARE(columna(x, 1, 26), "1");

    // A square from elsewhere that holds no digit is white.
    x->libro().paxinas[1][1] = "a3";
    x->tipaxinas()->seleccionar(tab(Tipo::cadros));
    QCOMPARE(corEn(cadros, {20, 20}), QColor(Qt::white));
    QCOMPARE(corEn(cadros, {60, 20}), QColor(Qt::blue));
    x->tipaxinas()->seleccionar(2);
    // The non-digit is kept on the store, and the short row comes back eight long, filled with 0.
    QCOMPARE(columna(x, 1, 1), "a3000000");
  }

  void formulaKeysAndDoubleClickWriteTheRows() {
    XanelaProba x;
    x.novoLibroConPaxina(numero(Tipo::formula) - 1);
    auto* grade = x.control<Grade>("datosformula");
    QCOMPARE(columna(x, 1, 7), std::string(17, ' '));
    // Cells are read as 36 pixels square, so this click hits the third cell of the first row.
    // grade->texto takes that cell as column 3, row 1.
    QTest::mouseClick(grade, Qt::LeftButton, {}, QPoint(2 * 36 + 18, 18));
    QTest::keyClicks(grade, "i2");
    QCOMPARE(grade->texto(3, 1), QString("i2"));
    QTest::keyClick(grade, Qt::Key_Right);
    QTest::keyClicks(grade, "O");
    // The typed 2 is written into column 7, and its i marker goes into column 19 at the same
    // place.
    QCOMPARE(columna(x, 1, 7).substr(0, 5), "  2O ");
    QCOMPARE(columna(x, 1, 19).substr(0, 5), "00i00");

    // A double click on the fifth cell of the second row turns the fifth character of column 2 to
    // 0 and paints the cell light yellow.
    QTest::mouseDClick(grade, Qt::LeftButton, {}, QPoint(4 * 36 + 18, 36 + 18));
    QCOMPARE(columna(x, 1, 2).substr(0, 6), "111101");
    QCOMPARE(corEn(grade, {4 * 36 + 30, 36 + 30}), QColor(0xFF, 0xFF, 0x80));
    x->tipaxinas()->seleccionar(2);
    QCOMPARE(columna(x, 1, 26), "1");
    x->tipaxinas()->seleccionar(tab(Tipo::formula));
    // Reloaded from the columns, the cell shows its digit before the marker.
    QCOMPARE(grade->texto(3, 1), QString("2i"));
    QTest::mouseDClick(grade, Qt::LeftButton, {}, QPoint(4 * 36 + 18, 36 + 18));
    x->tipaxinas()->seleccionar(2);
    // The second double click on the same cell turns column 26 from 1 back to 0.
    QCOMPARE(columna(x, 1, 26), "0");
  }

  void aTextFileDroppedOnAMemoReplacesItsTextOnlyWhenRead_data() {
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("memo");
    QTest::newRow("tabortograf") << numero(Tipo::tabortograf) << "texto_ortograf";
    QTest::newRow("tabdictado") << numero(Tipo::tabdictado) << "texto_dictado";
  }

  void aTextFileDroppedOnAMemoReplacesItsTextOnlyWhenRead() {
    QFETCH(int, tipo);
    QFETCH(QString, memo);
    XanelaProba x;
    QTemporaryDir rec;
    const QString arquivo = rec.filePath("ditado.txt");
    // CRLF line ends and a UTF-8 ú. The drop keeps the inner line break but not the trailing one.
    escribir(arquivo, "Unha\r\nD\xC3\xBA" "as\r\n");
    x.novoLibroConPaxina(tipo - 1);
    auto* m = x.control<Memo>(memo.toUtf8().constData());
    QTest::keyClicks(m, "vello");
    escollerRecurso(x, rec.path(), 4);
    // The dropped file replaces vello entirely.
    QVERIFY(soltarEn(m->viewport()));
    QCOMPARE(m->texto(), QString("Unha\r\nDúas"));
    QVERIFY(x.dialogos->avisos.isEmpty());

    // A file gone since it was listed: the memo keeps its text and the
    // teacher is told why.
    m->moveCursor(QTextCursor::End);
    QTest::keyClicks(m, "!");
    // The file is removed after the gallery listed it, so the second drop finds nothing to read.
    QFile::remove(arquivo);
    QVERIFY(soltarEn(m->viewport()));
    QCOMPARE(m->texto(), QString("Unha\r\nDúas!"));
    QCOMPARE(x.dialogos->avisos.size(), 1);
    QVERIFY(x.dialogos->avisos.front().startsWith(arquivo));
    x->tipaxinas()->seleccionar(2);
    // The memo's text is stored in UTF-8 with its CRLF.
    QCOMPARE(x->libro().textospax[1][1], std::string("Unha\r\nD\xC3\xBA" "as!"));
  }

  void aPictureIsNoTextForAMemo() {
    XanelaProba x;
    QTemporaryDir rec;
    foto(rec);
    x.novoLibroConPaxina(numero(Tipo::tabdictado) - 1);
    escollerRecurso(x, rec.path(), 1);
    // soltarEn reports that the memo takes no picture.
    QVERIFY(!soltarEn(x.control<Memo>("texto_dictado")->viewport()));
  }
};

QTEST_MAIN(PalabrasMatematicasTest)
#include "palabras_matematicas_test.moc"
