#include <QtTest>

#include "shell/xanela_principal.h"

class XanelaPrincipalTest : public QObject {
  Q_OBJECT
 private slots:
  void startsWithItsMinimumSize() {
    XanelaPrincipal xanela;
    xanela.show();
    QCOMPARE(xanela.minimumSize(), QSize(790, 560));
  }
};

QTEST_MAIN(XanelaPrincipalTest)
#include "xanela_principal_test.moc"
