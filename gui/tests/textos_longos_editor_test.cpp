// The page-text editors on texts too long for Qt to lay out in a moment:
// the rich-text editor and the HTML source editor show their start,
// read-only, under a notice in the teacher's language, and applying leaves
// the page's text whole; a paste too long for the rich-text editor is
// refused with a notice and loses nothing; a text within the bounds, long
// words and all, opens for editing as before. On a window that would lay
// the whole text out these tests fail, or hang until QTest's guard stops
// them.
#include <QClipboard>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <functional>

#include "dialogs/editores_texto.h"
#include "dialogs/editortexto.h"
#include "dialogs/editorv.h"
#include "languages/mensaxes.h"
#include "platform/pestanas.h"
#include "platform/visor_html.h"
#include "shell/medios.h"
#include "xanela_proba.h"

namespace {

// A hang on a text too long fails the test in a minute, not in five.
const bool kGarda = qputenv("QTEST_FUNCTION_TIMEOUT", "60000");

constexpr int kGalego = 1;
const QString kSinal = QString::fromUtf8(" […]");

QString nunParagrafo(const QString& palabras) {
  return "\r\n<p align=\"left\">\r\n<font color=\"#000000\" face=\"Arial\" size=\"12\">" +
         palabras + "</font></p>\r\n";
}

// A paragraph of more than a megabyte of words.
QString paragrafoLongo() {
  return nunParagrafo(QString("palabra ").repeated(140'000));
}

QString mensaxe(tovaru::Mensaxe m) {
  return QString::fromStdString(tovaru::mensaxe(kGalego, m));
}

struct Fiestra {
  XanelaProba x{"GAL"};
  EditoresTexto& e = x->medios().editorestexto();

  Fiestra() { x.novoLibroConPaxina(1); }  // imaxetext
  VisorHtml* visor() { return x.control<VisorHtml>("visortexto"); }
  template <typename T = QToolButton>
  static T* en(QWidget* dialogo, const char* nome) {
    T* c = dialogo->findChild<T*>(nome);
    if (!c) qFatal("no control %s", nome);
    return c;
  }
  // Clicks the page's text, and does enDialogo in the rich-text editor it
  // opens, which then closes.
  void editar(const std::function<void(EditorVisual&)>& enDialogo) {
    EditorVisual& dialogo = e.feditor1();
    QTimer::singleShot(0, &dialogo, [&] {
      enDialogo(dialogo);
      en(&dialogo, "SpeedButton6")->click();
    });
    QMouseEvent clic(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(visor()->viewport(), &clic);
  }
  // The page's stored text, once the page is left.
  QString gardado() {
    x->tipaxinas()->seleccionar(XanelaPrincipal::kPasar);
    return QString::fromStdString(x->libro().textospax[1][1]);
  }
};

}  // namespace

class TextosLongosEditorTest : public QObject {
  Q_OBJECT
 private slots:
  void aTextTooLongShowsItsStartUnderANoticeAndApplyingKeepsItWhole() {
    Fiestra f;
    const QString texto = paragrafoLongo();
    f.visor()->cargar(texto);
    bool visto = false;
    f.editar([&](EditorVisual& d) {
      QTextEdit* rtf = d.editorrtf();
      QVERIFY(rtf->isReadOnly());
      auto* aviso = Fiestra::en<QLabel>(&d, "avisoEditor");
      QVERIFY(!aviso->isHidden());
      QCOMPARE(aviso->text(), mensaxe(tovaru::Mensaxe::textoLongoMemo));
      const QString amosado = rtf->toPlainText();
      QVERIFY(amosado.startsWith("palabra palabra "));
      QVERIFY(amosado.endsWith(kSinal));
      QVERIFY(amosado.size() < texto.size());
      // Nothing can change what is shown; applying leaves the text as it was.
      QVERIFY(!Fiestra::en(&d, "btneg")->isEnabled());
      QTest::keyClicks(rtf, "XYZ");
      QCOMPARE(rtf->toPlainText(), amosado);
      Fiestra::en(&d, "SpeedButton5")->click();
      visto = true;
    });
    QVERIFY(visto);
    QVERIFY(f.visor()->texto() == texto);
    QVERIFY(f.gardado() == texto);
  }

  void aPasteTooLongIsRefusedWithANoticeAndLosesNothing_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("html");
    QTest::newRow("a megabyte of words") << QString("palabra ").repeated(140'000) << QString();
    QTest::newRow("a megabyte in one word") << QString(1'100'000, 'x') << QString();
    QTest::newRow("formatted, more than Qt reads in a moment")
        << "x" << QString("<b>palabra</b> ").repeated(30'000);
  }

  void aPasteTooLongIsRefusedWithANoticeAndLosesNothing() {
    QFETCH(QString, texto);
    QFETCH(QString, html);
    Fiestra f;
    f.visor()->cargar("Ola");
    auto* pegado = new QMimeData;
    pegado->setText(texto);
    if (!html.isEmpty()) pegado->setHtml(html);
    QGuiApplication::clipboard()->setMimeData(pegado);
    QString amosado;
    f.editar([&](EditorVisual& d) {
      QTest::keyClick(d.editorrtf(), Qt::Key_End);
      QTest::keyClick(d.editorrtf(), Qt::Key_V, Qt::ControlModifier);
      amosado = d.editorrtf()->toPlainText();
      QTest::keyClicks(d.editorrtf(), "!");
      Fiestra::en(&d, "SpeedButton5")->click();
    });
    QCOMPARE(amosado, QString("Ola"));
    QCOMPARE(f.x.dialogos->avisos, QStringList{mensaxe(tovaru::Mensaxe::pegadoLongo)});
    QCOMPARE(QGuiApplication::clipboard()->text(), texto);
    QVERIFY(f.gardado().contains(">Ola!</font>"));
  }

  // Within the bounds, a paragraph of half a megabyte with a word too long
  // to wrap at words opens for editing, and a paste of such a word is taken.
  void aTextWithinTheBoundsOpensAndTakesPastesForEditing() {
    Fiestra f;
    const QString palabra(200'000, 'y');
    f.visor()->cargar(nunParagrafo(QString("palabra ").repeated(60'000) + palabra));
    QGuiApplication::clipboard()->setText(palabra);
    QString amosado;
    f.editar([&](EditorVisual& d) {
      QTextEdit* rtf = d.editorrtf();
      QVERIFY(!rtf->isReadOnly());
      const auto* aviso = d.findChild<QLabel*>("avisoEditor");
      QVERIFY(!aviso || aviso->isHidden());
      QVERIFY(Fiestra::en(&d, "btneg")->isEnabled());
      QTest::keyClicks(rtf, "Ola ");
      QTest::keyClick(rtf, Qt::Key_End, Qt::ControlModifier);
      QTest::keyClick(rtf, Qt::Key_V, Qt::ControlModifier);
      amosado = rtf->toPlainText();
      Fiestra::en(&d, "SpeedButton5")->click();
    });
    QVERIFY(f.x.dialogos->avisos.isEmpty());
    QCOMPARE(amosado.size(), 4 + 60'000 * 8 + 2 * palabra.size());
    QVERIFY(amosado.startsWith("Ola palabra "));
    QVERIFY(f.gardado().contains(">Ola palabra palabra "));
    QVERIFY(f.gardado().contains(palabra + palabra + "</font>"));
  }

  void theSourceEditorShowsTheStartOfALongLineAndApplyingKeepsItWhole() {
    Fiestra f;
    const QString texto = nunParagrafo(QString("palabra ").repeated(20'000));
    f.visor()->cargar(texto);
    EditorTexto& fonte = f.e.feditortexto();
    bool visto = false;
    QTimer::singleShot(0, &fonte, [&] {
      auto* memo = Fiestra::en<QPlainTextEdit>(&fonte, "editortexto");
      QVERIFY(memo->isReadOnly());
      auto* aviso = Fiestra::en<QLabel>(memo, "avisoMemo");
      QVERIFY(!aviso->isHidden());
      QCOMPARE(aviso->text(), mensaxe(tovaru::Mensaxe::textoLongoMemo));
      QVERIFY(memo->toPlainText().endsWith(kSinal));
      Fiestra::en(&fonte, "SpeedButton5")->click();
      Fiestra::en(&fonte, "SpeedButton6")->click();
      visto = true;
    });
    f.x.control<QAbstractButton>("editar")->click();
    QVERIFY(visto);
    QVERIFY(f.visor()->texto() == texto);
    QVERIFY(f.gardado() == texto);
  }
};

QTEST_MAIN(TextosLongosEditorTest)
#include "textos_longos_editor_test.moc"
