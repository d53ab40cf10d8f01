#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QtTest>

#include "languages/textos_idioma.h"
#include "platform/pestanas.h"
#include "publish/pestana_exporta.h"
#include "shell/medios.h"
#include "xanela_proba.h"

class ExportaTest : public QObject {
  Q_OBJECT

  struct Fixture {
    XanelaProba x;
    QTemporaryDir destino;
    PestanaExporta* e;
    QList<QUrl> abertos;
    Fixture() : e(&x->medios().exporta()) {
      x->medios().ponerAbrir([this](const QUrl& url) {
        abertos << url;
        return true;
      });
      x->SpeedButton135Click();
      x.control<QLineEdit>("txtlibro")->setText("Mates");
      x->SpeedButton11Click();
      x->iniciatipo(1);
      x.control<QLineEdit>("txtcabe")->setText("Sumas");
    }
    QLineEdit* edit(const char* nome) { return x.control<QLineEdit>(nome); }
    void sair(const char* nome, const QString& texto) {
      edit(nome)->setText(texto);
      emit edit(nome)->editingFinished();
    }
    void amosar() { x->bgardarcomoClick(); }
  };

 private slots:
  void showingTheTabFillsTheNames() {
    Fixture f;
    f.amosar();
    QCOMPARE(f.x->tipaxinas()->seleccionada(), int(XanelaPrincipal::kExporta));
    QCOMPARE(f.edit("nlibro")->text(), QString("Mates.qob"));
    QCOMPARE(f.x->libro().exporta.nlibro, std::string("Mates.qob"));
    QVERIFY(!f.edit("donde")->text().isEmpty());
    QVERIFY(f.x.control("pcab")->isHidden());
  }

  void exitHandlers() {
    Fixture f;
    f.amosar();
    f.sair("txthtml", "libro");
    QCOMPARE(f.edit("txthtml")->text(), QString("libro.html"));
    f.sair("txthtml", "libro.htm");
    QCOMPARE(f.edit("txthtml")->text(), QString("libro.htm"));
    f.sair("txtempa", "paquete.tar");
    QCOMPARE(f.edit("txtempa")->text(), QString("paquete.zip"));
    QCOMPARE(f.x->libro().exporta.txtempa, std::string("paquete.zip"));
    f.sair("txtempa", "paquete");
    QCOMPARE(f.edit("txtempa")->text(), QString("paquete.zip"));
    f.sair("nlibro", "outro");
    QCOMPARE(f.edit("nlibro")->text(), QString("outro.qob"));
  }

  void onlyTheAuthorsTypingProposesTheHtmlName() {
    Fixture f;
    f.amosar();
    f.sair("txthtml", "elixido.html");
    f.edit("nlibro")->setText("programa.qob");
    QCOMPARE(f.edit("txthtml")->text(), QString("elixido.html"));
    f.edit("nlibro")->clear();
    QTest::keyClicks(f.edit("nlibro"), "teclado");
    QCOMPARE(f.edit("txthtml")->text(), QString("teclado.html"));
    QTest::keyClicks(f.edit("txtlicencia"), "CC");
    QCOMPARE(f.edit("txthtml")->text(), QString("teclado.html"));
    QCOMPARE(f.x->libro().config.txtlicencia, std::string("CC"));
  }

  void packingProposesTheArchiveName() {
    Fixture f;
    f.amosar();
    auto* empa = f.x.control<QCheckBox>("empa");
    QVERIFY(!f.x.control("pltempa")->isHidden());
    empa->click();
    QCOMPARE(f.edit("txtempa")->text(), QString("Mates.zip"));
    QVERIFY(f.x.control("pltempa")->isHidden());
    empa->click();
    QVERIFY(f.edit("txtempa")->text().isEmpty());
    QVERIFY(!f.x.control("pltempa")->isHidden());
  }

  void withoutHtmlThePublishedPageCannotBeViewed() {
    Fixture f;
    f.amosar();
    f.x.control<QCheckBox>("sihtml")->click();
    QVERIFY(!f.x->libro().exporta.sihtml);
    QVERIFY(!f.x.control("Panel2")->isHidden());
    QVERIFY(!f.x.control("SpeedButton164")->isEnabled());
  }

  void publishesAndViewsThePublishedPage() {
    Fixture f;
    f.amosar();
    f.edit("donde")->setText(f.destino.path());
    f.x.control<QCheckBox>("chkflash")->click();
    f.e->SpeedButton164Click();
    QCOMPARE(f.x.dialogos->avisos.value(0), f.x->texto(160));

    f.x.control<QToolButton>("SpeedButton83")->click();
    QCOMPARE(f.x.control<QLabel>("titular")->text(), f.x->texto(124));
    QVERIFY(QFile::exists(f.destino.filePath("mates.qob")));
    QVERIFY(QFile::exists(f.destino.filePath("mates.html")));
    QVERIFY(QFile::exists(f.destino.filePath("matesf.html")));
    // No player at hand: the notice says so.
    QVERIFY(f.x.dialogos->avisos.last().contains("qob.swf"));
    QCOMPARE(f.e->exportado(), 1);

    f.e->SpeedButton164Click();
    QCOMPARE(f.abertos.value(0), QUrl::fromLocalFile(f.destino.filePath("mates.html")));

    // Leaving the tab forgets the publication.
    f.x->tipaxinas()->seleccionar(XanelaPrincipal::kPasar);
    f.amosar();
    const int avisos = f.x.dialogos->avisos.size();
    f.e->SpeedButton164Click();
    QCOMPARE(f.x.dialogos->avisos.size(), avisos + 1);
    QCOMPARE(f.x.dialogos->avisos.last(), f.x->texto(160));
  }

  void theFinishedMarkShowsOnlyASuccess() {
    Fixture f;
    f.amosar();
    f.edit("donde")->setText(f.destino.path());
    // A folder where the book file goes: the publication fails.
    QVERIFY(QDir(f.destino.path()).mkdir("mates.qob"));
    f.x.control<QToolButton>("SpeedButton83")->click();
    QCOMPARE(f.x.control<QLabel>("titular")->text(), f.x->texto(tovaru::texto::serrolibro));
    QVERIFY(f.x.control("imaxebenexporta")->isHidden());

    QVERIFY(QDir(f.destino.path()).rmdir("mates.qob"));
    f.x.control<QToolButton>("SpeedButton83")->click();
    QCOMPARE(f.x.control<QLabel>("titular")->text(), f.x->texto(124));
    QVERIFY(!f.x.control("imaxebenexporta")->isHidden());
  }

  void previewWritesThePageAndShowsTheEditorAgain() {
    Fixture f;
    const int pestana = f.x->tipaxinas()->seleccionada();
    f.x.control<QToolButton>("btmirar")->click();
    const QString paxina =
        QDir(QString::fromStdString(f.x->cartafoles().dirtemporal)).filePath("temp_qob.html");
    QVERIFY(QFile::exists(paxina));
    QCOMPARE(f.abertos.value(0), QUrl::fromLocalFile(paxina));
    QCOMPARE(f.x->tipaxinas()->seleccionada(), pestana);
    // The open page was stored before the preview was written.
    QCOMPARE(f.x->libro().paxinas[1][tovaru::col::cabeceira], std::string("Sumas"));
    QFile arquivo(paxina);
    arquivo.open(QIODevice::ReadOnly);
    QVERIFY(arquivo.readAll().contains("Sumas"));
  }

  void aFailedPreviewOpensNothing() {
    Fixture f;
    const int pestana = f.x->tipaxinas()->seleccionada();
    f.x->cartafoles().dirtemporal = f.destino.filePath("non/hai/tal").toStdString();
    f.x.control<QToolButton>("btmirar")->click();
    QVERIFY(f.abertos.isEmpty());
    QCOMPARE(f.x->tipaxinas()->seleccionada(), pestana);
  }
};

QTEST_MAIN(ExportaTest)
#include "exporta_test.moc"
