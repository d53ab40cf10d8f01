#include <QLineEdit>
#include <QToolButton>
#include <QtTest>

#include "platform/pestanas.h"
#include "xanela_proba.h"

class GardarLibroTest : public QObject {
  Q_OBJECT

 private slots:
  void saveStoresTheOpenPageAndAddsTheExtension() {
    XanelaProba x;
    x.novoLibroConPaxina(1);
    x.control<QLineEdit>("txtcabe")->setText("Sen gardar aínda");
    const QString nome = x.cartafol.filePath("libro");
    x.dialogos->arquivos = {nome};
    x->teclaPremida(Qt::Key_F4);
    QVERIFY(ler(nome + ".qobe").contains("<cabeceira>Sen gardar aínda</cabeceira>"));
    QCOMPARE(x->nomeGardar(), nome + ".qobe");
    // The editor is shown again with its page.
    QCOMPARE(x->tipaxinas()->seleccionada(), 2 + 6);
    QCOMPARE(x.control<QLineEdit>("txtcabe")->text(), QString("Sen gardar aínda"));

    // The quick save reuses the name without asking.
    x.control<QLineEdit>("txtcabe")->setText("Segunda");
    x.control<QToolButton>("SpeedButton13")->click();
    QVERIFY(ler(nome + ".qobe").contains("<cabeceira>Segunda</cabeceira>"));
    QVERIFY(x.dialogos->arquivos.empty());
  }

  void cancellingTheDialogWritesNothing() {
    XanelaProba x;
    x.novoLibroConPaxina(1);
    x->bgardars();
    QVERIFY(x->nomeGardar().isEmpty());
    QCOMPARE(QDir(x.cartafol.path()).entryList(QDir::Files), QStringList{"tovaru.cfg"});
    QCOMPARE(x->tipaxinas()->seleccionada(), 2 + 6);
  }

  void theFirstQuickSaveAfterANewBookAsks() {
    XanelaProba x;
    x->SpeedButton135Click();
    const QString nome = x.cartafol.filePath("primeiro.qob");
    x.dialogos->arquivos = {nome};
    x.control<QToolButton>("SpeedButton13")->click();
    QVERIFY(QFileInfo::exists(nome));
    x->SpeedButton135Click();
    QVERIFY(x->nomeGardar().isEmpty());
  }

  void aFailedSaveShowsTheErrorAndKeepsTheOldFile() {
    XanelaProba x;
    x.novoLibroConPaxina(1);
    x.control<QLineEdit>("txtcabe")->setText("Bo");
    const QString nome = x.cartafol.filePath("libro.qobe");
    x.dialogos->arquivos = {nome};
    x->bgardars();
    const QByteArray bo = ler(nome);
    // A name whose folder is that very file cannot be written.
    x.control<QLineEdit>("txtcabe")->setText("Novo");
    x.dialogos->arquivos = {nome + "/outro.qobe"};
    x->bgardars();
    QCOMPARE(x.dialogos->avisos, QStringList{"ERROR: NO FUE POSIBLE CREAR EL LIBRO"});
    QCOMPARE(ler(nome), bo);
  }
};

QTEST_MAIN(GardarLibroTest)
#include "gardar_libro_test.moc"
