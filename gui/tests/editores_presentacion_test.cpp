// The text, link, menu, gallery and pair editors driven through the window:
// frames and buttons placed with the mouse land in the page when let go and
// stop at the preview's edges, the menu keeps the text of every entry it
// leaves, the numbered media slots write their own columns only, the pairs
// page switches mode on a real change of its box, and an outline is turned
// into lines once.
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include "editors/galerias.h"
#include "editors/imaxe.h"
#include "platform/edit_etiquetada.h"
#include "platform/memo.h"
#include "platform/panel_cor.h"
#include "platform/pestanas.h"
#include "platform/visor_html.h"
#include "shell/medios.h"
#include "soltar_proba.h"
#include "xanela_proba.h"

namespace {

// A window with a new book of one page of the given type and a resource
// folder holding a picture 300 x 200, a small picture and a sound.
struct Editor {
  XanelaProba x;
  QTemporaryDir rec;
  int tipo;

  explicit Editor(int t) : tipo(t) {
    QImage foto(300, 200, QImage::Format_RGB32);
    foto.fill(Qt::green);
    foto.save(rec.filePath("foto.png"));
    QImage punto(6, 6, QImage::Format_RGB32);
    punto.fill(Qt::red);
    punto.save(rec.filePath("punto.png"));
    escribir(rec.filePath("son.mp3"), "ID3");
    x.novoLibroConPaxina(tipo - 1);
    x->libro().config.txtdirrec = rec.path().toStdString();
    x->medios().galerias().ponrecursos();
  }

  template <typename T = QWidget>
  T* c(const char* nome) { return x.control<T>(nome); }
  template <typename T = QWidget>
  T* c(const QString& nome) { return x.control<T>(qPrintable(nome)); }
  std::string& columna(int n) { return x->libro().paxinas[1][static_cast<size_t>(n)]; }
  std::string& texto(int n) { return x->libro().textospax[1][static_cast<size_t>(n)]; }
  std::string camino(const char* nome) { return rec.filePath(nome).toStdString(); }

  // Selects a gallery file: kind 1 images, 2 sounds.
  void escoller(int clase, const char* nome) {
    x->medios().galerias().ALIMAXESClick(clase);
    auto* lista = c<QListWidget>(clase == 1 ? "flimaxe" : "flsons");
    const auto atopados = lista->findItems(nome, Qt::MatchExactly);
    QVERIFY(!atopados.isEmpty());
    lista->setCurrentItem(atopados.front());
  }

  // Leaves the page (the store) and comes back to it (the load).
  void gardar() { x->tipaxinas()->seleccionar(XanelaPrincipal::kPasar); }
  void volver() { x->tipaxinas()->seleccionar(tipo + 6); }
};

void mover(QWidget* control, QPoint ata, Qt::MouseButtons botons) {
  QMouseEvent evento(QEvent::MouseMove, QPointF(ata), control->mapToGlobal(QPointF(ata)),
                     Qt::NoButton, botons, Qt::NoModifier);
  QApplication::sendEvent(control, &evento);
}

// The mouse pressed at desde on a control, moved by (dx, dy) and released.
void arrastrar(QWidget* control, QPoint desde, int dx, int dy) {
  QTest::mousePress(control, Qt::LeftButton, {}, desde);
  const QPoint ata = desde + QPoint(dx, dy);
  mover(control, ata, Qt::LeftButton);
  QTest::mouseRelease(control, Qt::LeftButton, {}, ata);
}

std::string s(int n) {
  return std::to_string(n);
}

}  // namespace

class EditoresPresentacionTest : public QObject {
  Q_OBJECT
 private slots:
  void imaxetextFramesArePlacedByTheMouseAndKeptWhenLetGo() {
    Editor e(2);
    auto* bimax = e.c("bimax");
    auto* basetext = e.c("basetext");
    QCOMPARE(bimax->pos(), QPoint(0, 0));
    QCOMPARE(basetext->geometry(), QRect(50, 50, 200, 200));
    e.escoller(1, "foto.png");
    QVERIFY(soltarEn(e.c("Image3")));
    QCOMPARE(bimax->size(), QSize(300, 200));
    arrastrar(e.c("Image3"), QPoint(10, 10), 70, -40);  // past the top edge
    QCOMPARE(bimax->pos(), QPoint(70, 0));
    QCOMPARE(e.columna(28), std::string("70"));
    QCOMPARE(e.columna(29), std::string("0"));
    QCOMPARE(e.c<QLineEdit>("imtextox")->text(), QString("70"));
    arrastrar(e.c("movtext"), QPoint(5, 5), 60, 40);
    QCOMPARE(basetext->geometry(), QRect(110, 90, 200, 200));  // moved, not resized
    arrastrar(e.c("movtext"), QPoint(5, 5), -200, -10);  // past the left edge
    QCOMPARE(basetext->pos(), QPoint(0, 80));
    QCOMPARE(e.columna(8), std::string("0"));
    QCOMPARE(e.columna(9), std::string("80"));
    // The lower-right corner follows the pointer while the left button
    // alone is held; too small a frame or another button changes nothing.
    QTest::mousePress(basetext, Qt::LeftButton, {}, QPoint(198, 198));
    mover(basetext, QPoint(20, 300), Qt::LeftButton);
    mover(basetext, QPoint(260, 150), Qt::RightButton);
    QCOMPARE(basetext->size(), QSize(200, 200));
    mover(basetext, QPoint(260, 150), Qt::LeftButton);
    QTest::mouseRelease(basetext, Qt::LeftButton, {}, QPoint(260, 150));
    QCOMPARE(basetext->size(), QSize(260, 150));
    QCOMPARE(e.c("visortexto")->size(), QSize(248, 138));
    QCOMPARE(e.columna(11), std::string("260"));
    QCOMPARE(e.columna(10), std::string("150"));
    e.gardar();
    e.volver();
    QCOMPARE(basetext->geometry(), QRect(0, 80, 260, 150));
    QCOMPARE(bimax->geometry(), QRect(70, 0, 300, 200));
    QCOMPARE(e.columna(21), std::string("1"));
  }

  void imaxetextSmallPictureFrameIs20AfterTheDropAnd40AfterALoad() {
    Editor e(2);
    e.escoller(1, "punto.png");
    QVERIFY(soltarEn(e.c("Image3")));
    QCOMPARE(e.c("bimax")->size(), QSize(20, 20));
    e.gardar();
    e.volver();
    QCOMPARE(e.c("bimax")->size(), QSize(40, 40));
  }

  void ligaButtonsStopAtTheEdgesAndReachThePageWhenLetGo() {
    Editor e(9);
    const QPoint lugares[] = {{50, 300}, {225, 300}, {400, 300}};
    const char* const paneis[] = {"Panel42", "Panel43", "Panel44"};
    for (int i = 0; i < 3; ++i) QCOMPARE(e.c(paneis[i])->pos(), lugares[i]);
    QCOMPARE(e.c("Panel45")->height(), 20);
    arrastrar(e.c("Panel43"), QPoint(4, 10), -300, -320);
    QCOMPARE(e.c("Panel43")->pos(), QPoint(0, 0));
    QCOMPARE(e.columna(10), std::string("0"));
    QCOMPARE(e.columna(20), std::string("0"));
    arrastrar(e.c("Panel44"), QPoint(4, 10), -30, -100);
    QCOMPARE(e.columna(11), std::string("370"));
    QCOMPARE(e.columna(21), std::string("200"));
    // A picture dropped on a caption leaves its file name as the caption.
    e.escoller(1, "foto.png");
    QVERIFY(soltarEn(e.c("txtliga2")));
    QCOMPARE(e.columna(3), e.camino("foto.png"));
    e.gardar();
    QCOMPARE(e.columna(3), std::string("foto.png"));
    QCOMPARE(e.columna(9), std::string("50"));
    QCOMPARE(e.columna(19), std::string("300"));
  }

  void menuKeepsTheTextOfTheEntryItLeavesAndOfTheEntryShown() {
    Editor e(15);
    e.gardar();
    for (int n = 1; n <= 6; ++n) e.texto(n) = "texto " + s(n);
    e.volver();
    auto* visor = e.c<VisorHtml>("visormenu");
    QCOMPARE(visor->texto(), QString("texto 1"));
    e.c<QPushButton>("boton3")->click();
    QCOMPARE(visor->texto(), QString("texto 3"));
    visor->cargar("<b>tres</b>");  // as the text dialogs give it back
    QTest::mouseClick(e.c("txtmenu5"), Qt::LeftButton);
    QCOMPARE(visor->texto(), QString("texto 5"));
    QCOMPARE(e.c("marcamenu")->geometry().center().y(), e.c("boton5")->geometry().center().y());
    visor->cargar("<i>cinco</i>");
    e.gardar();
    QCOMPARE(e.texto(3), std::string("<b>tres</b>"));
    QCOMPARE(e.texto(5), std::string("<i>cinco</i>"));
    QCOMPARE(e.texto(1), std::string("texto 1"));
    e.volver();
    QCOMPARE(visor->texto(), QString("texto 1"));
  }

  void newMenuPageTakesTheLastMenuColoursUntilANewBook() {
    Editor e(15);
    e.x.dialogos->cores.push_back(QColor(0x12, 0x34, 0x56));
    emit e.c<PanelCor>("cboton")->premido();
    QCOMPARE(e.c<QLineEdit>("txtmenu1")->palette().color(QPalette::Base), QColor(0x12, 0x34, 0x56));
    e.gardar();
    QCOMPARE(e.columna(18), std::string("123456"));
    e.x->iniciatipo(14);  // a second menu page
    QCOMPARE(e.x->libro().paxinas[2][18], std::string("123456"));
    e.x.dialogos->respostas = {true};  // yes, empty the book
    e.x.novoLibroConPaxina(14);
    QCOMPARE(e.columna(18), std::string("84E1FD"));
    QCOMPARE(e.columna(19), std::string("000000"));
  }

  void menuEntryImageGoesToTheSelectedEntrysColumn() {
    Editor e(15);
    e.c<QPushButton>("boton4")->click();
    e.escoller(1, "foto.png");
    QVERIFY(soltarEn(e.c("imxmenu")));
    QCOMPARE(e.columna(25), e.camino("foto.png"));
    QCOMPARE(e.c<QLineEdit>("imxmenutxt")->text(), QString("foto.png"));
    e.c<QPushButton>("boton1")->click();
    QVERIFY(e.c<QLineEdit>("imxmenutxt")->text().isEmpty());
    e.c<QPushButton>("boton4")->click();
    QCOMPARE(e.c<QLineEdit>("imxmenutxt")->text(), QString("foto.png"));
    e.c<QToolButton>("imxmenubc")->click();
    QVERIFY(e.columna(25).empty());
  }

  void gallerySoundsAndLargeImagesWriteTheirOwnColumns() {
    Editor e(12);
    for (int c = 13; c <= 24; ++c) e.columna(c) = "c" + s(c);
    e.escoller(2, "son.mp3");
    QVERIFY(soltarEn(e.c("imxgaleriatx15")));
    QCOMPARE(e.columna(15), e.camino("son.mp3"));
    QVERIFY(e.c("imxgaleriabp15")->isEnabled());
    e.c<QToolButton>("imxgaleriabc15")->click();
    QVERIFY(e.columna(15).empty());
    QCOMPARE(e.columna(14), std::string("c14"));
    QCOMPARE(e.columna(16), std::string("c16"));
    e.escoller(1, "foto.png");
    QVERIFY(soltarEn(e.c("txtimaxg2")));
    QCOMPARE(e.columna(8), e.camino("foto.png"));
    QCOMPARE(e.c<QLineEdit>("txtimaxg2")->text(), QString("foto.png"));
    QVERIFY(soltarEn(e.c("gimax2")));
    e.c<QToolButton>("SpeedButton30")->click();  // clears the large image only
    QVERIFY(e.columna(8).empty());
    QVERIFY(e.c<QLineEdit>("txtimaxg2")->text().isEmpty());
    QCOMPARE(e.columna(2), e.camino("foto.png"));
    QCOMPARE(e.columna(14), std::string("c14"));
  }

  void soundGalleryClearsTheThirdSoundOnly() {
    Editor e(21);
    e.gardar();
    for (int c = 13; c <= 18; ++c) e.columna(c) = e.camino("son.mp3");
    e.volver();
    QCOMPARE(e.c<QLineEdit>("txtson3")->text(), QString("son.mp3"));
    e.c<QToolButton>("SpeedButton38")->click();
    QVERIFY(e.columna(15).empty());
    for (int c : {13, 14, 16, 17, 18}) QCOMPARE(e.columna(c), e.camino("son.mp3"));
  }

  void pairsSwitchModeOnARealChangeOfTheBoxOnly() {
    Editor e(39);
    e.gardar();
    for (int c = 1; c <= 12; ++c) e.columna(c) = e.camino("foto.png");
    e.columna(19) = "un";
    e.volver();
    QCOMPARE(e.c<QLineEdit>("par2label12")->text(), QString("foto.png"));
    auto* sons = e.c<QCheckBox>("chparson");
    // A press and a release away from the box change nothing.
    QTest::mousePress(sons, Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseRelease(sons, Qt::LeftButton, {}, QPoint(-50, -50));
    QCOMPARE(e.columna(1), e.camino("foto.png"));
    sons->setFocus();
    QTest::keyClick(sons, Qt::Key_Space);  // the keyboard switches too
    QVERIFY(sons->isChecked());
    for (int c = 1; c <= 12; ++c) QVERIFY(e.columna(c).empty());
    QVERIFY(e.c("panelparson")->isVisible());
    QCOMPARE(e.c<QLineEdit>("par2tx1")->text(), QString("un"));
    e.escoller(2, "son.mp3");
    QVERIFY(soltarEn(e.c("parsontx12")));
    QCOMPARE(e.columna(12), e.camino("son.mp3"));
    e.gardar();
    QCOMPARE(e.columna(26), std::string("2"));
    QCOMPARE(e.columna(19), std::string("un"));
    e.volver();  // the load ticks the box: no switch
    QCOMPARE(e.columna(12), e.camino("son.mp3"));
    QCOMPARE(e.c<QLineEdit>("parsontx12")->text(), QString("son.mp3"));
    QTest::mouseClick(sons, Qt::LeftButton, {}, QPoint(4, sons->height() / 2));
    QVERIFY(e.columna(12).empty());
    QVERIFY(e.columna(19).empty());
    QVERIFY(!e.c("panelparson")->isVisible());
    e.gardar();
    QCOMPARE(e.columna(26), std::string("1"));
    QCOMPARE(e.columna(19), std::string("un"));
  }

  void memoryGridDropMarksItsColumnAndAClearKeepsTheMark() {
    Editor e(51);
    e.escoller(1, "foto.png");
    QVERIFY(soltarEn(e.c("cadros2imx2")));
    QCOMPARE(e.columna(5), e.camino("foto.png"));
    QCOMPARE(e.columna(2), std::string("2"));
    QVERIFY(e.columna(1).empty());
    e.c<QToolButton>("cadros2imxbt2")->click();
    QVERIFY(e.columna(5).empty());
    QCOMPARE(e.columna(2), std::string("2"));
  }

  void outlineIsTurnedIntoLinesOnce() {
    Editor e(42);
    e.gardar();
    e.texto(1) = "a|b";  // as the book file gives it
    e.columna(10).clear();
    e.volver();
    auto* memo = e.c<Memo>("textoesq");
    QCOMPARE(memo->toPlainText(), QString("a\nb"));
    // Once turned, a page is shown as it is, whatever "|" it holds (the
    // memo refuses one typed).
    e.gardar();
    e.texto(1) = "x|y";
    e.volver();
    QCOMPARE(memo->toPlainText(), QString("x|y"));
    e.gardar();
    QCOMPARE(e.texto(1), std::string("x|y"));
  }

  void externalActivityFileFollowsTypingAndItsClearKeepsTheRest() {
    Editor e(16);
    auto* txtext = e.c<QLineEdit>("txtext");
    txtext->setFocus();
    QTest::keyClicks(txtext, "xogo.html");
    QCOMPARE(e.columna(1), std::string("xogo.html"));
    QVERIFY(e.c("Image42")->isVisible());
    e.c<QLineEdit>("Edit53")->setText("ben");
    e.c<QLineEdit>("dimxexterna")->setText("640");
    e.gardar();
    e.volver();
    e.c<QToolButton>("SpeedButton96")->click();
    for (int c : {1, 2, 3}) QVERIFY(e.columna(c).empty());
    QVERIFY(!e.c("Image42")->isVisible());
    e.gardar();
    QCOMPARE(e.columna(17), std::string("640"));
  }

  // The activity's file, which no book file holds, its variables and the
  // alternative text are not shown, captions included; the sizes, the
  // embedding text and the clear button are.
  void externalActivityShowsOnlyWhatTheFormShows() {
    Editor e(16);
    for (const char* oculto : {"txtext", "shp1", "Label14", "Label15", "Edit53", "Label16",
                               "Edit54", "altimxexterna"})
      QVERIFY2(!e.c(oculto)->isVisible(), oculto);
    for (const char* nome : {"txtext", "altimxexterna"})
      QVERIFY2(!e.c<EditEtiquetada>(nome)->etiqueta()->isVisible(), nome);
    for (const char* amosado : {"SpeedButton96", "dimxexterna", "dimyexterna", "txexterna"})
      QVERIFY2(e.c(amosado)->isVisible(), amosado);
  }
};

QTEST_MAIN(EditoresPresentacionTest)
#include "editores_presentacion_test.moc"
