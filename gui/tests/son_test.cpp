/*
 * Tests Son, which owns a MotorSon engine and plays one sound file at a time through it. A fake
 * engine records its effects in an Estado that the test owns, so they can still be read after Son
 * and its engine are destroyed. When the engine's iniciar reports no output, Son hands some files
 * to the opener callback it was given.
 */
#include <QPushButton>
#include <QtTest>
#include <filesystem>
#include <fstream>

#include "editors/son.h"

namespace {

// Counts streams as an audio library would hold them.
class MotorFalso : public MotorSon {
 public:
  struct Estado {
    bool saida = true;
    // Goes up on each successful tocar and down when the next tocar replaces that stream.
    int abertos = 0;  // streams not yet freed
    std::string tocando;
    int paradas = 0;
    bool liberado = false;
  };
  explicit MotorFalso(Estado& estado) : e_(estado) {}
  bool iniciar() override { return e_.saida; }
  // Frees the previous stream before opening another, as one-stream playback needs, and opens
  // nothing for an empty name or a missing file.
  void tocar(const std::string& arquivo) override {
    if (e_.abertos > 0) --e_.abertos;
    e_.tocando.clear();
    if (arquivo.empty() || !std::filesystem::exists(arquivo)) return;
    ++e_.abertos;
    e_.tocando = arquivo;
  }
  void parar() override {
    ++e_.paradas;
    e_.tocando.clear();
  }
  void liberar() override { e_.liberado = true; }

 private:
  Estado& e_;
};

}  // namespace

class SonTest : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    temporal_ = std::make_unique<QTemporaryDir>();
    dir_ = temporal_->path().toStdString();
    for (const char* nome : {"a.mp3", "b.ogg", "c.sh"}) std::ofstream(dir_ / nome) << "x";
  }
  void cleanup() { temporal_.reset(); }

  void playsOneStreamAtATime() {
    MotorFalso::Estado estado;
    Son son(std::make_unique<MotorFalso>(estado));
    son.iniciar();
    QCOMPARE(son.sonactivo(), 1);
    son.sonar(arquivo("a.mp3"));
    son.sonar(arquivo("b.ogg"));
    // Two sonar calls leave one open stream, because the second replaced the first.
    QCOMPARE(estado.abertos, 1);
    QCOMPARE(estado.tocando, arquivo("b.ogg"));
  }

  void anEmptyNameStopsTheSoundPlaying() {
    MotorFalso::Estado estado;
    Son son(std::make_unique<MotorFalso>(estado));
    son.iniciar();
    son.sonar(arquivo("a.mp3"));
    son.sonar("");
    QCOMPARE(estado.abertos, 0);
    QVERIFY(estado.tocando.empty());
  }

  void stopsAndFreesTheLibrary() {
    MotorFalso::Estado estado;
    {
      Son son(std::make_unique<MotorFalso>(estado));
      son.iniciar();
      son.sonar(arquivo("a.mp3"));
      son.pararson();
      QCOMPARE(estado.paradas, 1);
    }
    QVERIFY(estado.liberado);
  }

  // Without output, only a.mp3, an existing local file, reaches the opener. The shell script, the
  // URL, the missing file and the empty name are passed over, and pararson never reaches the
  // engine, so paradas stays 0.
  void withoutOutputOnlyLocalSoundFilesGoToTheDesktop() {
    MotorFalso::Estado estado;
    estado.saida = false;
    QList<QUrl> abertos;
    Son son(std::make_unique<MotorFalso>(estado), [&](const QUrl& url) {
      abertos << url;
      return true;
    });
    son.iniciar();
    QCOMPARE(son.sonactivo(), 0);
    son.sonar(arquivo("a.mp3"));
    son.sonar(arquivo("c.sh"));
    son.sonar("https://example.org/a.mp3");
    son.sonar(arquivo("non.mp3"));
    son.sonar("");
    son.pararson();
    QCOMPARE(abertos.size(), 1);
    QCOMPARE(abertos[0], QUrl::fromLocalFile(QString::fromStdString(arquivo("a.mp3"))));
    QCOMPARE(estado.paradas, 0);
    QCOMPARE(estado.abertos, 0);
  }

 private:
  std::string arquivo(const char* nome) const { return (dir_ / nome).string(); }
  std::unique_ptr<QTemporaryDir> temporal_;
  std::filesystem::path dir_;
};

QTEST_MAIN(SonTest)
#include "son_test.moc"
