/*
 * Tests the picture adjuster reached through medios().axuste(): opening a picture, resizing it
 * with the zoom bar or typed sizes, applying, going back to 1:1 and saving, plus the warnings for
 * files it cannot read or write. Each test builds a Fixture, which owns a window and a temporary
 * folder of its own, writes synthetic pictures there and drives the adjuster through its named
 * child controls. Results are checked by reading the saved files back with QImage or QImageReader,
 * and warnings through the window's dialogos.
 */
#include <QImageReader>
#include <QLineEdit>
#include <QListWidget>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "dialogs/ctrlimx.h"
#include "editors/galerias.h"
#include "editors/imaxe.h"
#include "languages/idiomas.h"
#include "languages/mensaxes.h"
#include "languages/taboa_idiomas.h"
#include "platform/imaxe_multiple.h"
#include "shell/medios.h"
#include "xanela_proba.h"

namespace {

// A picture whose detail any resampling through a smaller size loses:
// squares of two pixels, black and white.
QImage xadrez(int ancho, int alto) {
  QImage imaxe(ancho, alto, QImage::Format_RGB32);
  // x / 2 + y / 2 changes every two pixels each way: (0,0) is black, (2,0) and (0,2) white, (2,2)
  // black again.
  for (int y = 0; y < alto; ++y)
    for (int x = 0; x < ancho; ++x)
      imaxe.setPixel(x, y, (x / 2 + y / 2) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
  return imaxe;
}

// The mean difference of the red channel, 0 to 255.
double diferenza(const QImage& a, const QImage& b) {
  // Only red is compared, which for black and white is every channel; b must be at least a's size,
  // as the loop reads both by a's bounds.
  double suma = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) suma += std::abs(qRed(a.pixel(x, y)) - qRed(b.pixel(x, y)));
  return suma / (a.width() * a.height());
}

struct Fixture {
  // x is declared before a, so the window exists when the constructor binds a to its adjuster.
  XanelaProba x;
  QTemporaryDir cartafol;
  AxusteImaxe& a;
  Fixture() : a(x->medios().axuste()) {}

  QString arquivo(const QString& nome) const { return cartafol.filePath(nome); }
  // Writes a checker of that size into the fixture's folder and gives its path.
  QString foto(int ancho, int alto, const char* nome = "foto.png") {
    xadrez(ancho, alto).save(arquivo(nome));
    return arquivo(nome);
  }
  template <typename T = QToolButton>
  T* control(const char* nome) {
    // Looks among the adjuster's own children, not the main window's; a missing name stops the
    // whole run through qFatal.
    T* c = a.findChild<T*>(nome);
    if (!c) qFatal("no control %s", nome);
    return c;
  }
  QString texto(const char* edit) { return control<QLineEdit>(edit)->text(); }
  void zoom(int z) { control<QSlider>("barra")->setValue(z); }
  QSize amosado() { return control<Imaxe>("imaxe")->size(); }
};

}  // namespace

class AxusteImaxeTest : public QObject {
  Q_OBJECT
 private slots:
  void opensThePictureAtItsSizeWithTheCaptions() {
    Fixture f;
    QVERIFY(f.a.abrir(f.foto(400, 300)));
    // At its own size the width and height fields show the pixels and the bar stands at 100 %.
    QCOMPARE(f.a.windowTitle(), QString("Tovaru [Dimensionar: foto.png]"));
    QCOMPARE(f.control("btgrdc")->text(), QString("Guardar como..."));
    QCOMPARE(f.texto("imxa"), QString("400"));
    QCOMPARE(f.texto("imxl"), QString("300"));
    QCOMPARE(f.texto("txtporc"), QString("100 %"));
    QCOMPARE(f.amosado(), QSize(400, 300));
  }

  void theZoomSetsTheTargetSize() {
    struct Caso {
      int ancho, alto, zoom, anchonovo, altonovo;
      QSize amosado;
    };
    // The target is the size times the zoom over 100, truncated: 400 at 1 % is 4, 100 at 33 % is
    // 33.
    const Caso casos[] = {
        {400, 300, 50, 200, 150, {200, 150}},
        {400, 300, 1, 4, 3, {4, 3}},
        {100, 100, 33, 33, 33, {33, 33}},
        // 1 x 1 is the target, but the picture keeps the size it showed.
        {100, 100, 1, 1, 1, {100, 100}},
    };
    for (const Caso& c : casos) {
      Fixture f;
      QVERIFY(f.a.abrir(f.foto(c.ancho, c.alto)));
      f.zoom(c.zoom);
      QCOMPARE(f.texto("txtporc"), QString::number(c.zoom) + " %");
      QCOMPARE(f.a.anchonovo(), c.anchonovo);
      QCOMPARE(f.a.altonovo(), c.altonovo);
      QCOMPARE(f.amosado(), c.amosado);
    }
  }

  void aTypedWidthLeavesTheHeight() {
    Fixture f;
    QVERIFY(f.a.abrir(f.foto(400, 300)));
    // A typed width leaves the height as it was, so proportion is not kept and the saved file is
    // stretched to 120 x 300.
    f.control<QLineEdit>("imxa")->setText("120");
    QCOMPARE(f.a.anchonovo(), 120);
    QCOMPARE(f.a.altonovo(), 300);
    QCOMPARE(f.amosado(), QSize(120, 300));
    QVERIFY(f.a.gardarimaxe(f.arquivo("estirada.png")));
    QCOMPARE(QImage(f.arquivo("estirada.png")).size(), QSize(120, 300));
  }

  void afterApplyTheBarStandsForTheAppliedSize() {
    Fixture f;
    QVERIFY(f.a.abrir(f.foto(400, 300)));
    f.zoom(50);
    // btfixar applies the 50 % size; the bar goes back to 100, which now stands for 200 wide.
    f.control("btfixar")->click();
    QCOMPARE(f.control<QSlider>("barra")->value(), 100);
    QCOMPARE(f.texto("imxa"), QString("200"));
    QCOMPARE(f.a.imxactual().ancho(), 200);
    // 50 % of the applied 200 x 150 is 100 x 75.
    f.zoom(50);
    QCOMPARE(f.a.anchonovo(), 100);
    QCOMPARE(f.a.altonovo(), 75);
    // bttamorg returns to the size the picture had when opened.
    f.control("bttamorg")->click();
    QCOMPARE(f.texto("imxa"), QString("400"));
    QCOMPARE(f.texto("imxl"), QString("300"));
    QCOMPARE(f.amosado(), QSize(400, 300));
  }

  void savingStartsAlwaysFromThePictureAsOpened() {
    Fixture f;
    const QString foto = f.foto(400, 300);
    const QImage orixinal(foto);
    QVERIFY(f.a.abrir(foto));
    f.zoom(50);

    // Save as, with a name without extension: the opened file's is added.
    f.x.dialogos->arquivos.push_back(f.arquivo("nova"));
    f.control("btgrdc")->click();
    QCOMPARE(QImage(f.arquivo("nova.png")).size(), QSize(200, 150));

    f.control("btgrd")->click();
    const QByteArray primeira = ler(foto);
    QCOMPARE(QImage(foto).size(), QSize(200, 150));
    f.control("btgrd")->click();
    // Saving twice without changes writes the same bytes, so the second save did not shrink the
    // saved picture again.
    QCOMPARE(ler(foto), primeira);

    // 1:1 is the picture as opened, not the one saved at half its size.
    f.control("bttamorg")->click();
    f.control("btgrd")->click();
    const QImage gardada(foto);
    // 1:1 rebuilds 400 x 300 from the pixels as opened; a mean difference under 20 of 255 on the
    // checker shows they did not pass through the 200 x 150 save.
    QCOMPARE(gardada.size(), QSize(400, 300));
    QVERIFY2(diferenza(gardada, orixinal) < 20,
             qPrintable(QString::number(diferenza(gardada, orixinal))));
    QVERIFY(f.x.dialogos->avisos.isEmpty());
  }

  void aGifKeepsItsFramesInAndOut() {
    Fixture f;
    const QString gif = f.arquivo("dous.gif");
    // TOVARU_CORE_FIXTURES supplies a GIF of two frames.
    QVERIFY(QFile::copy(TOVARU_CORE_FIXTURES "/imaxes/dous_cadros.gif", gif));
    QVERIFY(f.a.abrir(gif));
    QCOMPARE(f.a.imxactual().cadros(), 2);
    f.zoom(50);
    // Saved over itself at 50 %: the file must stay a GIF with both frames, read back red then
    // blue at the new size.
    f.control("btgrd")->click();
    QVERIFY(f.x.dialogos->avisos.isEmpty());

    QImageReader lector(gif);
    QCOMPARE(lector.format(), QByteArray("gif"));
    QCOMPARE(lector.imageCount(), 2);
    QImage cadro = lector.read();
    QCOMPARE(cadro.size(), QSize(4, 3));
    QCOMPARE(QColor(cadro.pixel(1, 1)), QColor(Qt::red));
    cadro = lector.read();
    QCOMPARE(cadro.size(), QSize(4, 3));
    QCOMPARE(QColor(cadro.pixel(1, 1)), QColor(Qt::blue));
  }

  void failuresAreToldAndNothingIsSaved() {
    Fixture f;
    const QString falsa = f.arquivo("falsa.png");
    escribir(falsa, "non son unha imaxe");
    // A file that is not a picture fails to open with one warning, its path and a newline first.
    QVERIFY(!f.a.abrir(falsa));
    QCOMPARE(f.x.dialogos->avisos.size(), 1);
    QVERIFY(f.x.dialogos->avisos[0].startsWith(falsa + "\n"));

    const QString foto = f.foto(400, 300);
    const QByteArray antes = ler(foto);
    QVERIFY(f.a.abrir(foto));
    // Width 0 is refused by both save and apply, one warning each, three in all; the file and the
    // current picture stay 400 wide.
    f.control<QLineEdit>("imxa")->setText("0");
    f.control("btgrd")->click();
    f.control("btfixar")->click();
    QCOMPARE(f.x.dialogos->avisos.size(), 3);
    QCOMPARE(f.x.dialogos->avisos[1], QString("Ancho × Alto: 0 × 300"));
    QCOMPARE(ler(foto), antes);
    QCOMPARE(f.a.imxactual().ancho(), 400);

    f.control<QLineEdit>("imxa")->setText("50");
    const QString enningures = f.arquivo("non/hai/tal.png");
    f.x.dialogos->arquivos.push_back(enningures);
    // Save as into a folder that does not exist warns a fourth time; the folder still holds just
    // falsa.png and foto.png, hidden files counted, so nothing partly written is left.
    f.control("btgrdc")->click();
    QCOMPARE(f.x.dialogos->avisos.size(), 4);
    QVERIFY(f.x.dialogos->avisos[3].startsWith(enningures + "\n"));
    QCOMPARE(QDir(f.cartafol.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
  }

  // A picture that cannot be opened or saved for a reason the system or the
  // file gives: its path, then the reason in the author's language.
  void failuresSayWhyInTheAuthorsLanguage() {
    Fixture f;
    QVERIFY(QDir(f.cartafol.path()).mkdir("cartafol.png"));
    escribir(f.arquivo("baleira.png"), "");
    degradado(120, 90).save(f.arquivo("enteira.jpg"));
    escribirMetade(f.arquivo("enteira.jpg"), f.arquivo("cortada.jpg"));
    escribirGif254(f.arquivo("subbloque.gif"), 479);
    escribirGif254(f.arquivo("sen_codigo_final.gif"), 860);
    const QString foto = f.foto(40, 30);
    const struct {
      QString abrir, gardar;  // the file opened, and the one saved when opening succeeds
      tovaru::Mensaxe motivo;
    } casos[] = {
        {f.arquivo("non.png"), "", tovaru::Mensaxe::motivoArquivoNonExiste},
        {f.arquivo("cartafol.png"), "", tovaru::Mensaxe::motivoECartafol},
        {f.arquivo("baleira.png"), "", tovaru::Mensaxe::senImaxe},
        {f.arquivo("cortada.jpg"), "", tovaru::Mensaxe::imaxeDanada},
        {f.arquivo("subbloque.gif"), "", tovaru::Mensaxe::imaxeDanada},
        // The gallery shows it whole; the library refuses it, as a file cut short.
        {f.arquivo("sen_codigo_final.gif"), "", tovaru::Mensaxe::imaxeDanada},
        {foto, f.arquivo("non/hai/tal.png"), tovaru::Mensaxe::motivoNonExiste},
    };
    for (int idioma = 0; idioma < tovaru::kNumIdiomas; ++idioma) {
      f.x->idiomas().ponidioma(idioma);
      for (const auto& caso : casos) {
        f.x.dialogos->avisos.clear();
        // Opening succeeds only in the case that then saves; each case checks its one warning: the
        // path that failed, a newline and the reason in the current language.
        QCOMPARE(f.a.abrir(caso.abrir), !caso.gardar.isEmpty());
        if (!caso.gardar.isEmpty()) QVERIFY(!f.a.gardarimaxe(caso.gardar));
        const QString arquivo = caso.gardar.isEmpty() ? caso.abrir : caso.gardar;
        QCOMPARE(f.x.dialogos->avisos,
                 QStringList{arquivo + "\n" +
                             QString::fromStdString(tovaru::mensaxe(idioma, caso.motivo))});
      }
    }
  }

  // What the gallery shows whole the adjuster opens: a JPEG that lacks only
  // its end marker, and a picture whose extension names another kind.
  void opensWhatTheGalleryShowsWhole() {
    Fixture f;
    degradado(120, 90).save(f.arquivo("foto.jpg"));
    degradado(120, 90).save(f.arquivo("foto.png"));
    const QByteArray jpeg = ler(f.arquivo("foto.jpg"));
    escribir(f.arquivo("sen_final.jpg"), jpeg.chopped(2));
    escribir(f.arquivo("jpeg.png"), jpeg);
    escribir(f.arquivo("png.jpg"), ler(f.arquivo("foto.png")));
    for (const char* nome : {"sen_final.jpg", "jpeg.png", "png.jpg"}) {
      QVERIFY2(f.a.abrir(f.arquivo(nome)), nome);
      QCOMPARE(f.x.dialogos->avisos, QStringList());
      QCOMPARE(f.texto("imxa"), QString("120"));
      QCOMPARE(f.texto("imxl"), QString("90"));
      // Each opens at its real 120 x 90, whatever its extension says or its missing end.
      QCOMPARE(f.control<Imaxe>("imaxe")->picture().size(), QSize(120, 90));
    }
  }

  void theGalleryButtonOpensTheAdjusterModally() {
    Fixture f;
    QDir(f.cartafol.path()).mkdir("media");
    xadrez(40, 30).save(f.arquivo("media/foto.png"));
    // The book's folder and its resource folder media point the gallery at the picture;
    // ponrecursos makes the gallery read them.
    f.x->cartafoles().dirlibro = f.cartafol.path().toStdString();
    f.x->libro().config.txtdirrec = "media";
    Galerias& g = f.x->medios().galerias();
    g.ponrecursos();
    g.ALIMAXESClick(1);
    auto* lista = f.x.control<QListWidget>("flimaxe");
    lista->setCurrentItem(lista->findItems("foto.png", Qt::MatchExactly).value(0));
    QWidget* modal = nullptr;
    // Queued for the event loop: clicking SpeedButton2 opens the adjuster modally and waits, so
    // this runs inside that wait, records the modal widget, saves at 50 % and closes with cancel.
    QTimer::singleShot(0, &f.a, [&] {
      modal = QApplication::activeModalWidget();
      f.zoom(50);
      f.control("btgrd")->click();
      f.control("btccel")->click();
    });
    f.x.control<QToolButton>("SpeedButton2")->click();
    QCOMPARE(modal, static_cast<QWidget*>(&f.a));
    // The gallery's picture was saved at half size, 20 x 15, and once closed the adjuster holds no
    // picture.
    QCOMPARE(QImage(f.arquivo("media/foto.png")).size(), QSize(20, 15));
    QVERIFY(f.a.imxactual().baleira());
  }
};

// Runs each private slot of the class as one test.
QTEST_MAIN(AxusteImaxeTest)
#include "axuste_imaxe_test.moc"
