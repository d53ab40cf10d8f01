// The picture, label and movable-picture editors driven through the window:
// what the author places with the mouse or by dropping a gallery file lands
// in the page's columns, clamped at the preview's edges; the puzzle's two
// pages and grid; the numbered placeholders and the exclusive options of
// moveimx.
#include <QCheckBox>
#include <QDropEvent>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QToolButton>
#include <QtTest>

#include "editors/galerias.h"
#include "editors/imaxe.h"
#include "editors/soltar.h"
#include "platform/memo.h"
#include "platform/panel_boton.h"
#include "platform/panel_cor.h"
#include "platform/pestanas.h"
#include "shell/medios.h"
#include "xanela_proba.h"

namespace {

// A window with a new book of one page of the given type and a resource
// folder holding a picture 300 x 200, an animation and two texts.
struct Editor {
  XanelaProba x;
  QTemporaryDir rec;

  // Takes the tab-style type: the page is made with tipo - 1 and volver adds six, so Editor(5)
  // makes page type 4 and comes back through tab 11.
  explicit Editor(int tipo) {
    QImage foto(300, 200, QImage::Format_RGB32);
    foto.fill(Qt::green);
    foto.save(rec.filePath("foto.png"));
    escribir(rec.filePath("xiro.swf"), "FWS");
    escribir(rec.filePath("texto.txt"), "liña 1\r\nliña 2");
    x.novoLibroConPaxina(tipo - 1);
    // The folder is set after the new book is made, and ponrecursos then fills the galleries from
    // it. A test that adds a file later calls ponrecursos again.
    x->libro().config.txtdirrec = rec.path().toStdString();
    x->medios().galerias().ponrecursos();
  }

  template <typename T = QWidget>
  T* c(const char* nome) { return x.control<T>(nome); }
  // This is always page 1, the one page the constructor's new book holds. The reference lets tests
  // write columns directly.
  std::string& columna(int n) { return x->libro().paxinas[1][static_cast<size_t>(n)]; }
  std::string camino(const char* nome) { return rec.filePath(nome).toStdString(); }

  // Selects a gallery file: kind 1 images, 3 animations, 4 texts.
  void escoller(int tipo, const char* nome) {
    x->medios().galerias().ALIMAXESClick(tipo);
    // Indexed by kind - 1, so 1 lists images, 2 sounds, 3 animations and 4 texts; any other kind
    // reads past the array.
    static const char* const kListas[] = {"flimaxe", "flsons", "flanima", "fltextos"};
    auto* lista = c<QListWidget>(kListas[tipo - 1]);
    const auto atopados = lista->findItems(nome, Qt::MatchExactly);
    // QVERIFY returns from this helper only, so a missing file fails the test while the caller
    // keeps running with nothing selected.
    QVERIFY(!atopados.isEmpty());
    lista->setCurrentItem(atopados.front());
  }

  void gardar() { x->tipaxinas()->seleccionar(XanelaPrincipal::kPasar); }
  void volver(int tipo) { x->tipaxinas()->seleccionar(tipo + 6); }
};

// A gallery drag dropped at a point of a control; true when it was taken.
bool soltarEn(QWidget* destino, QPoint onde) {
  // The drag carries the kMimeRecurso type. The file that lands is the one escoller last selected,
  // as the checks on the stored paths show.
  QMimeData datos;
  datos.setData(kMimeRecurso, "x");
  QDragEnterEvent entrar(onde, Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(destino, &entrar);
  // As in a real drag, a drop goes only to a target that accepted the enter, so a refused target
  // returns false without seeing a drop.
  if (!entrar.isAccepted()) return false;
  QDropEvent soltar(QPointF(onde), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(destino, &soltar);
  return soltar.isAccepted();
}

// The mouse pressed at desde on a control, moved by (dx, dy) and released.
void arrastrar(QWidget* control, QPoint desde, int dx, int dy) {
  QTest::mousePress(control, Qt::LeftButton, {}, desde);
  const QPointF ata = desde + QPoint(dx, dy);
  // The move reports no button changed but the left one held, which is how a drag move looks. The
  // global point is mapped from the control so both positions agree.
  QMouseEvent mover(QEvent::MouseMove, ata, control->mapToGlobal(ata), Qt::NoButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(control, &mover);
  QTest::mouseRelease(control, Qt::LeftButton, {}, ata.toPoint());
}

}  // namespace

class EditoresColocarTest : public QObject {
  Q_OBJECT
 private slots:
  void xrayBackgroundIsPlacedWhereDroppedAndDraggedInsideItsFrame() {
    Editor e(5);
    e.escoller(1, "foto.png");
    QVERIFY(soltarEn(e.c("raitxtf"), QPoint(5, 7)));
    auto* fondo = e.c<Imaxe>("Image17");
    QCOMPARE(fondo->pos(), QPoint(5, 7));
    QCOMPARE(fondo->size(), QSize(300, 200));
    QCOMPARE(e.columna(6), e.camino("foto.png"));
    arrastrar(fondo, QPoint(20, 20), 40, -30);  // past the top edge
    // Dropped at (5, 7) and moved by (40, -30) to (45, -23). The top edge clamps y to 0, and the
    // store writes 45 and 0 to columns 8 and 9.
    QCOMPARE(fondo->pos(), QPoint(45, 0));
    e.gardar();
    QCOMPARE(e.columna(8), std::string("45"));
    QCOMPARE(e.columna(9), std::string("0"));
  }

  void xrayRefusesAnAnimationUnderTheCover() {
    Editor e(5);
    e.escoller(3, "xiro.swf");
    // The animation is refused on the cover, whose column 14 stays empty, but the background
    // picture Image17 takes it and stores it in column 6.
    QVERIFY(!soltarEn(e.c("raitxt"), QPoint(2, 2)));
    QVERIFY(e.columna(14).empty());
    QVERIFY(soltarEn(e.c("Image17"), QPoint(2, 2)));
    QCOMPARE(e.columna(6), e.camino("xiro.swf"));
  }

  void xrayHoleIsAlwaysAWholeNumber() {
    Editor e(5);
    auto* burato = e.c<QLineEdit>("raibur");
    QCOMPARE(burato->text(), QString("50"));
    // A letter never gets in; an emptied edit is no number either.
    burato->selectAll();
    QTest::keyClicks(burato, "a");
    QCOMPARE(burato->text(), QString("50"));
    QTest::keyClick(burato, Qt::Key_Backspace);
    // selectAll, a refused letter and a backspace empty the edit, which then reads 20 and makes
    // the hole 20 x 20. Typing 75 over it gives a 75 x 75 hole, stored in column 4.
    QCOMPARE(burato->text(), QString("20"));
    QCOMPARE(e.c("cbura")->size(), QSize(20, 20));
    burato->selectAll();
    QTest::keyClicks(burato, "75");
    QCOMPARE(e.c("cbura")->size(), QSize(75, 75));
    e.gardar();
    QCOMPARE(e.columna(4), std::string("75"));
  }

  void xrayCoverColourReachesThePageAtOnce() {
    Editor e(5);
    e.x.dialogos->cores.push_back(QColor(0x0A, 0x0B, 0x0C));
    emit e.c<PanelCor>("raicol")->premido();
    // There is no gardar here: the cover colour reaches column 29 as soon as it is picked.
    QCOMPARE(e.columna(29), std::string("0A0B0C"));
  }

  void aTextDropOnTheXrayMemoReadsFirstAndSaysWhyItFails() {
    Editor e(5);
    auto* memo = e.c<Memo>("raitext");
    memo->setPlainText("antes");
    e.escoller(4, "texto.txt");
    // The file is removed after it is chosen, so the drop is still taken but leaves the old text
    // and raises one warning.
    QFile::remove(e.rec.filePath("texto.txt"));
    // Tried on the viewport first, then on the memo itself; the || stops at the first one that
    // takes the drop.
    QVERIFY(soltarEn(memo->viewport(), QPoint(2, 2)) || soltarEn(memo, QPoint(2, 2)));
    QCOMPARE(memo->toPlainText(), QString("antes"));
    QCOMPARE(e.x.dialogos->avisos.size(), 1);
    escribir(e.rec.filePath("texto.txt"), "liña 1\r\nliña 2");
    QVERIFY(soltarEn(memo->viewport(), QPoint(2, 2)) || soltarEn(memo, QPoint(2, 2)));
    QCOMPARE(memo->toPlainText(), QString("liña 1\nliña 2"));
  }

  void labelPointsStartInPlaceAndStopAtTheEdges() {
    Editor e(20);
    QCOMPARE(e.c("punto1")->pos(), QPoint(400, 10));
    QCOMPARE(e.c("punto6")->pos(), QPoint(400, 210));
    QCOMPARE(e.columna(24), std::string("210"));
    // From x 400, a move of -450 reaches -50 and is clamped to 0, and y ends 15 lower at 55.
    // Columns 8 and 20 hold punto2's x and y, which load back unchanged.
    arrastrar(e.c("punto2"), QPoint(5, 5), -450, 15);
    QCOMPARE(e.c("punto2")->pos(), QPoint(0, 55));
    e.gardar();
    QCOMPARE(e.columna(8), std::string("0"));
    QCOMPARE(e.columna(20), std::string("55"));
    e.volver(20);
    QCOMPARE(e.c("punto2")->pos(), QPoint(0, 55));
  }

  void aPictureDroppedOnALabelBecomesThatLabel() {
    Editor e(20);
    e.escoller(1, "foto.png");
    QVERIFY(soltarEn(e.c("etiq3"), QPoint(2, 2)));
    e.gardar();
    QCOMPARE(e.columna(3), e.camino("foto.png"));
  }

  void movablePicturesStartAsNumberedPlaceholders() {
    Editor e(23);
    for (int k = 1; k <= 6; ++k) {
      auto* imaxe = e.c<Imaxe>(qPrintable(QString("imxmov%1").arg(k)));
      // Start places follow 10 + 60 * (k - 1) at x 420, so y runs 10, 70, ... 310. Columns 12 and
      // 24 hold the sixth picture's 420 and 310.
      QCOMPARE(imaxe->pos(), QPoint(420, 10 + 60 * (k - 1)));
      QCOMPARE(imaxe->size(), QSize(40, 40));
      QVERIFY(!imaxe->picture().isNull());
    }
    QCOMPARE(e.columna(12), std::string("420"));
    QCOMPARE(e.columna(24), std::string("310"));
  }

  void aMovablePictureIsDroppedDraggedAndClearedBackToItsPlaceholder() {
    Editor e(23);
    auto* imaxe = e.c<Imaxe>("imxmov2");
    e.escoller(1, "foto.png");
    QVERIFY(soltarEn(imaxe, QPoint(2, 2)));
    QCOMPARE(e.columna(2), e.camino("foto.png"));
    QCOMPARE(imaxe->size(), QSize(300, 200));
    QVERIFY(!e.c("marcomvi")->isHidden());
    arrastrar(imaxe, QPoint(10, 10), -30, 5);
    // imxmov2 starts at (420, 70), and the move of (-30, 5) gives (390, 75), stored in columns 8
    // and 20. With the sixth picture's 12 and 24, the checks fit picture k's x in column 6 + k and
    // its y in column 18 + k.
    QCOMPARE(imaxe->pos(), QPoint(390, 75));
    QCOMPARE(e.c<QLineEdit>("movimxcorx")->text(), QString("390"));
    QCOMPARE(e.c<QLineEdit>("etiqimx")->text(), QString("foto.png"));
    e.gardar();
    QCOMPARE(e.columna(8), std::string("390"));
    QCOMPARE(e.columna(20), std::string("75"));
    e.volver(23);
    QCOMPARE(imaxe->pos(), QPoint(390, 75));
    // The clear button empties the picture last pressed, where it stands.
    QTest::mouseClick(imaxe, Qt::LeftButton, {}, QPoint(5, 5));
    e.c<QToolButton>("SpeedButton103")->click();
    QVERIFY(e.columna(2).empty());
    QCOMPARE(imaxe->size(), QSize(40, 40));
    QCOMPARE(imaxe->pos(), QPoint(390, 75));
    // Emptied, it goes back to its start place on the next load.
    e.gardar();
    e.volver(23);
    // (420, 70) is imxmov2's start place, 10 + 60 * 1.
    QCOMPARE(imaxe->pos(), QPoint(420, 70));
  }

  void moveimxOptionsAreExclusive() {
    Editor e(23);
    auto* ver = e.c<QCheckBox>("movimxver");
    auto* senorde = e.c<QCheckBox>("senorde");
    auto* libre = e.c<QCheckBox>("libre");
    ver->click();
    libre->click();
    // libre clears ver and senorde clears libre. The store writes 2 to column 26 with senorde
    // alone on, and 0 once senorde is cleared too.
    QVERIFY(!ver->isChecked());
    senorde->click();
    QVERIFY(!libre->isChecked());
    e.gardar();
    QCOMPARE(e.columna(26), std::string("2"));
    e.volver(23);
    QVERIFY(senorde->isChecked());
    senorde->click();
    e.gardar();
    QCOMPARE(e.columna(26), std::string("0"));
  }

  void textLabelPictureLiesWhereDroppedAndItsLabelsStopAtTheEdges() {
    Editor e(30);
    auto* imaxe = e.c<Imaxe>("imxetiq2");
    e.escoller(1, "foto.png");
    QVERIFY(soltarEn(imaxe, QPoint(15, 30)));
    QCOMPARE(imaxe->pos(), QPoint(15, 30));
    QCOMPARE(e.c<QLineEdit>("imxetiq2x")->text(), QString("15"));
    QCOMPARE(e.c<QLineEdit>("imxetiq2y")->text(), QString("30"));
    arrastrar(e.c("Panel50"), QPoint(4, 4), 10, -200);
    // The panel ends at (480, 0): after the move of -200, y is clamped at the top edge.
    QCOMPARE(e.c("Panel50")->pos(), QPoint(480, 0));
    e.gardar();
    QCOMPARE(e.columna(28), std::string("15"));
    QCOMPARE(e.columna(29), std::string("30"));
    QCOMPARE(e.columna(8), std::string("480"));
    QCOMPARE(e.columna(20), std::string("0"));
    // Clearing the picture moves it to the corner; its place stays stored.
    e.volver(30);
    e.c<QToolButton>("SpeedButton173")->click();
    QCOMPARE(imaxe->pos(), QPoint(0, 0));
    e.gardar();
    QCOMPARE(e.columna(28), std::string("15"));
  }

  void puzzlePagesAndGrid() {
    Editor e(3);
    auto* imaxePaxina = e.c("Panel23");
    auto* fondoPaxina = e.c("Panel24");
    QVERIFY(!imaxePaxina->isHidden());
    QVERIFY(fondoPaxina->isHidden());
    // Premido on Panel26 switches to the background page, and that button takes the colour FF8040.
    // After a reload, the picture page is shown and Panel25 has the colour.
    emit e.c<PanelBoton>("Panel26")->premido();
    QVERIFY(imaxePaxina->isHidden());
    QVERIFY(!fondoPaxina->isHidden());
    QCOMPARE(e.c<PanelBoton>("Panel26")->colornormal(), QColor(0xFF, 0x80, 0x40));
    e.escoller(1, "foto.png");
    QVERIFY(soltarEn(e.c("Image15"), QPoint(2, 2)));
    QCOMPARE(e.columna(6), e.camino("foto.png"));
    // Leaving and coming back shows the picture page again.
    e.gardar();
    e.volver(3);
    QVERIFY(!imaxePaxina->isHidden());
    QCOMPARE(e.c<PanelBoton>("Panel25")->colornormal(), QColor(0xFF, 0x80, 0x40));

    auto* grade = e.c<Imaxe>("imagegre");
    QVERIFY(grade->isHidden());
    e.c<QLineEdit>("colum")->setText("3");
    // With 3 columns, the 300 x 200 picture fits the box unscaled, so the grid is drawn at that
    // size with lines at x 101 and 202.
    QVERIFY(soltarEn(e.c("Image1"), QPoint(2, 2)));
    QCOMPARE(e.columna(14), e.camino("foto.png"));
    QVERIFY(!grade->isHidden());
    QCOMPARE(grade->size(), QSize(300, 200));
    const QImage lineas = grade->picture().toImage();
    QCOMPARE(lineas.pixelColor(101, 50), QColor(Qt::black));  // 300 / 3 + 1
    QCOMPARE(lineas.pixelColor(202, 50), QColor(Qt::black));
    QCOMPARE(lineas.pixelColor(150, 50), QColor(Qt::green));
    // Zero rows, a cleared grid and SpeedButton108 leave the grid with no picture. The store keeps
    // the 0 from filas in column 9 and the 3 from colum in column 10.
    e.c<QLineEdit>("filas")->setText("0");
    grade->clear();
    e.c<QToolButton>("SpeedButton108")->click();
    QVERIFY(grade->picture().isNull());
    e.gardar();
    QCOMPARE(e.columna(9), std::string("0"));
    QCOMPARE(e.columna(10), std::string("3"));
  }

  // A picture larger than the puzzle's box is shown scaled down into it;
  // the grid lies over the picture as shown and cuts it into the rows and
  // columns asked for.
  void puzzleGridCutsThePictureAsShown() {
    Editor e(3);
    QImage foto(1200, 900, QImage::Format_RGB32);
    foto.fill(Qt::green);
    foto.save(e.rec.filePath("grande.png"));
    // The galleries were filled in the constructor, so they are filled again for escoller to find
    // the new file.
    e.x->medios().galerias().ponrecursos();
    e.c<QLineEdit>("filas")->setText("3");
    e.c<QLineEdit>("colum")->setText("4");
    e.escoller(1, "grande.png");
    QVERIFY(soltarEn(e.c("Image1"), QPoint(2, 2)));
    auto* grade = e.c<Imaxe>("imagegre");
    QVERIFY(!grade->isHidden());
    // 1200 x 900 fitted into the box of 420 x 320.
    QCOMPARE(grade->size(), QSize(420, 315));
    // The scale is the smaller of 420 / 1200 = 0.35 and 320 / 900 ≈ 0.356, giving 420 x 315, which
    // lies wholly inside panelpuz.
    QVERIFY(e.c("panelpuz")->rect().contains(grade->geometry()));
    const QImage lineas = grade->picture().toImage();
    QCOMPARE(lineas.size(), grade->size());
    // 420 / 4 + 1 and 315 / 3 + 1 pixels apart.
    for (int x : {106, 212, 318}) QCOMPARE(lineas.pixelColor(x, 50), QColor(Qt::black));
    for (int y : {106, 212}) QCOMPARE(lineas.pixelColor(50, y), QColor(Qt::black));
    for (QPoint p : {QPoint(50, 50), QPoint(160, 160), QPoint(370, 270)})
      QCOMPARE(lineas.pixelColor(p), QColor(Qt::green));
  }
};

QTEST_MAIN(EditoresColocarTest)
#include "editores_colocar_test.moc"
