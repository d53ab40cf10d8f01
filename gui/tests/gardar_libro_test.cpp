#include <QLineEdit>
#include <QToolButton>
#include <QtTest>

#include "bookfile/volcado.h"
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

  void aFailedSaveNamesThePathAndWhyAndKeepsTheOldFile() {
    XanelaProba x;
    x.novoLibroConPaxina(1);
    x.control<QLineEdit>("txtcabe")->setText("Bo");
    const QString nome = x.cartafol.filePath("libro.qobe");
    x.dialogos->arquivos = {nome};
    x->bgardars();
    const QByteArray bo = ler(nome);
    x.control<QLineEdit>("txtcabe")->setText("Novo");
    QDir(x.cartafol.path()).mkdir("pechado");
    const QString pechado = x.cartafol.filePath("pechado");
    QFile::setPermissions(pechado, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    struct Caso {
      QString arquivo;
      tovaru::Mensaxe motivo;
    };
    std::vector<Caso> casos = {
        {x.cartafol.filePath("non_hai/libro.qobe"), tovaru::Mensaxe::motivoNonExiste},
        // A name whose folder is the book itself.
        {nome + "/outro.qobe", tovaru::Mensaxe::motivoNonECartafol},
    };
    // The administrator writes into any folder.
    if (!QFile(pechado + "/proba").open(QIODevice::WriteOnly))
      casos.push_back({pechado + "/libro.qobe", tovaru::Mensaxe::motivoSenPermiso});
    for (int idioma = 0; idioma < tovaru::kNumIdiomas; ++idioma) {
      x->idiomas().ponidioma(idioma);
      for (const Caso& caso : casos) {
        x.dialogos->avisos.clear();
        x.dialogos->arquivos = {caso.arquivo};
        x->bgardars();
        // The caption's words, the path and the reason in the teacher's language.
        QCOMPARE(x.dialogos->avisos,
                 QStringList{x->texto(tovaru::texto::serrolibro) + "\n" + caso.arquivo + "\n" +
                             QString::fromStdString(tovaru::mensaxe(idioma, caso.motivo))});
        QVERIFY(!QFileInfo::exists(caso.arquivo));
      }
    }
    QCOMPARE(ler(nome), bo);
    x->idiomas().ponidioma(1);
    x.dialogos->avisos.clear();
    x.dialogos->arquivos = {casos[0].arquivo};
    x->bgardars();
    QCOMPARE(x.dialogos->avisos, QStringList{"ERRO: NON FOI POSIBLE CREAR O LIBRO\n" +
                                             casos[0].arquivo + "\nO cartafol non existe."});
  }

  void aMediaNameThatNamesAFolderIsAtAFixedPointAfterOneSave() {
    XanelaProba x;
    QDir(x.cartafol.path()).mkpath("libro/recursos");
    const QString libro = x.cartafol.filePath("libro");
    const QString recursos = x.cartafol.filePath("libro/recursos");
    // Labels of the picture pages and a completion's picture naming folders.
    const QString paxinas[] = {
        "<tipo>27</tipo><etiqueta>" + recursos + "</etiqueta>",
        "<tipo>32</tipo><etiqueta>" + libro + "</etiqueta>",
        "<tipo>23</tipo><etiqueta>" + recursos + "</etiqueta>",
        "<tipo>35</tipo><completa>" + recursos + "</completa>",
    };
    QString texto =
        "<qob version=\"5.6\"><config><recursos>$" + recursos + "/</recursos></config><libro>";
    for (const QString& p : paxinas) texto += "<paxina>" + p + "</paxina>";
    escribir(libro + "/recibido.qobe", (texto + "</libro></qob>").toUtf8());

    QByteArray gardado[2];
    std::string volcado[2];
    QString aberto = libro + "/recibido.qobe";
    for (int vez = 0; vez < 2; ++vez) {
      x.dialogos->respostas = {true};
      x.dialogos->arquivos = {aberto};
      x->SpeedButton137Click();
      if (vez > 0) volcado[vez - 1] = tovaru::volcado(x->libro());
      x->bpaxinasClick();
      aberto = libro + QString("/gardado%1.qobe").arg(vez);
      x.dialogos->arquivos = {aberto};
      x->bgardars();
      gardado[vez] = ler(aberto);
    }
    x.dialogos->respostas = {true};
    x.dialogos->arquivos = {aberto};
    x->SpeedButton137Click();
    volcado[1] = tovaru::volcado(x->libro());
    QCOMPARE(gardado[1], gardado[0]);
    QCOMPARE(volcado[1], volcado[0]);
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

  void aBookTooLargeForItsFileIsNotSavedAndTheNoticeSaysWhatInTheTeachersLanguage() {
    XanelaProba x;
    x.novoLibroConPaxina(1);
    const QString nome = x.cartafol.filePath("libro.qobe");
    x.dialogos->arquivos = {nome};
    x->bgardars();
    const QByteArray antes = ler(nome);
    // A page beside the open one whose text alone is more than a book file
    // may take.
    tovaru::Libro& libro = x->libro();
    libro.numpaxinas = 2;
    libro.paxinas[2][tovaru::col::tipo] = "2";
    libro.textospax[2][1] = std::string(33u << 20, 'x');
    for (int idioma = 0; idioma < tovaru::kNumIdiomas; ++idioma) {
      x->idiomas().ponidioma(idioma);
      x.dialogos->avisos.clear();
      x.control<QToolButton>("SpeedButton13")->click();
      const QString esperado = QString::fromStdString(
          tovaru::mensaxe(idioma, tovaru::Mensaxe::gardarDemasiadoGrande, {"34", "32"}) + " " +
          tovaru::mensaxe(idioma, tovaru::Mensaxe::paxinaMaior, {"2"}));
      QCOMPARE(x.dialogos->avisos, QStringList{esperado});
      if (idioma == 1)
        QCOMPARE(esperado,
                 "O libro non se gardou: o seu arquivo ocuparía 34 MB, e un arquivo de libro pode "
                 "ocupar como moito 32 MB. A páxina 2 é a máis grande.");
      QCOMPARE(ler(nome), antes);
    }
  }
};

QTEST_MAIN(GardarLibroTest)
#include "gardar_libro_test.moc"
