/*
 * Tests Ranuras, which puts a chosen resource into a column of the current page and mirrors it in
 * a picture or play control and a name edit. init builds a fresh setup for each test: a temporary
 * folder holding a 40×30 red PNG and one-byte files, a book open at page 3, an empty selection and
 * a 64×64 blue placeholder. Ranuras is built once per test, yet it sees later writes to libro_,
 * seleccion_ and idioma_, so each test sets those and then calls it. ponerim and ponerson take the
 * selection, and quitarim and quitarson redisplay a column (last argument 1) or clear it (0).
 */
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "editors/imaxe.h"
#include "editors/ranuras.h"
#include "languages/mensaxes.h"
#include "platform/mensaxes.h"

class RanurasTest : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    temporal_ = std::make_unique<QTemporaryDir>();
    dir_ = temporal_->path().toStdString();
    QImage foto(40, 30, QImage::Format_RGB32);
    foto.fill(Qt::red);
    foto.save(QString::fromStdString(arquivo("foto.png")));
    for (const char* nome : {"anim.swf", "son.mp3", "son.wav", "rota.png"})
      std::ofstream(dir_ / nome) << "x";
    libro_ = tovaru::Libro{};
    // Page 3 is current, so every slot the tests check is libro_.paxinas[3][n].
    libro_.paxactual = 3;
    seleccion_ = {};
    QPixmap nojpg(64, 64);
    nojpg.fill(Qt::blue);
    // The tests recognise the placeholder only by its 64×64 size, which differs from the 40×30
    // picture.
    ranuras_ = std::make_unique<Ranuras>(libro_, seleccion_, nojpg, mensaxes_);
  }
  void cleanup() { temporal_.reset(); }

  void putsAPictureIntoItsColumnAndNameEdit() {
    Imaxe imaxe;
    QLineEdit nome;
    // Type 1 with a readable PNG loads it, shows only the base name and stores the full path in
    // column 14.
    seleccion_ = {arquivo("foto.png"), 1};
    ranuras_->ponerim(&imaxe, &nome, 14);
    QCOMPARE(imaxe.picture().size(), QSize(40, 30));
    QCOMPARE(nome.text(), QString("foto.png"));
    QCOMPARE(libro_.paxinas[3][14], arquivo("foto.png"));
  }

  void anAnimationShowsThePlaceholder() {
    Imaxe imaxe;
    QLineEdit nome;
    // Type 3 leaves the file unread: the control gets the placeholder, while the name and the
    // column still take the path.
    seleccion_ = {arquivo("anim.swf"), 3};
    ranuras_->ponerim(&imaxe, &nome, 5);
    QCOMPARE(imaxe.picture().size(), QSize(64, 64));
    QCOMPARE(nome.text(), QString("anim.swf"));
    QCOMPARE(libro_.paxinas[3][5], arquivo("anim.swf"));
  }

  void refusesWhatIsNoPicture() {
    Imaxe imaxe;
    QLineEdit nome;
    // Types 0, 2 and 4 are each refused even though the file is a valid picture, so nothing is
    // loaded or stored.
    for (int tipo : {0, 2, 4}) {
      seleccion_ = {arquivo("foto.png"), tipo};
      ranuras_->ponerim(&imaxe, &nome, 14);
    }
    QVERIFY(imaxe.picture().isNull());
    QVERIFY(libro_.paxinas[3][14].empty());
  }

  void anUnreadablePictureRaisesAndKeepsTheSlot() {
    Imaxe imaxe;
    QLineEdit nome;
    seleccion_ = {arquivo("foto.png"), 1};
    ranuras_->ponerim(&imaxe, &nome, 14);
    seleccion_ = {arquivo("rota.png"), 1};
    // The throw happens before anything changes, so the name, the column and the picture all keep
    // what the first call put there.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, ranuras_->ponerim(&imaxe, &nome, 14));
    QCOMPARE(nome.text(), QString("foto.png"));
    QCOMPARE(libro_.paxinas[3][14], arquivo("foto.png"));
    QCOMPARE(imaxe.picture().size(), QSize(40, 30));
  }

  // The window shows the error's text as it is: in every language it says
  // why, never in the C library's English.
  void anUnreadablePictureSaysWhyInTheTeachersLanguage() {
    Imaxe imaxe;
    QLineEdit nome;
    // mensaxes_ reads idioma_ through its lambda, so each pass changes the language Ranuras uses
    // without rebuilding it.
    for (idioma_ = 0; idioma_ < 12; ++idioma_) {
      const struct {
        const char* arquivo;
        std::string porque;
      } casos[] = {
          {"rota.png", tovaru::mensaxe(idioma_, tovaru::Mensaxe::senImaxe)},
          {"falta.png", tovaru::motivo(idioma_, std::make_error_code(std::errc::no_such_file_or_directory),
                                       tovaru::Acceso::ler)},
      };
      for (const auto& caso : casos) {
        seleccion_ = {arquivo(caso.arquivo), 1};
        try {
          ranuras_->ponerim(&imaxe, &nome, 14);
          // Reached only if ponerim did not throw, and the file name becomes the failure message.
          QFAIL(caso.arquivo);
        } catch (const std::runtime_error& erro) {
          // The message is the full path, a newline and the reason: the language's missing-picture
          // text for the undecodable file, and the read-access reason for the absent one.
          QCOMPARE(QString::fromUtf8(erro.what()),
                   QString::fromStdString(arquivo(caso.arquivo) + "\n" + caso.porque));
        }
      }
    }
  }

  void clearingAPicture() {
    Imaxe imaxe;
    QLineEdit nome;
    // The column is filled directly, so quitarim redisplays from the book without a selection.
    libro_.paxinas[3][14] = arquivo("foto.png");
    ranuras_->quitarim(&imaxe, &nome, 14, 1);
    QCOMPARE(nome.text(), QString("foto.png"));
    QCOMPARE(imaxe.picture().size(), QSize(40, 30));

    // Column 0 empties the controls alone.
    ranuras_->quitarim(&imaxe, &nome, 0, 0);
    QVERIFY(imaxe.picture().isNull());
    QVERIFY(nome.text().isEmpty());
    QCOMPARE(libro_.paxinas[3][14], arquivo("foto.png"));

    // With 0 and a real column the book's slot is emptied too, so the redisplay that follows finds
    // nothing to show.
    ranuras_->quitarim(&imaxe, &nome, 14, 0);
    QVERIFY(libro_.paxinas[3][14].empty());
    ranuras_->quitarim(&imaxe, &nome, 14, 1);
    QVERIFY(nome.text().isEmpty());
  }

  void redisplayingAMissingFileShowsItsName() {
    Imaxe imaxe;
    QLineEdit nome;
    libro_.paxinas[3][14] = arquivo("non_hai.png");
    // A path to a missing file still shows its base name, but the picture stays null.
    ranuras_->quitarim(&imaxe, &nome, 14, 1);
    QCOMPARE(nome.text(), QString("non_hai.png"));
    QVERIFY(imaxe.picture().isNull());
    libro_.paxinas[3][5] = arquivo("anim.swf");
    ranuras_->quitarim(&imaxe, &nome, 5, 1);
    QCOMPARE(imaxe.picture().size(), QSize(64, 64));
  }

  void putsAndClearsASound() {
    QPushButton tocar;
    QLineEdit nome;
    tocar.setEnabled(false);
    seleccion_ = {arquivo("son.mp3"), 2};
    ranuras_->ponerson(&tocar, &nome, seleccion_.recursosel, 36);
    QVERIFY(tocar.isEnabled());
    QCOMPARE(nome.text(), QString("son.mp3"));
    QCOMPARE(libro_.paxinas[3][36], arquivo("son.mp3"));

    ranuras_->quitarson(&tocar, &nome, 36, 1);
    QVERIFY(tocar.isEnabled());
    QCOMPARE(nome.text(), QString("son.mp3"));

    // Clearing disables the play button as well as emptying the name and the column.
    ranuras_->quitarson(&tocar, &nome, 36, 0);
    QVERIFY(!tocar.isEnabled());
    QVERIFY(nome.text().isEmpty());
    QVERIFY(libro_.paxinas[3][36].empty());

    ranuras_->quitarson(&tocar, &nome, 36, 1);
    QVERIFY(!tocar.isEnabled());
    QVERIFY(nome.text().isEmpty());
  }

  void refusesWhatIsNoSound() {
    QPushButton tocar;
    QLineEdit nome;
    tocar.setEnabled(false);
    // Each pair fails in one way: a .wav of type 2, an .mp3 of type 1, and a picture of type 2.
    const std::pair<std::string, int> casos[] = {
        {arquivo("son.wav"), 2}, {arquivo("son.mp3"), 1}, {arquivo("foto.png"), 2}};
    for (const auto& [camino, tipo] : casos) {
      seleccion_ = {camino, tipo};
      ranuras_->ponerson(&tocar, &nome, seleccion_.recursosel, 36);
    }
    QVERIFY(!tocar.isEnabled());
    QVERIFY(libro_.paxinas[3][36].empty());
  }

 private:
  std::string arquivo(const char* nome) const { return (dir_ / nome).string(); }
  std::unique_ptr<QTemporaryDir> temporal_;
  std::filesystem::path dir_;
  tovaru::Libro libro_;
  tovaru::SeleccionRecurso seleccion_;
  int idioma_ = 0;
  // The lambda captures this, so it reads idioma_ at each call rather than when the member is
  // built.
  Mensaxes mensaxes_{[this] { return idioma_; }};
  std::unique_ptr<Ranuras> ranuras_;
};

QTEST_MAIN(RanurasTest)
#include "ranuras_test.moc"
