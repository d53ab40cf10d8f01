/*
 * Tests the conversion between DocumentoRico and QTextDocument done by escribirdocumento and
 * lerdocumento. A document written and then read back must compare equal. A document built
 * directly in Qt must be reduced to what the model can hold.
 */
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

#include "platform/texto_rico_qt.h"

using namespace tovaru;

namespace {

// The document is parented to the test object, so Qt frees it, and it starts from the same Arial
// 12 default as the round trip.
QTextDocument* novo(QObject* pai) {
  auto* d = new QTextDocument(pai);
  d->setDefaultFont(QFont("Arial", 12));
  return d;
}

}  // namespace

class TextoRicoQtTest : public QObject {
  Q_OBJECT
 private slots:
  void aDocumentWrittenReadsBackTheSame() {
    Fonte vermella{"Verdana", 20, corrgb(255, 0, 0), true, false, false};
    Fonte azul{"Times New Roman", 8, corrgb(0, 0, 255), false, true, true};
    const DocumentoRico documentos[] = {
        DocumentoRico{Fonte{}, {Paragrafo{}}},
        DocumentoRico{
            Fonte{},
            {Paragrafo{kCentro, false, {{"a", Fonte{}}, {"b", vermella}}},
             Paragrafo{kDereita, true, {{"c", azul}}},
             Paragrafo{kDereita, true, {{"d \xC2\xA0<&", Fonte{}}}},
             Paragrafo{kEsquerda, false, {}}, Paragrafo{kEsquerda, true, {{"e", vermella}}}}},
    };
    for (const DocumentoRico& d : documentos) {
      QTextDocument qt;
      qt.setDefaultFont(QFont("Arial", 12));
      escribirdocumento(d, qt);
      QVERIFY(lerdocumento(qt) == d);
    }
  }

  void readsWhatQtHoldsAsTheHtmlCanSayIt() {
    QTextDocument* d = novo(this);
    QTextCursor c(d);
    QTextBlockFormat xustificado;
    xustificado.setAlignment(Qt::AlignJustify);
    c.setBlockFormat(xustificado);
    QTextCharFormat pixeles;
    // A size of 32 pixels reads back as 24 points (32 × 3/4), and justified alignment reads back
    // as kEsquerda.
    pixeles.setProperty(QTextFormat::FontPixelSize, 32);
    c.insertText("a", pixeles);
    // The line separator starts a new paragraph, so "b" begins paragraph 1, and the object
    // character is not kept in that run's text.
    c.insertText(QString(QChar::LineSeparator) + "b" + QChar::ObjectReplacementCharacter);
    c.insertBlock();
    // The decimal list item reads back with puntos set, while the paragraph before it reads back
    // without.
    c.createList(QTextListFormat::ListDecimal);
    c.insertText("c");
    const DocumentoRico lido = lerdocumento(*d);
    QCOMPARE(lido.paragrafos.size(), size_t(3));
    QCOMPARE(lido.paragrafos[0].alinamento, int(kEsquerda));
    QCOMPARE(lido.paragrafos[0].tramos.at(0).fonte.tamano, 24);
    QCOMPARE(lido.paragrafos[1].tramos.at(0).texto, std::string("b"));
    QVERIFY(!lido.paragrafos[1].puntos);
    QVERIFY(lido.paragrafos[2].puntos);
    QCOMPARE(lido.paragrafos[2].tramos.at(0).texto, std::string("c"));
  }
};

QTEST_MAIN(TextoRicoQtTest)
#include "texto_rico_qt_test.moc"
