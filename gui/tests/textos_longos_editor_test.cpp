// The page-text editors on texts too long for Qt to lay out in a moment:
// the rich-text editor and the HTML source editor show their start,
// read-only, under a notice in the teacher's language, and applying leaves
// the page's text whole; a paste into the rich-text editor is refused, with
// a notice that says why, only when the text it leaves is too long or its
// HTML nests too deeply to read, and loses nothing; a paste within the
// bounds is taken as Qt reads it; a text within the bounds, long words and
// all, opens for editing as before. On a window that would lay
// the whole text out these tests fail, or hang until QTest's guard stops
// them.
#include <QClipboard>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <functional>
#include <memory>

#include "dialogs/editores_texto.h"
#include "dialogs/editortexto.h"
#include "dialogs/editorv.h"
#include "languages/mensaxes.h"
#include "platform/pestanas.h"
#include "platform/texto_rico_qt.h"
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

  // A paste is refused only when the text it leaves passes the editor's
  // bounds, or when its HTML nests too deeply for Qt to read even in parts;
  // the notice says which.
  void aPasteRefusedSaysWhyAndLosesNothing_data() {
    QTest::addColumn<QString>("inicial");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("html");
    QTest::addColumn<int>("aviso");
    const int longo = static_cast<int>(tovaru::Mensaxe::pegadoLongo);
    QTest::newRow("a megabyte of words")
        << "Ola" << QString("palabra ").repeated(140'000) << QString() << longo;
    QTest::newRow("a megabyte in one word")
        << "Ola" << QString(1'100'000, 'x') << QString() << longo;
    QTest::newRow("formatted, more runs than the editor holds")
        << "Ola" << QString("palabra ").repeated(60'000)
        << QString("<b>palabra</b> ").repeated(60'000) << longo;
    QTest::newRow("600 KB after a page of 600 KB")
        << nunParagrafo(QString("palabra ").repeated(75'000)) << QString("texto ").repeated(100'000)
        << QString() << longo;
    const int complexo = static_cast<int>(tovaru::Mensaxe::pegadoComplexo);
    QTest::newRow("elements inside 70 others")
        << "Ola"
        << "x" << QString("<div>").repeated(70) + "x" << complexo;
    QTest::newRow("a table inside 7 tables")
        << "Ola"
        << "x" << QString("<table><tr><td>").repeated(8) + "x" << complexo;
  }

  void aPasteRefusedSaysWhyAndLosesNothing() {
    QFETCH(QString, inicial);
    QFETCH(QString, texto);
    QFETCH(QString, html);
    QFETCH(int, aviso);
    Fiestra f;
    f.visor()->cargar(inicial);
    auto* pegado = new QMimeData;
    pegado->setText(texto);
    if (!html.isEmpty()) pegado->setHtml(html);
    QGuiApplication::clipboard()->setMimeData(pegado);
    QString antes;
    QString amosado;
    f.editar([&](EditorVisual& d) {
      QTest::keyClick(d.editorrtf(), Qt::Key_End, Qt::ControlModifier);
      antes = d.editorrtf()->toPlainText();
      QTest::keyClick(d.editorrtf(), Qt::Key_V, Qt::ControlModifier);
      amosado = d.editorrtf()->toPlainText();
      QTest::keyClicks(d.editorrtf(), "!");
      Fiestra::en(&d, "SpeedButton5")->click();
    });
    QVERIFY(amosado == antes);
    QCOMPARE(f.x.dialogos->avisos, QStringList{mensaxe(static_cast<tovaru::Mensaxe>(aviso))});
    QCOMPARE(QGuiApplication::clipboard()->text(), texto);
    QVERIFY(f.gardado().contains("!</font>"));
  }

  // A paste within the editor's bounds is taken, however heavy its HTML: one
  // that Qt's reader would not read in a moment is read in parts and comes
  // out as Qt reads it in one go, formats, paragraphs, bullets and the cells
  // of a table as lines; one that replaces a selection is weighed with the
  // selection gone.
  void aPasteTheEditorCanHoldIsTaken_data() {
    QTest::addColumn<QString>("inicial");
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("texto");  // pasted as plain text when there is no HTML
    QTest::addColumn<bool>("todo");      // pasted over the whole text
    const QString fin = "Fin do pegado";
    QTest::newRow("words, 265 KB, after the text")
        << "Ola"
        << "<p>" + QString("palabra ").repeated(33'200) + fin + "</p>" << QString() << false;
    QTest::newRow("alternating bold, 150 KB")
        << "Ola"
        << "<p>" + QString("<b>negra</b> fina ").repeated(8'900) + fin + "</p>" << QString()
        << true;
    QTest::newRow("20,000 paragraphs, 160 KB")
        << "Ola" << QString("<p>x</p>").repeated(20'000) + "<p>" + fin + "</p>" << QString()
        << true;
    QString taboa = "<table border=\"1\">";
    for (int fila = 0; fila < 100; ++fila) {
      taboa += "<tr>";
      for (int columna = 0; columna < 100; ++columna)
        taboa += "<td>celda " + QString::number(fila * 100 + columna) + "</td>";
      taboa += "</tr>";
    }
    QTest::newRow("a 100 by 100 table, 187 KB")
        << "Ola" << taboa + "</table><p>" + fin + "</p>" << QString() << true;
    QTest::newRow("a list of 3,000 items")
        << "Ola"
        << "<ul>" + QString("<li>elemento</li>").repeated(3'000) + "</ul><p>" + fin + "</p>"
        << QString() << true;
    QString spans = "<html><body><div style=\"margin: 0px;\"><p style=\"line-height: 1.5;\">";
    for (int i = 0; i < 3'000; ++i)
      spans += QString(
                   "<span style=\"color: rgb(32, 33, 36); font-family: Arial; font-size: 16px; "
                   "font-weight: %1;\">palabra</span> ")
                   .arg(i % 2 ? 700 : 400);
    QTest::newRow("a browser's spans, 330 KB")
        << "Ola" << spans + fin + "</p></div></body></html>" << QString() << true;
    const QString paxina = nunParagrafo(QString("palabra ").repeated(75'000));
    QTest::newRow("600 KB of words over a page of 600 KB")
        << paxina << QString() << QString("texto ").repeated(100'000) + fin << true;
    QTest::newRow("600 KB of paragraphs over a page of 600 KB")
        << paxina << QString("<p>" + QString("texto ").repeated(200) + "</p>").repeated(500) + fin
        << QString() << true;
  }

  void aPasteTheEditorCanHoldIsTaken() {
    QFETCH(QString, inicial);
    QFETCH(QString, html);
    QFETCH(QString, texto);
    QFETCH(bool, todo);
    Fiestra f;
    f.visor()->cargar(inicial);
    const QTextDocumentFragment nunhaVez = html.isEmpty()
                                               ? QTextDocumentFragment::fromPlainText(texto)
                                               : QTextDocumentFragment::fromHtml(html);
    auto* pegado = new QMimeData;
    pegado->setText(nunhaVez.toPlainText());
    if (!html.isEmpty()) pegado->setHtml(html);
    QGuiApplication::clipboard()->setMimeData(pegado);
    tovaru::DocumentoRico esperado;
    tovaru::DocumentoRico obtido;
    f.editar([&](EditorVisual& d) {
      QTextEdit* rtf = d.editorrtf();
      QTest::keyClick(rtf, todo ? Qt::Key_A : Qt::Key_End, Qt::ControlModifier);
      // The text the editor would hold had Qt read the paste in one go.
      std::unique_ptr<QTextDocument> copia(rtf->document()->clone());
      QTextCursor cursor(copia.get());
      cursor.setPosition(rtf->textCursor().anchor());
      cursor.setPosition(rtf->textCursor().position(), QTextCursor::KeepAnchor);
      cursor.insertFragment(nunhaVez);
      esperado = lerdocumento(*copia);
      QTest::keyClick(rtf, Qt::Key_V, Qt::ControlModifier);
      obtido = lerdocumento(*rtf->document());
      Fiestra::en(&d, "SpeedButton5")->click();
    });
    QCOMPARE(f.x.dialogos->avisos, QStringList());
    QCOMPARE(obtido.paragrafos.size(), esperado.paragrafos.size());
    for (std::size_t p = 0; p < obtido.paragrafos.size(); ++p)
      QVERIFY2(obtido.paragrafos[p] == esperado.paragrafos[p], qPrintable(QString::number(p)));
    QVERIFY(f.gardado().contains("Fin do pegado"));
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
