// The page keys (Page Up, Page Down, End, Home) move through a text while
// one has the focus, and through the pages elsewhere: pressed in a text,
// they leave the page where it was, and what the author types next lands
// in that text, not in another page.
#include <QKeySequence>
#include <QLineEdit>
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
#include "shell/teclas.h"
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

// A new book of one page of each of tipos, in that order, the window active.
void novoLibro(XanelaProba& x, const QList<int>& tipos) {
  x->SpeedButton135Click();
  for (int tipo : tipos) {
    x->SpeedButton11Click();
    x->iniciatipo(tipo - 1);
  }
  x->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(x.xanela.get()));
}

// A book of three pages of type tipo whose fonte holds valores, page 2 open
// in its editor, the window active.
void libroDeTres(XanelaProba& x, Tipo tipo, int fonteValores, const QStringList& valores) {
  novoLibro(x, QList<int>(3, tovaru::numero(tipo)));
  x->tipaxinas()->seleccionar(XanelaPrincipal::kPasar);
  for (int n = 1; n <= 3; ++n) fonte(x, n, fonteValores) = valores[n - 1].toStdString();
  x->saltaapaxina(2);
}

QString describir(const QWidget* w) {
  return w ? QString("%1 (%2)").arg(w->objectName(), w->metaObject()->className()) : "nothing";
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

  // From a control that takes no text, every press of a page key moves the
  // page, however many follow: the focus never lands in a text of the page
  // shown, where the next press would stay. A text the teacher then clicks
  // into keeps the keys.
  void pageKeysFromAControlThatTakesNoTextMovePageAfterPage_data() {
    QTest::addColumn<QList<int>>("tipos");  // of the book's pages
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("desde");
    QTest::addColumn<QList<int>>("teclas");
    QTest::addColumn<QList<int>>("paxinas");  // the page open after each key
    const int imaxetext = tovaru::numero(Tipo::imaxetext);
    const int textos = tovaru::numero(Tipo::textos);
    const QList<int> iguais(5, imaxetext);
    const QList<int> alternas = {imaxetext, textos, imaxetext, textos, imaxetext};
    const QList<int> tresSeguintes(3, Qt::Key_PageUp);
    // Every page type once, in the catalogue's order: every editor is left
    // and shown in turn.
    QList<int> todos, seguintes, anteriores;
    for (int tipo = 1; tipo <= tovaru::kNumTipos; ++tipo) todos << tipo;
    for (int paxina = 2; paxina <= tovaru::kNumTipos; ++paxina) seguintes << paxina;
    for (int paxina = tovaru::kNumTipos - 1; paxina >= 1; --paxina) anteriores << paxina;
    const struct {
      const char* nome;
      QList<int> tipos;
      const char* control;
      int desde;
      QList<int> teclas;
      QList<int> paxinas;
    } casos[] = {
        {"check box, pages of its type", iguais, "autoimx", 1, tresSeguintes, {2, 3, 4}},
        {"check box, pages of other types between", alternas, "autoimx", 1, tresSeguintes,
         {2, 3, 4}},
        {"check box, backwards", alternas, "autoimx", 5, QList<int>(3, Qt::Key_PageDown),
         {4, 3, 2}},
        {"check box, last and first", alternas, "autoimx", 3,
         {Qt::Key_End, Qt::Key_Home, Qt::Key_End}, {5, 1, 5}},
        {"radio button", {textos, imaxetext, textos, imaxetext, textos}, "moddicta2", 1,
         tresSeguintes, {2, 3, 4}},
        {"check box, through every page type", todos, "chktest1", 1,
         QList<int>(seguintes.size(), Qt::Key_PageUp), seguintes},
        {"check box, back through every page type", todos, "chcadros2alea", tovaru::kNumTipos,
         QList<int>(anteriores.size(), Qt::Key_PageDown), anteriores},
        {"tool button", iguais, "SpeedButton22", 1, tresSeguintes, {2, 3, 4}},
        {"page footer check box", alternas, "chpasa", 1, tresSeguintes, {2, 3, 4}},
        {"page list", alternas, "numpaxinap", 1, tresSeguintes, {2, 3, 4}},
    };
    for (const auto& c : casos)
      QTest::newRow(c.nome) << c.tipos << c.control << c.desde << c.teclas << c.paxinas;
  }

  void pageKeysFromAControlThatTakesNoTextMovePageAfterPage() {
    QFETCH(QList<int>, tipos);
    QFETCH(QString, control);
    QFETCH(int, desde);
    QFETCH(QList<int>, teclas);
    QFETCH(QList<int>, paxinas);
    XanelaProba x;
    novoLibro(x, tipos);
    x->saltaapaxina(desde);
    QWidget* inicial = x.control(qPrintable(control));
    inicial->setFocus();
    QCOMPARE(QApplication::focusWidget(), inicial);
    for (qsizetype i = 0; i < teclas.size(); ++i) {
      // Pressed wherever the focus is, as on the keyboard.
      QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(teclas[i]));
      QCoreApplication::processEvents();
      QCOMPARE(x->libro().paxactual, paxinas[i]);
      QWidget* foco = QApplication::focusWidget();
      QVERIFY2(!teclas::editaTexto(foco), qPrintable("the focus is in " + describir(foco)));
      // Shown again on the new page, the control keeps the focus.
      if (inicial->isVisible()) QCOMPARE(foco, inicial);
    }
    auto* cabeceira = x.control<QLineEdit>("txtcabe");
    QTest::mouseClick(cabeceira, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), cabeceira);
    QTest::keyClick(cabeceira, Qt::Key_PageUp);
    QCoreApplication::processEvents();
    QCOMPARE(x->libro().paxactual, paxinas.last());
  }
};

QTEST_MAIN(TeclasTextoTest)
#include "teclas_texto_test.moc"
