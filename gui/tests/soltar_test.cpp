/*
 * Tests aceptarSoltar, which makes a widget take drops only when the data carries kMimeRecurso and
 * the accept callback returns true, and calls the drop callback once for each drop it takes.
 */
#include <QLineEdit>
#include <QMimeData>
#include <QtTest>

#include "editors/soltar.h"

namespace {

// Sends a drag-enter or a drop at (5, 5) with the copy action and reports whether the widget
// accepted it.
bool enviar(QWidget* destino, QEvent::Type tipo, const QMimeData& datos) {
  if (tipo == QEvent::Drop) {
    QDropEvent evento(QPointF(5, 5), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(destino, &evento);
    return evento.isAccepted();
  }
  QDragEnterEvent evento(QPoint(5, 5), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(destino, &evento);
  return evento.isAccepted();
}

}  // namespace

class SoltarTest : public QObject {
  Q_OBJECT
 private slots:
  void takesOnlyGalleryDragsTheTestAccepts() {
    QLineEdit destino;
    bool acepta = true;
    int soltas = 0;
    aceptarSoltar(
        &destino, [&] { return acepta; }, [&] { ++soltas; });

    QMimeData galeria;
    galeria.setData(kMimeRecurso, "x");
    QVERIFY(enviar(&destino, QEvent::DragEnter, galeria));
    QVERIFY(enviar(&destino, QEvent::Drop, galeria));
    QCOMPARE(soltas, 1);

    // Once the callback says no, both the enter and the drop are refused and the counter stays at
    // 1.
    acepta = false;
    QVERIFY(!enviar(&destino, QEvent::DragEnter, galeria));
    QVERIFY(!enviar(&destino, QEvent::Drop, galeria));
    QCOMPARE(soltas, 1);

    // Text from elsewhere is refused, and the edit does not take it either.
    acepta = true;
    QMimeData texto;
    texto.setText("/etc/passwd");
    QVERIFY(!enviar(&destino, QEvent::DragEnter, texto));
    // The result is not checked, but the edit must not insert the text.
    enviar(&destino, QEvent::Drop, texto);
    QCOMPARE(soltas, 1);
    QVERIFY(destino.text().isEmpty());
  }
};

QTEST_MAIN(SoltarTest)
#include "soltar_test.moc"
