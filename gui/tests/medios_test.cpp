/*
 * Checks how the window handles media: footer pictures that flip page flags, a gallery file
 * dropped on the attachments list, and pictures dropped from the image gallery onto a page's slot.
 * Each gallery test follows the same order. First it points `config.txtdirrec` at a temporary
 * folder. Then `ponrecursos` fills the gallery lists, `ALIMAXESClick` switches gallery, and a row
 * is picked before `soltarEn` drops it. Warnings go into `x.dialogos->avisos`, where the test
 * reads them.
 */
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

#include "editors/galerias.h"
#include "editors/imaxe.h"
#include "languages/idiomas.h"
#include "languages/mensaxes.h"
#include "platform/erros.h"
#include "shell/medios.h"
#include "soltar_proba.h"
#include "xanela_proba.h"

class MediosTest : public QObject {
  Q_OBJECT
 private slots:
  // Each click is checked against the box's state just before it, so the test holds whatever the
  // default is.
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
    // With nothing chosen in the gallery the drop is refused, so a selection is required before
    // any drop.
    QVERIFY(!soltarEn(adxuntos->viewport()));
    g.ALIMAXESClick(4);
    x.control<QListWidget>("fltextos")->setCurrentRow(0);
    QVERIFY(soltarEn(adxuntos->viewport()));
    // The attachment is stored as the full path of the file, and it is the only entry.
    QCOMPARE(x->libro().config.adxuntos,
             std::vector<std::string>{rec.filePath("guia.txt").toStdString()});
  }

  // A picture cut short is a damaged file: the gallery's preview shows none
  // and its size label says so, and a drop on a page's slot says so through
  // the general error handler and leaves the slot as it was, in the
  // teacher's language. So is a JPEG whose segment is shorter than its
  // length. The whole pictures raise no word, nor a JPEG that lacks only its
  // end marker, nor a picture whose extension names another kind.
  void aPictureIsJudgedByWhatItHoldsInThePreviewAndOnASlot() {
    XanelaProba x;
    x.novoLibroConPaxina(39);  // fractions: one picture slot
    QTemporaryDir rec;
    const QImage foto = degradado(120, 90);
    // The GIF is copied first so the loop below finds `foto.gif` already there and does not
    // overwrite it; that is why its expected size is 8 x 6 and not 120 x 90.
    QFile::copy(QStringLiteral(TOVARU_CORE_FIXTURES "/imaxes/dous_cadros.gif"),
                rec.filePath("foto.gif"));
    for (const char* tipo : {"jpg", "png", "gif"}) {
      const QString enteira = rec.filePath(QString("foto.") + tipo);
      if (!QFile::exists(enteira)) QVERIFY(foto.save(enteira));
      // Each whole picture also gets a copy cut short, named `cortada` with the same extension.
      escribirMetade(enteira, rec.filePath(QString("cortada.") + tipo));
    }
    escribirGif254(rec.filePath("subbloque.gif"), 479);
    const QByteArray jpeg = ler(rec.filePath("foto.jpg"));
    // Only the last two bytes are dropped, and the case list expects this file to load at 120 x
    // 90.
    escribir(rec.filePath("sen_final.jpg"), jpeg.chopped(2));
    escribir(rec.filePath("segmento_curto.jpg"),
             jpeg.left(2) + QByteArray("\xFF\xE1\0\0", 4) + jpeg.mid(2));
    // These two hold the content of one kind under the extension of the other.
    escribir(rec.filePath("jpeg.png"), jpeg);
    escribir(rec.filePath("png.jpg"), ler(rec.filePath("foto.png")));
    x->libro().config.txtdirrec = rec.path().toStdString();
    Galerias& g = x->medios().galerias();
    g.ponrecursos();
    g.ALIMAXESClick(1);
    auto* lista = x.control<QListWidget>("flimaxe");
    auto* previa = x.control<Imaxe>("Image7");
    auto* info = x.control<QLabel>("infoimaxe");
    auto* ranura = x.control<Imaxe>("fracimaxe");
    const struct {
      const char* nome;
      QSize tamano;  // none for a damaged file
    } casos[] = {{"foto.jpg", {120, 90}}, {"cortada.jpg", {}},          {"foto.png", {120, 90}},
                 {"cortada.png", {}},     {"foto.gif", {8, 6}},         {"cortada.gif", {}},
                 {"subbloque.gif", {}},   {"sen_final.jpg", {120, 90}}, {"segmento_curto.jpg", {}},
                 {"jpeg.png", {120, 90}}, {"png.jpg", {120, 90}}};
    // These outlive each case and language: a refused drop leaves the slot as it was, so later
    // checks compare against the last picture that was taken.
    QString posta;  // the picture the slot holds
    QSize tamanoPosto;
    for (int idioma = 0; idioma < tovaru::kNumIdiomas; ++idioma) {
      x->idiomas().ponidioma(idioma);
      const QString danada =
          QString::fromStdString(tovaru::mensaxe(idioma, tovaru::Mensaxe::imaxeDanada));
      for (const auto& caso : casos) {
        // If the name is not listed, `value(0)` gives a null item and the selection check below
        // fails.
        lista->setCurrentItem(lista->findItems(caso.nome, Qt::MatchExactly).value(0));
        const QString arquivo = rec.filePath(caso.nome);
        QCOMPARE(QString::fromStdString(g.seleccion().recursosel), arquivo);
        // Cleared per case so each drop's warnings are judged on their own.
        x.dialogos->avisos.clear();
        bool tomada = false;
        protexer(x.dialogos, [&] { tomada = soltarEn(ranura); });
        if (caso.tamano.isValid()) {
          QVERIFY(tomada);
          QCOMPARE(previa->picture().size(), caso.tamano);
          QCOMPARE(info->text(),
                   QString("%1 x %2").arg(caso.tamano.width()).arg(caso.tamano.height()));
          QCOMPARE(x.dialogos->avisos, QStringList());
          posta = arquivo;
          tamanoPosto = caso.tamano;
        } else {
          QVERIFY2(previa->picture().isNull(), caso.nome);
          QCOMPARE(info->text(), danada);
          // The warning is the file's full path, a newline, then the message in the current
          // language.
          QCOMPARE(x.dialogos->avisos, QStringList{arquivo + "\n" + danada});
        }
        // Page 1 is the fractions page, whose picture column must still hold the last good drop.
        QCOMPARE(QString::fromStdString(x->libro().paxinas[1][tovaru::col::imaxe]), posta);
        QCOMPARE(x.control<QLineEdit>("fractexto")->text(), QFileInfo(posta).fileName());
        QCOMPARE(ranura->picture().size(), tamanoPosto);
      }
    }
  }
};

QTEST_MAIN(MediosTest)
#include "medios_test.moc"
