// The fields whose text the book keeps parted at a character, driven through
// the window: that character is refused as it is typed or pasted, with a
// hint in the teacher's language, and what the field shows is what the
// saves write and what the window shows after them.
#include <QApplication>
#include <QClipboard>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>

#include "languages/mensaxes.h"
#include "languages/taboa_idiomas.h"
#include "xanela_proba.h"

namespace {

struct Caso {
  const char* nome;
  int tipo;
  const char* campo;
  const char* columna1;   // what the page's column 1 holds first, if anything
  int idioma;             // the teacher's language, its place in the language table
  const char* escrito;    // typed, separators and all
  const char* mostrado;   // what the field shows then: the typing without them
  const char* pegado;     // a paste that holds a separator, refused whole
  const char* gardado;    // what the saved file holds
  tovaru::Mensaxe axuda;  // the hint
};

const Caso kCasos[] = {
    // Three groups, and a fourth typed with a comma: no fifth or sixth.
    {"group name of a classifying page", 47, "clasifica2catx4", "Ríos,Montes,Lagos", 1,
     "Picos, cumios", "Picos cumios", "Serras,Vales",
     "<caixa1>Ríos,Montes,Lagos,Picos cumios</caixa1>", tovaru::Mensaxe::comaNomeGrupo},
    {"the outline", 42, "textoesq", "", 5, "Sol|Lua", "SolLua", "Terra|Marte", "<![CDATA[SolLua]]>",
     tovaru::Mensaxe::barraEsquema},
};

}  // namespace

class SeparadoresTest : public QObject {
  Q_OBJECT

 private slots:
  void aFieldRefusesTheSeparatorTheBookPartsItsTextAt_data() {
    QTest::addColumn<int>("caso");
    for (size_t i = 0; i < std::size(kCasos); ++i)
      QTest::newRow(kCasos[i].nome) << static_cast<int>(i);
  }

  void aFieldRefusesTheSeparatorTheBookPartsItsTextAt() {
    QFETCH(int, caso);
    const Caso& c = kCasos[caso];
    const std::string_view codigo = tovaru::kIdiomas[static_cast<size_t>(c.idioma)].codigo;
    XanelaProba x(QByteArray(codigo.data(), static_cast<qsizetype>(codigo.size())));
    x->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(x.xanela.get()));
    x.novoLibroConPaxina(c.tipo - 1);
    if (*c.columna1) {
      x->tipaxinas()->seleccionar(XanelaPrincipal::kPasar);
      x->libro().paxinas[1][1] = c.columna1;
      x->tipaxinas()->seleccionar(c.tipo + 6);
    }
    const QString mostrado = QString::fromUtf8(c.mostrado);
    auto* control = x.control(c.campo);
    control->setFocus();
    QTest::keyClicks(control, QString::fromUtf8(c.escrito));
    QCOMPARE(textoDe(control), mostrado);
    const QString esperada = QString::fromStdString(tovaru::mensaxe(c.idioma, c.axuda));
    QCOMPARE(control->toolTip(), esperada);
    QCOMPARE(QToolTip::text(), esperada);
    // A paste that holds the separator is refused whole.
    QApplication::clipboard()->setText(QString::fromUtf8(c.pegado));
    QTest::keyClick(control, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(textoDe(control), mostrado);

    // Saved with F4 and then with the quick save, the file holds what the
    // field shows, and so does the field; nothing was told lost.
    const QString nome = x.cartafol.filePath("libro.qobe");
    const auto arquivo = [&nome] { return QString::fromUtf8(ler(nome)); };
    x.dialogos->arquivos = {nome};
    QTest::keyClick(control, Qt::Key_F4);
    QTRY_VERIFY(x.dialogos->arquivos.empty());
    QVERIFY2(arquivo().contains(QString::fromUtf8(c.gardado)), qPrintable(arquivo()));
    QCOMPARE(textoDe(x.control(c.campo)), mostrado);
    x.control<QToolButton>("SpeedButton13")->click();
    QVERIFY2(arquivo().contains(QString::fromUtf8(c.gardado)), qPrintable(arquivo()));
    QCOMPARE(textoDe(x.control(c.campo)), mostrado);
    QCOMPARE(x.dialogos->preguntas, QStringList());
  }
};

QTEST_MAIN(SeparadoresTest)
#include "separadores_test.moc"
