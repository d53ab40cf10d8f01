// A page's text viewer lays a word out as the rich-text editor does: a
// word too heavy to wrap at word boundaries in a moment, such as thousands
// of one-letter runs of alternating bold with no blank, wraps anywhere in
// both, on going to its page and on opening the book whose first page it
// is; a text of words wraps at words in both. Wrapping such a word at word
// boundaries holds the window for seconds on every visit to its page.
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "book/novo_libro.h"
#include "bookfile/gardar.h"
#include "dialogs/editores_texto.h"
#include "dialogs/editorv.h"
#include "platform/visor_html.h"
#include "shell/medios.h"
#include "xanela_proba.h"

namespace {

std::string veces(std::string_view peza, int n) {
  std::string r;
  for (int i = 0; i < n; ++i) r += peza;
  return r;
}

// A book of a plain text page and a picture-and-text page with texto, in
// that order or the other.
QString libroCon(const QTemporaryDir& cartafol, const std::string& texto, bool primeira) {
  tovaru::Libro libro;
  tovaru::inicializar(libro, tovaru::Cartafoles{});
  libro.numpaxinas = 2;
  const std::size_t imaxetexto = primeira ? 1 : 2;
  libro.paxinas[imaxetexto][tovaru::col::tipo] = "2";
  libro.textospax[imaxetexto][1] = texto;
  libro.paxinas[3 - imaxetexto][tovaru::col::tipo] = "29";
  libro.textospax[3 - imaxetexto][1] = "Texto";
  const QString arquivo = cartafol.filePath("libro.qobe");
  if (!tovaru::gardalocal(libro, arquivo.toStdString())) qFatal("cannot write the book");
  return arquivo;
}

}  // namespace

class VisorLongoTest : public QObject {
  Q_OBJECT

 private slots:
  void theViewerWrapsAWordAsTheEditorDoes_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("primeira");
    QTest::addColumn<bool>("calquera");
    QTest::addColumn<QString>("inicio");
    for (const int n : {6'400, 20'000}) {
      const QString runs = QString::fromStdString(veces("<b>a</b>b", n));
      QTest::addRow("a in bold then b %d times, going to the page", n)
          << runs << false << true << "abab";
      QTest::addRow("a in bold then b %d times, as the first page", n)
          << runs << true << true << "abab";
    }
    QTest::newRow("a word of 12,000 letters") << QString(12'000, 'x') << false << true << "xxxx";
    QTest::newRow("a in bold then b 400 times")
        << QString::fromStdString(veces("<b>a</b>b", 400)) << false << false << "abab";
    QTest::newRow("words, every other in bold")
        << QString::fromStdString(veces("<b>palabra</b> palabra ", 5'000)) << false << false
        << "palabra palabra";
    QTest::newRow("a word of 9,000 letters") << QString(9'000, 'x') << true << false << "xxxx";
  }

  void theViewerWrapsAWordAsTheEditorDoes() {
    QFETCH(QString, texto);
    QFETCH(bool, primeira);
    QFETCH(bool, calquera);
    QFETCH(QString, inicio);
    const QTextOption::WrapMode modo =
        calquera ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
    XanelaProba x;
    x.dialogos->arquivos = {libroCon(x.cartafol, texto.toStdString(), primeira)};
    x.control<QToolButton>("SpeedButton137")->click();
    x.control<QToolButton>("bpaxinas")->click();
    if (!primeira) x.control<QToolButton>("SpeedButton10")->click();
    QCOMPARE(x->libro().paxactual, primeira ? 1 : 2);

    auto* visor = x.control<VisorHtml>("visortexto");
    QVERIFY(visor->isVisible());
    QVERIFY(visor->toPlainText().startsWith(inicio));
    QCOMPARE(visor->wordWrapMode(), modo);
    // The rich-text editor, opened by a click on the text.
    EditorVisual& editor = x->medios().editorestexto().feditor1();
    QTextOption::WrapMode noEditor = QTextOption::NoWrap;
    QTimer::singleShot(0, &editor, [&] {
      noEditor = editor.editorrtf()->wordWrapMode();
      editor.findChild<QToolButton*>("SpeedButton6")->click();
    });
    QMouseEvent clic(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(visor->viewport(), &clic);
    QCOMPARE(noEditor, modo);
  }
};

QTEST_MAIN(VisorLongoTest)
#include "visor_longo_test.moc"
