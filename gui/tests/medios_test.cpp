#include <QCheckBox>
#include <QListWidget>
#include <QtTest>

#include "editors/galerias.h"
#include "editors/imaxe.h"
#include "shell/medios.h"
#include "soltar_proba.h"
#include "xanela_proba.h"

class MediosTest : public QObject {
  Q_OBJECT
 private slots:
  void footerPicturesToggleTheirBoxes() {
    XanelaProba x;
    auto* chpasa = x.control<QCheckBox>("chpasa");
    const bool antes = chpasa->isChecked();
    emit x.control<Imaxe>("Image68")->premido();
    QCOMPARE(chpasa->isChecked(), !antes);
    auto* chpasam = x.control<QCheckBox>("chpasam");
    const bool antesm = chpasam->isChecked();
    emit x.control<Imaxe>("Image64")->premido();
    QCOMPARE(chpasam->isChecked(), !antesm);
  }

  void aGalleryFileDroppedOnTheAttachmentsIsAttached() {
    XanelaProba x;
    QTemporaryDir rec;
    QFile f(rec.filePath("guia.txt"));
    f.open(QIODevice::WriteOnly);
    f.close();
    x->libro().config.txtdirrec = rec.path().toStdString();
    Galerias& g = x->medios().galerias();
    g.ponrecursos();
    auto* adxuntos = x.control<QListWidget>("adxuntos");
    QVERIFY(!soltarEn(adxuntos->viewport()));
    g.ALIMAXESClick(4);
    x.control<QListWidget>("fltextos")->setCurrentRow(0);
    QVERIFY(soltarEn(adxuntos->viewport()));
    QCOMPARE(x->libro().config.adxuntos,
             std::vector<std::string>{rec.filePath("guia.txt").toStdString()});
  }
};

QTEST_MAIN(MediosTest)
#include "medios_test.moc"
