#include <QLineEdit>
#include <QToolButton>
#include <QtTest>

#include "languages/idiomas.h"
#include "languages/taboa_idiomas.h"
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

  void replacingAnotherFileAsksFirst() {
    XanelaProba x;
    x.novoLibroConPaxina(1);
    const QString outro = x.cartafol.filePath("outro.qobe");
    QFile f(outro);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("another book");
    f.close();
    // No: nothing is written and no name is taken.
    x.dialogos->arquivos = {x.cartafol.filePath("outro")};
    x->bgardars();
    QCOMPARE(x.dialogos->preguntas,
             QStringList{"siNon: El archivo :: outro.qobe :: ya existe. ¿Desea sustituirlo?"});
    QCOMPARE(ler(outro), QByteArray("another book"));
    QVERIFY(x->nomeGardar().isEmpty());
    // Yes: replaced; later saves of the book's own file ask nothing.
    x.dialogos->respostas = {true};
    x.dialogos->arquivos = {outro};
    x->bgardars();
    QVERIFY(ler(outro).contains("<qob"));
    x.dialogos->arquivos = {outro};
    x->bgardars();
    QCOMPARE(x.dialogos->preguntas.size(), 2);
  }

  void aReadOnlyBookIsKeptAndTheNoticeSaysWhyInTheTeachersLanguage() {
    for (int idioma = 0; idioma < tovaru::kNumIdiomas; ++idioma) {
      XanelaProba x;
      x->idiomas().ponidioma(idioma);
      x.novoLibroConPaxina(1);
      const QString nome = x.cartafol.filePath("libro.qobe");
      x.dialogos->arquivos = {nome};
      x->bgardars();
      const QByteArray antes = ler(nome);
      QFile::setPermissions(nome, QFileDevice::ReadOwner);
      x.control<QLineEdit>("txtcabe")->setText("Novo");
      x.control<QToolButton>("SpeedButton13")->click();
      const QString esperado = QString::fromStdString(
          tovaru::mensaxe(idioma, tovaru::Mensaxe::soloLectura, {"libro.qobe"}));
      QCOMPARE(x.dialogos->avisos, QStringList{esperado});
      if (idioma == 1)
        QCOMPARE(esperado, "O arquivo :: libro.qobe :: é só de lectura: o libro non se gardou.");
      QCOMPARE(ler(nome), antes);
    }
  }
};

QTEST_MAIN(GardarLibroTest)
#include "gardar_libro_test.moc"
