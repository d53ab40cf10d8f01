/*
 * Tests Posicionamento, which moves a control after a press, writes its position relative to an
 * origin into two edits, and keeps a selection frame around it. A move counts only between a press
 * and its release. Without the free flag, the new position is clamped at zero. The frame is drawn
 * 4 pixels beyond the control's picture, or beyond the control itself when it has no picture.
 */
#include <QLineEdit>
#include <QtTest>

#include "editors/imaxe.h"
#include "editors/posicionamento.h"

class PosicionamentoTest : public QObject {
  Q_OBJECT
 private slots:
  void clampedMoveWritesEditsRelativeToTheOrigin() {
    QWidget pai;
    QWidget control(&pai);
    control.move(10, 10);
    QLineEdit ex, ey;
    Posicionamento p;
    p.premeimaxe(&control, 5, 5);
    // The control moves by the mouse offset from the press point: x = 10 + (-50) - 5 = -45, which
    // is clamped to 0, and y = 10 + 8 - 5 = 13. The edits subtract the origin (20, 0), giving -20
    // and 13.
    p.moverimaxe(&control, &ex, &ey, -50, 8, 20, 0, false);
    QCOMPARE(control.pos(), QPoint(0, 13));
    QCOMPARE(ex.text(), QString("-20"));
    QCOMPARE(ey.text(), QString("13"));
  }

  void freeMoveGoesNegative() {
    QWidget pai;
    QWidget control(&pai);
    QLineEdit ex, ey;
    Posicionamento p;
    p.premeimaxe(&control, 0, 0);
    // With the free flag nothing is clamped, so -7 and -3 stand.
    p.moverimaxe(&control, &ex, &ey, -7, -3, 0, 0, true);
    QCOMPARE(control.pos(), QPoint(-7, -3));
    QCOMPARE(ex.text(), QString("-7"));
  }

  void movesNothingWithoutAPressOrAfterTheRelease() {
    QWidget pai;
    QWidget control(&pai);
    control.move(4, 4);
    Posicionamento p;
    p.moversin(&control, 30, 30);
    QCOMPARE(control.pos(), QPoint(4, 4));
    p.premeimaxe(&control, 0, 0);
    // After the release, moversin no longer moves the control.
    p.panimxMouseUp();
    p.moversin(&control, 30, 30);
    QCOMPARE(control.pos(), QPoint(4, 4));
  }

  void theFrameFollowsThePictureOneStepBehind() {
    QWidget pai;
    MarcoSeleccion marco(&pai);
    Imaxe imaxe(&pai);
    imaxe.setGeometry(20, 30, 100, 100);
    QPixmap foto(40, 25);
    foto.fill(Qt::green);
    imaxe.setPicture(foto);
    QLineEdit ex, ey;
    Posicionamento p;
    p.ponerMarco(&marco);
    p.premeimaxe(&imaxe, 0, 0);
    // A 4-pixel margin around the 40 by 25 picture at the control's corner (20, 30) gives 16, 26,
    // 48 by 33.
    QCOMPARE(marco.geometry(), QRect(16, 26, 48, 33));
    QVERIFY(!marco.isHidden());
    p.moverimage(&imaxe, &ex, &ey, 10, 10, 0, 0);
    QCOMPARE(imaxe.pos(), QPoint(30, 40));
    // The frame keeps its place after this move; the test expects it to lag one step behind the
    // picture.
    QCOMPARE(marco.pos(), QPoint(16, 26));
    QCOMPARE(ex.text(), QString("30"));
    p.puntosimxno();
    QVERIFY(marco.isHidden());
  }

  // A panel or label has no picture: the frame takes the control's size.
  void theFrameOfAControlWithoutAPictureTakesItsOwnSize() {
    QWidget pai;
    MarcoSeleccion marco(&pai);
    QWidget panel(&pai);
    panel.setGeometry(50, 300, 150, 34);
    Posicionamento p;
    p.ponerMarco(&marco);
    p.premeimaxe(&panel, 3, 3);
    // A 4-pixel margin around the panel's own 150 by 34 gives 46, 296, 158 by 42.
    QCOMPARE(marco.geometry(), QRect(46, 296, 158, 42));
  }

  void aWiredControlFollowsTheMouse() {
    QWidget pai;
    pai.resize(300, 300);
    QWidget control(&pai);
    control.setGeometry(50, 50, 40, 40);
    Posicionamento p;
    p.arrastrable(&control, [&](int x, int y) { p.moversin(&control, x, y); });
    pai.show();
    QTest::mousePress(&control, Qt::LeftButton, {}, QPoint(10, 10));
    QMouseEvent mover(QEvent::MouseMove, QPointF(25, 5), control.mapToGlobal(QPointF(25, 5)),
                      Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&control, &mover);
    // The move lies 15 right and 5 up of the press point, so (50, 50) becomes (65, 45).
    QCOMPARE(control.pos(), QPoint(65, 45));
    QTest::mouseRelease(&control, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(p.estado().arrastrando, 0);
  }
};

QTEST_MAIN(PosicionamentoTest)
#include "posicionamento_test.moc"
