/*
 * Tests the resource galleries: each test builds a Fixture holding a temporary book whose "media"
 * folder has one 40 x 30 red PNG and five one-byte files, then loads the galleries from it. Tests
 * drive the galleries through header clicks, resize, selection, delete, import and drops on the
 * page's sound slot. They then check the list contents, the panel heights that fold or open each
 * gallery, the selection, and what the page stores. Dialog answers are queued in respostas before
 * a call; questions and notices are read back from preguntas and avisos.
 */
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QToolButton>
#include <QtTest>

#include "editors/galerias.h"
#include "editors/imaxe.h"
#include "editors/soltar.h"
#include "languages/idiomas.h"
#include "languages/mensaxes.h"
#include "platform/edit_etiquetada.h"
#include "shell/medios.h"
#include "soltar_proba.h"
#include "xanela_proba.h"

class GaleriasTest : public QObject {
  Q_OBJECT

  struct Fixture {
    XanelaProba x;
    QTemporaryDir libro;
    Galerias* g;
    // The folder, the files, dirlibro and txtdirrec must all be in place before ponrecursos,
    // because every test reads the lists that call fills.
    Fixture() : g(&x->medios().galerias()) {
      QDir(libro.path()).mkdir("media");
      QImage foto(40, 30, QImage::Format_RGB32);
      foto.fill(Qt::red);
      foto.save(arquivo("foto.png"));
      // Four lists are checked below: sounds get b.mp3 and a.OGG (2), animations v.mp4 (1), texts
      // t.txt (1) and images foto.png (1). x.doc lands in none of them.
      for (const char* nome : {"b.mp3", "a.OGG", "v.mp4", "t.txt", "x.doc"})
        escribir(arquivo(nome), "x");
      x->cartafoles().dirlibro = libro.path().toStdString();
      x->libro().config.txtdirrec = "media";
      g->ponrecursos();
    }
    QString arquivo(const char* nome) const { return libro.filePath(QString("media/") + nome); }
    std::string camino(const char* nome) const { return arquivo(nome).toStdString(); }
    QListWidget* lista(const char* nome) { return x.control<QListWidget>(nome); }
    void elixir(const char* lista_nome, const char* item) {
      auto* l = lista(lista_nome);
      // When no item matches, value(0) yields nullptr, so the current item is cleared instead of
      // left as it was.
      l->setCurrentItem(l->findItems(item, Qt::MatchExactly).value(0));
    }
  };

 private slots:
  void pointsAtTheBookRelativeResourceFolder() {
    Fixture f;
    // The relative "media" comes back as an absolute path ending in "/media/", both in dirrecursos
    // and in txtdirrec.
    QCOMPARE(QString::fromStdString(f.x->cartafoles().dirrecursos), f.libro.path() + "/media/");
    QCOMPARE(QString::fromStdString(f.x->libro().config.txtdirrec), f.libro.path() + "/media/");
    QVERIFY(!f.x.control("Panel1")->isHidden());
    QCOMPARE(f.lista("flsons")->count(), 2);
    // The upper-case extension still counts as a sound, and a.OGG comes ahead of b.mp3.
    QCOMPARE(f.lista("flsons")->item(0)->text(), QString("a.OGG"));
    QCOMPARE(f.lista("flimaxe")->count(), 1);
    QCOMPARE(f.lista("flanima")->count(), 1);
    QCOMPARE(f.lista("fltextos")->count(), 1);
  }

  void foldingKeepsOneGalleryOpen() {
    Fixture f;
    // Kind 2 is sounds: its panel gets altoaberto and the three others stay at kAltopechado.
    f.g->ALIMAXESClick(2);
    QCOMPARE(f.g->seleccion().tiporecursosel, 2);
    QCOMPARE(f.x.control("pflsons")->maximumHeight(), f.g->altoaberto());
    for (const char* pechado : {"pflimaxe", "pflanima", "pfltextos"})
      QCOMPARE(f.x.control(pechado)->maximumHeight(), Galerias::kAltopechado);
    QVERIFY(!f.x.control("previosonido")->isHidden());
    QVERIFY(f.x.control("previaimx")->isHidden());

    f.elixir("flsons", "b.mp3");
    QCOMPARE(f.g->seleccion().recursosel, f.camino("b.mp3"));

    // Opening another gallery empties the selection and hides the sound buttons.
    f.g->ALIMAXESClick(1);
    QCOMPARE(f.g->seleccion().tiporecursosel, 1);
    QVERIFY(f.g->seleccion().recursosel.empty());
    QCOMPARE(f.x.control("pflsons")->maximumHeight(), Galerias::kAltopechado);
    QVERIFY(f.x.control("previosonido")->isHidden());
    QVERIFY(!f.x.control("previaimx")->isHidden());

    // The open gallery's header folds it: all four folded, no kind.
    f.g->ALIMAXESClick(1);
    QCOMPARE(f.g->seleccion().tiporecursosel, 0);
    for (const char* pechado : {"pflimaxe", "pflsons", "pflanima", "pfltextos"})
      QCOMPARE(f.x.control(pechado)->maximumHeight(), Galerias::kAltopechado);
    // A following resize opens the image gallery.
    f.g->FormResize(700);
    QCOMPARE(f.g->seleccion().tiporecursosel, 1);
    QCOMPARE(f.x.control("pflimaxe")->maximumHeight(), 400);
  }

  void aGalleryDragCarriesOurOwnTypeAsACopy() {
    Fixture f;
    auto* lista = f.lista("flimaxe");
    // The model hands the new QMimeData to the caller, so the unique_ptr deletes it.
    std::unique_ptr<QMimeData> datos(lista->model()->mimeData({lista->model()->index(0, 0)}));
    QVERIFY(datos->hasFormat(kMimeRecurso));
    QVERIFY(!datos->hasUrls());
    QCOMPARE(lista->defaultDropAction(), Qt::CopyAction);
  }

  void selectingAnImageShowsItAndItsSize() {
    Fixture f;
    f.g->ALIMAXESClick(1);
    f.elixir("flimaxe", "foto.png");
    QCOMPARE(f.g->seleccion().tiporecursosel, 1);
    QCOMPARE(f.g->seleccion().recursosel, f.camino("foto.png"));
    QCOMPARE(f.x.control<QLabel>("infoimaxe")->text(), QString("40 x 30"));
  }

  // A picture that cannot be read shows none, never the one chosen before,
  // and its size label says why in the teacher's language.
  void aPictureThatCannotBeReadShowsNoneAndWhy() {
    Fixture f;
    // rota.png holds bytes that are no picture. borrada.png is listed by refresca and then
    // removed, so the list names a file that is gone.
    escribir(f.arquivo("rota.png"), "non é unha imaxe");
    escribir(f.arquivo("borrada.png"), "");
    f.g->refresca();
    QFile::remove(f.arquivo("borrada.png"));
    const struct {
      const char* nome;
      tovaru::Mensaxe motivo;
    } casos[] = {
        {"rota.png", tovaru::Mensaxe::senImaxe},
        {"borrada.png", tovaru::Mensaxe::motivoArquivoNonExiste},
    };
    f.g->ALIMAXESClick(1);
    auto* previa = f.x.control<Imaxe>("Image7");
    auto* info = f.x.control<QLabel>("infoimaxe");
    for (int idioma = 0; idioma < tovaru::kNumIdiomas; ++idioma) {
      f.x->idiomas().ponidioma(idioma);
      for (const auto& caso : casos) {
        // Choosing foto.png first loads a picture, so a null preview afterwards shows the failed
        // choice cleared it rather than keeping the old one.
        f.elixir("flimaxe", "foto.png");
        QVERIFY(!previa->picture().isNull());
        f.elixir("flimaxe", caso.nome);
        QCOMPARE(f.g->seleccion().recursosel, f.camino(caso.nome));
        QVERIFY2(previa->picture().isNull(), caso.nome);
        QCOMPARE(info->text(), QString::fromStdString(tovaru::mensaxe(idioma, caso.motivo)));
      }
    }
  }

  void deleteAsksWithTheFullPathAndClearsTheSelection() {
    Fixture f;
    f.g->ALIMAXESClick(2);
    f.elixir("flsons", "b.mp3");
    // False answers No to the delete question: the file stays, and the question ends with " :  "
    // and the full path.
    f.x.dialogos->respostas = {false};
    f.g->SpeedButton4Click();
    QVERIFY(QFile::exists(f.arquivo("b.mp3")));
    QVERIFY(f.x.dialogos->preguntas.last().endsWith(" :  " + f.arquivo("b.mp3")));

    f.x.dialogos->respostas = {true};
    f.g->SpeedButton4Click();
    QVERIFY(!QFile::exists(f.arquivo("b.mp3")));
    // After Yes, the file and the selection are gone and one sound remains.
    QVERIFY(f.g->seleccion().recursosel.empty());
    QCOMPARE(f.lista("flsons")->count(), 1);

    // A later drop on a sound slot stores nothing.
    f.x->libro().paxactual = 1;
    // An empty selection makes the drop return false and leaves column son empty.
    QVERIFY(!soltarEn(f.x.control("txtson")));
    QVERIFY(f.x->libro().paxinas[1][tovaru::col::son].empty());
  }

  void importNeverOverwritesAndReportsRealErrors() {
    Fixture f;
    QTemporaryDir fora;
    // The outside foto.png shares its name with the stored picture. Import warns, and the stored
    // one keeps its 40 x 30 size.
    escribir(fora.filePath("foto.png"), "novo");
    escribir(fora.filePath("nova.png"), "nova");

    f.x.dialogos->arquivos = {fora.filePath("foto.png")};
    f.g->btraerClick();
    QCOMPARE(f.x.dialogos->avisos.last(), QString("O arquivo xa existe no almacén"));
    QImage vella(f.arquivo("foto.png"));
    QCOMPARE(vella.size(), QSize(40, 30));

    f.x.dialogos->arquivos = {fora.filePath("nova.png")};
    f.g->btraerClick();
    // A successful import adds no notice, so the count stays at 1.
    QCOMPARE(f.x.dialogos->avisos.size(), 1);
    QVERIFY(QFile::exists(f.arquivo("nova.png")));
    QCOMPARE(f.lista("flimaxe")->count(), 2);

    f.x.dialogos->arquivos = {fora.filePath("non_hai.png")};
    f.g->btraerClick();
    QCOMPARE(f.x.dialogos->avisos.size(), 2);
    // A missing source gives a different notice that starts with its path.
    QVERIFY(f.x.dialogos->avisos.last() != "O arquivo xa existe no almacén");
    QVERIFY(f.x.dialogos->avisos.last().startsWith(fora.filePath("non_hai.png")));
  }

  void dropsOnThePageSoundSlotFollowTheSelection() {
    Fixture f;
    f.x->libro().paxactual = 1;
    auto& fila = f.x->libro().paxinas[1];
    auto* txtson = f.x.control<EditEtiquetada>("txtson");

    f.g->ALIMAXESClick(1);
    f.elixir("flimaxe", "foto.png");
    // An image selection is refused by the sound slot.
    QVERIFY(!soltarEn(txtson));
    QVERIFY(fila[tovaru::col::son].empty());

    f.g->ALIMAXESClick(2);
    f.elixir("flsons", "b.mp3");
    QVERIFY(soltarEn(txtson));
    QCOMPARE(fila[tovaru::col::son], f.camino("b.mp3"));
    // A dropped sound stores the full path, sets sonauto to "0", shows only the file name and
    // enables plson.
    QCOMPARE(fila[tovaru::col::sonauto], std::string("0"));
    QCOMPARE(txtson->text(), QString("b.mp3"));
    QVERIFY(f.x.control("plson")->isEnabled());

    // SpeedButton21 empties the sound column and disables plson again.
    f.x.control<QToolButton>("SpeedButton21")->click();
    QVERIFY(fila[tovaru::col::son].empty());
    QVERIFY(!f.x.control("plson")->isEnabled());
  }
};

QTEST_MAIN(GaleriasTest)
#include "galerias_test.moc"
