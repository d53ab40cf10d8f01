// The page keys (Page Up, Page Down, End, Home) move through a text while
// one has the focus, and through the pages elsewhere: pressed in a text,
// they leave the page where it was, and what the author types next lands
// in that text, not in another page.
#include <QKeySequence>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "book/catalogo.h"
#include "dialogs/editores_texto.h"
#include "dialogs/editorv.h"
#include "platform/pestanas.h"
#include "platform/visor_html.h"
#include "shell/medios.h"
#include "xanela_proba.h"

using tovaru::Tipo;

namespace {

constexpr int kTeclas[] = {Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_End, Qt::Key_Home};

// A column of the page, or page text n given as -n.
std::string& fonte(XanelaProba& x, int paxina, int fonte) {
  auto& libro = x->libro();
  return fonte < 0 ? libro.textospax[static_cast<size_t>(paxina)][static_cast<size_t>(-fonte)]
                   : libro.paxinas[static_cast<size_t>(paxina)][static_cast<size_t>(fonte)];
}

// A book of three pages of type tipo whose fonte holds valores, page 2 open
// in its editor, the window active.
void libroDeTres(XanelaProba& x, Tipo tipo, int fonteValores, const QStringList& valores) {
  x->SpeedButton135Click();
  for (int n = 0; n < 3; ++n) {
    x->SpeedButton11Click();
    x->iniciatipo(tovaru::numero(tipo) - 1);
  }
  x->tipaxinas()->seleccionar(XanelaPrincipal::kPasar);
  for (int n = 1; n <= 3; ++n) fonte(x, n, fonteValores) = valores[n - 1].toStdString();
  x->saltaapaxina(2);
  x->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(x.xanela.get()));
}

// The book stores what the editor holds; pages 1 and 3 hold what they held,
// and page 2 what it held with escrito typed into it.
void soEscritoNaPaxina2(XanelaProba& x, int fonteValores, const QStringList& valores,
                        const QString& escrito) {
  QCOMPARE(x->libro().paxactual, 2);
  x->tipaxinas()->seleccionar(XanelaPrincipal::kPasar);
  const QString paxina2 = QString::fromStdString(fonte(x, 2, fonteValores));
  QVERIFY2(paxina2.contains(escrito), qPrintable(paxina2));
  QCOMPARE(QString(paxina2).remove(escrito), valores[1]);
  QCOMPARE(fonte(x, 1, fonteValores), valores[0].toStdString());
  QCOMPARE(fonte(x, 3, fonteValores), valores[2].toStdString());
}

}  // namespace

class TeclasTextoTest : public QObject {
  Q_OBJECT

 private slots:
  void pageKeysInATextStayWithTheText_data() {
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("fonte");
    QTest::addColumn<QStringList>("valores");
    QTest::addColumn<QString>("escrito");
    QTest::addColumn<int>("tecla");
    const QStringList palabras = {"un", "dous", "tres"};
    const struct {
      const char* nome;
      Tipo tipo;
      const char* control;
      int fonte;
      QStringList valores;
      QString escrito;
    } casos[] = {
        {"memo", Tipo::textos, "txdicta", -1, palabras, "XYZ"},
        {"one-line edit", Tipo::textos, "txtcabe", tovaru::col::cabeceira, palabras, "XYZ"},
        {"page footer", Tipo::textos, "txtpe", tovaru::col::pe, palabras, "XYZ"},
        {"number edit", Tipo::textos, "tamtextos", tovaru::col::forma, {"12", "14", "16"}, "9"},
        // Read-only: nothing typed lands in it, nor in another page.
        {"rich text viewer", Tipo::imaxetext, "visortexto", -1, palabras, ""},
    };
    for (const auto& c : casos)
      for (int tecla : kTeclas)
        QTest::newRow(qPrintable(QString("%1, %2").arg(c.nome, QKeySequence(tecla).toString())))
            << tovaru::numero(c.tipo) << c.control << c.fonte << c.valores << c.escrito << tecla;
  }

  void pageKeysInATextStayWithTheText() {
    QFETCH(int, tipo);
    QFETCH(QString, control);
    QFETCH(int, fonte);
    QFETCH(QStringList, valores);
    QFETCH(QString, escrito);
    QFETCH(int, tecla);
    XanelaProba x;
    libroDeTres(x, static_cast<Tipo>(tipo), fonte, valores);
    QWidget* texto = x.control(control.toUtf8().constData());
    texto->setFocus();
    QCOMPARE(QApplication::focusWidget(), texto);
    QTest::keyClick(texto, static_cast<Qt::Key>(tecla));
    QCoreApplication::processEvents();
    QCOMPARE(x->libro().paxactual, 2);
    QCOMPARE(QApplication::focusWidget(), texto);
    QTest::keyClicks(texto, escrito);
    soEscritoNaPaxina2(x, fonte, valores, escrito);
  }

  void pageKeysInTheRichTextEditorStayWithItsText() {
    const QStringList valores = {"un", "dous", "tres"};
    for (int tecla : kTeclas) {
      XanelaProba x;
      libroDeTres(x, Tipo::imaxetext, -1, valores);
      EditorVisual& editor = x->medios().editorestexto().feditor1();
      bool enfocado = false;
      // The editor runs modally: whatever happens inside, it is closed.
      QTimer::singleShot(0, &editor, [&] {
        QTextEdit* texto = editor.editorrtf();
        texto->setFocus();
        enfocado = QTest::qWaitFor([texto] { return QApplication::focusWidget() == texto; });
        QTest::keyClick(texto, static_cast<Qt::Key>(tecla));
        QCoreApplication::processEvents();
        QTest::keyClicks(texto, "XYZ");
        editor.findChild<QToolButton*>("SpeedButton5")->click();
        editor.findChild<QToolButton*>("SpeedButton6")->click();
      });
      x->medios().editorestexto().abrireditorvisual(x.control<VisorHtml>("visortexto"));
      QVERIFY(enfocado);
      QCoreApplication::processEvents();
      QCOMPARE(x->libro().paxactual, 2);
      x->tipaxinas()->seleccionar(XanelaPrincipal::kPasar);
      const QString paxina2 = QString::fromStdString(fonte(x, 2, -1));
      QVERIFY2(paxina2.contains("dous") && paxina2.contains("XYZ"), qPrintable(paxina2));
      QCOMPARE(fonte(x, 1, -1), std::string("un"));
      QCOMPARE(fonte(x, 3, -1), std::string("tres"));
    }
  }

  void pageKeysElsewhereMoveThroughThePages() {
    const struct {
      int tecla;
      int paxina;
    } casos[] = {{Qt::Key_PageUp, 3}, {Qt::Key_PageDown, 1}, {Qt::Key_End, 3}, {Qt::Key_Home, 1}};
    for (const auto& c : casos) {
      XanelaProba x;
      libroDeTres(x, Tipo::textos, -1, {"un", "dous", "tres"});
      auto* boton = x.control<QRadioButton>("moddicta2");
      boton->setFocus();
      QCOMPARE(QApplication::focusWidget(), boton);
      QTest::keyClick(boton, static_cast<Qt::Key>(c.tecla));
      QTRY_COMPARE(x->libro().paxactual, c.paxina);
    }
  }
};

QTEST_MAIN(TeclasTextoTest)
#include "teclas_texto_test.moc"
