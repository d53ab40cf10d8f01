#include <QCheckBox>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QToolButton>
#include <QtTest>

#include "editors/galerias.h"
#include "languages/idiomas.h"
#include "languages/mensaxes.h"
#include "languages/taboa_idiomas.h"
#include "languages/textos_idioma.h"
#include "platform/pestanas.h"
#include "publish/pestana_exporta.h"
#include "shell/medios.h"
#include "soltar_proba.h"
#include "xanela_proba.h"

namespace {

using tovaru::Mensaxe;

// Every file's bytes under a folder and in the archives there: whatever name
// a file was published under, its content shows where it came from.
QList<QByteArray> contidos(const QString& cartafol) {
  QList<QByteArray> todos;
  QDirIterator i(cartafol, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (i.hasNext()) {
    const QString arquivo = i.next();
    todos << ler(arquivo);
    if (arquivo.endsWith(".zip")) {
      QTemporaryDir desempaquetado;
      QProcess::execute("unzip", {"-q", arquivo, "-d", desempaquetado.path()});
      todos << contidos(desempaquetado.path());
    }
  }
  return todos;
}

// The last question or notice, or nothing when none was shown.
QString ultima(const QStringList& lista) {
  return lista.value(lista.size() - 1);
}

QString mensaxeEn(int idioma, Mensaxe m, std::initializer_list<std::string_view> datos = {}) {
  return QString::fromStdString(tovaru::mensaxe(idioma, m, datos));
}

}  // namespace

class ExportaTest : public QObject {
  Q_OBJECT

  struct Fixture {
    XanelaProba x;
    QTemporaryDir destino;
    PestanaExporta* e;
    QList<QUrl> abertos;
    explicit Fixture(const QByteArray& idioma = "ESP") : x(idioma), e(&x->medios().exporta()) {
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
    void publicar() { x.control<QToolButton>("SpeedButton83")->click(); }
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

  // Gallery pictures whose names hold the "||" between a page item's parts
  // or the "&#39;" the page reads as a quote, dropped on a gallery page's
  // slots and published from the tab: each is copied under a name the page
  // carries, and the page's JSON names the copy whole (as the player reads
  // it back, one "amp;" less).
  void picturesNamedWithWhatThePageWouldCutArePublishedWhole() {
    XanelaProba x;
    QTemporaryDir rec;
    QTemporaryDir destino;
    QImage foto(30, 20, QImage::Format_RGB32);
    foto.fill(Qt::green);
    for (const char* nome : {"a||b.png", "x&#39;y.png"}) QVERIFY(foto.save(rec.filePath(nome)));
    x.novoLibroConPaxina(11);
    x.control<QLineEdit>("txtlibro")->setText("Galeria");
    x->libro().config.txtdirrec = rec.path().toStdString();
    x->medios().galerias().ponrecursos();
    x->medios().galerias().ALIMAXESClick(1);
    auto* imaxes = x.control<QListWidget>("flimaxe");
    for (const auto& [nome, ranura] :
         {std::pair{"a||b.png", "gimax1"}, {"x&#39;y.png", "gimax2"}}) {
      imaxes->setCurrentItem(imaxes->findItems(nome, Qt::MatchExactly).value(0));
      QVERIFY(soltarEn(x.control(ranura)));
    }
    x->bgardarcomoClick();
    x.control<QLineEdit>("donde")->setText(destino.path());
    const QString recursos = "recursos";
    x.control<QLineEdit>("nalmacen")->setText(recursos);
    // They lie outside the book's folder: the teacher agrees to publish them.
    x.dialogos->respostas = {true, true};
    x.control<QToolButton>("SpeedButton83")->click();
    QCOMPARE(x.control<QLabel>("titular")->text(), x->texto(tovaru::texto::sfinalizada));
    const QDir publicado(destino.path());
    for (const auto& [orixe, copia] :
         {std::pair{"a||b.png", "a__b.png"}, {"x&#39;y.png", "x&#39;y.png"}})
      QCOMPARE(ler(publicado.filePath(recursos + "/" + copia)), ler(rec.filePath(orixe)));
    const QByteArray html = ler(publicado.filePath("galeria.html"));
    QVERIFY2(html.contains("\"etiquetas\":[\"" + recursos.toUtf8() + "/a__b.png||||||\",\"" +
                           recursos.toUtf8() + "/x&amp;#39;y.png||||||\"]"),
             html.constData());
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
    // Its notice says which file and why, as the save road does.
    QVERIFY(f.x.dialogos->avisos.contains(f.x->texto(tovaru::texto::serrolibro) + "\n" +
                                          f.destino.filePath("mates.qob") + "\n" +
                                          mensaxeEn(0, Mensaxe::motivoECartafol)));

    QVERIFY(QDir(f.destino.path()).rmdir("mates.qob"));
    f.x.control<QToolButton>("SpeedButton83")->click();
    QCOMPARE(f.x.control<QLabel>("titular")->text(), f.x->texto(124));
    QVERIFY(!f.x.control("imaxebenexporta")->isHidden());
  }

  // A book received from someone else whose media climb out of its folder to
  // files of the author's disk: by "..", by an absolute path and through its
  // resource folder.
  void aHostileBookCarriesNothingOffWithoutTheAuthorsWord() {
    const GardaCartafolActual actual;
    XanelaProba x;
    const QDir base(x.cartafol.path());
    base.mkpath("fora/.ssh");
    base.mkpath("libros/meu/recursos");
    escribir(base.filePath("fora/passwd"), "PASSWD");
    escribir(base.filePath("fora/abs.png"), "ABS");
    escribir(base.filePath("fora/.ssh/id_rsa"), "KEY");
    escribir(base.filePath("libros/meu/recursos/son.mp3"), "SON");
    const QString libro = base.filePath("libros/meu/hostil.qobe");
    escribir(libro,
             "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<qob version=\"5.6\">\r\n<config>\r\n"
             "<recursos>$recursos\\</recursos>\r\n</config>\r\n<libro>\r\n"
             "<paxina id=\"1\" ><tipo>3</tipo><imaxe>../../fora/passwd</imaxe>"
             "<son>recursos\\son.mp3</son></paxina>\r\n"
             "<paxina id=\"2\" ><tipo>3</tipo><imaxe>" +
                 base.filePath("fora/abs.png").toUtf8() +
                 "</imaxe></paxina>\r\n"
                 "<paxina id=\"3\" ><tipo>3</tipo>"
                 "<imaxe>recursos/../../../fora/.ssh/id_rsa</imaxe></paxina>\r\n"
                 "</libro>\r\n</qob>\r\n");
    x.dialogos->arquivos = {libro};
    x.control<QToolButton>("SpeedButton137")->click();
    QVERIFY2(x.dialogos->avisos.isEmpty(), qPrintable(x.dialogos->avisos.join("|")));
    x->tipaxinas()->seleccionar(XanelaPrincipal::kExporta);
    x.control<QCheckBox>("empa")->click();
    const QStringList alleos{base.filePath("fora/.ssh/id_rsa"), base.filePath("fora/abs.png"),
                             base.filePath("fora/passwd")};
    for (const bool permitido : {false, true}) {
      QTemporaryDir destino;
      x.control<QLineEdit>("donde")->setText(destino.path());
      x.dialogos->respostas = {permitido};
      x.control<QToolButton>("SpeedButton83")->click();
      const QString pregunta = ultima(x.dialogos->preguntas);
      QVERIFY2(pregunta.startsWith("siNon: " + x->mensaxe(Mensaxe::incluirAlleos)),
               qPrintable(pregunta));
      const QString aviso = ultima(x.dialogos->avisos);
      QVERIFY2(aviso.startsWith(
                   x->mensaxe(permitido ? Mensaxe::publicadosAlleos : Mensaxe::faltanArquivos)),
               qPrintable(aviso));
      for (const QString& alleo : alleos) {
        QVERIFY2(pregunta.contains("\n  " + alleo), qPrintable(alleo));
        QVERIFY2(aviso.contains("\n  " + alleo), qPrintable(alleo));
      }
      const QList<QByteArray> publicado = contidos(destino.path());
      QCOMPARE(publicado.count("SON"), 2);
      for (const char* alleo : {"PASSWD", "ABS", "KEY"})
        QCOMPARE(publicado.count(alleo), permitido ? 2 : 0);
    }
  }

  void publishingIntoAFileSaysItIsAFile() {
    Fixture f;
    f.amosar();
    const QString arquivo = f.destino.filePath("arquivo");
    escribir(arquivo, "non é un cartafol");
    const struct {
      QString donde, nalmacen, nomeado;
    } casos[] = {
        {arquivo, "", arquivo},
        {f.destino.path(), "arquivo", arquivo},
    };
    for (const auto& caso : casos) {
      f.edit("donde")->setText(caso.donde);
      f.edit("nalmacen")->setText(caso.nalmacen);
      f.x.dialogos->respostas = {true};
      f.publicar();
      // Nothing is offered to be created where a file stands.
      QVERIFY2(f.x.dialogos->preguntas.isEmpty(), qPrintable(f.x.dialogos->preguntas.join("|")));
      QCOMPARE(ultima(f.x.dialogos->avisos), f.x->mensaxe(Mensaxe::destinoArquivo, {caso.nomeado}));
      QCOMPARE(ler(arquivo), QByteArray("non é un cartafol"));
    }
  }

  // A destination or resource folder that cannot be made: the caption's
  // words, then the folder, then the system's reason in the author's
  // language, a path too long or a loop of links too.
  void aFolderThatCannotBeCreatedNamesThePathAndWhy() {
    Fixture f;
    f.amosar();
    const QString arquivo = f.destino.filePath("arquivo");
    escribir(arquivo, "");
    QVERIFY(QDir(f.destino.path()).mkdir("fondo"));
    QVERIFY(QFile::link(f.destino.filePath("bucle"), f.destino.filePath("bucle")));
    // Each part of the path fits a file name; the whole path does not.
    QString fondo = f.destino.filePath("fondo");
    while (fondo.size() < 5000) fondo += "/" + QString(200, 'f');
    for (int idioma = 0; idioma < tovaru::kNumIdiomas; ++idioma) {
      f.x->idiomas().ponidioma(idioma);
      const struct {
        QString donde, nalmacen;
        int titulo;
        QString cartafol, motivo;
      } casos[] = {
          {f.destino.filePath("non_hai/libro"), "", tovaru::texto::snoncreadestino,
           f.destino.filePath("non_hai/libro"), mensaxeEn(idioma, Mensaxe::motivoNonExiste)},
          {arquivo + "/libro", "", tovaru::texto::snoncreadestino, arquivo + "/libro",
           mensaxeEn(idioma, Mensaxe::motivoNonECartafol)},
          {fondo, "", tovaru::texto::snoncreadestino, fondo,
           mensaxeEn(idioma, Mensaxe::motivoNomeLongo)},
          {f.destino.filePath("bucle/libro"), "", tovaru::texto::snoncreadestino,
           f.destino.filePath("bucle/libro"), mensaxeEn(idioma, Mensaxe::motivoBucleLigazons)},
          {f.destino.filePath("bucle"), "", tovaru::texto::snoncreadestino,
           f.destino.filePath("bucle"), mensaxeEn(idioma, Mensaxe::motivoBucleLigazons)},
      };
      for (const auto& caso : casos) {
        f.edit("donde")->setText(caso.donde);
        f.edit("nalmacen")->setText(caso.nalmacen);
        f.x.dialogos->respostas = {true};
        f.publicar();
        QCOMPARE(ultima(f.x.dialogos->avisos),
                 f.x->texto(caso.titulo) + "\n" + caso.cartafol + "\n" + caso.motivo);
      }
    }
  }

  // A name of a published file or of the resource folder holding a line
  // break, a carriage return or a tab, or too long for a file name, is
  // refused with a notice in the author's language that shows where the
  // control stands, before anything is written.
  void namesWithControlsOrTooLongAreRefusedBeforeAnythingIsWritten() {
    Fixture f;
    f.amosar();
    f.edit("donde")->setText(f.destino.path());
    f.x.control<QCheckBox>("empa")->click();
    const QString longo = QString(300, 'n') + ".html";
    const struct {
      const char* campo;
      QString nome;
      Mensaxe mensaxe;
      QString visto;
    } casos[] = {
        {"txthtml", "a\nb.html", Mensaxe::nomeConControl, "a␊b.html"},
        {"txtempa", "c\rd.zip", Mensaxe::nomeConControl, "c␍d.zip"},
        {"nlibro", "x\ty.qob", Mensaxe::nomeConControl, "x␉y.qob"},
        {"txthtml", longo, Mensaxe::nomeLongo, longo},
        {"nalmacen", "rec\nursos", Mensaxe::nomeConControl, "rec␊ursos"},
        {"nalmacen", QString(300, 'r'), Mensaxe::nomeLongo, QString(300, 'r')},
    };
    for (int idioma = 0; idioma < tovaru::kNumIdiomas; ++idioma) {
      f.x->idiomas().ponidioma(idioma);
      for (const auto& caso : casos) {
        f.edit("nlibro")->setText("mates.qob");
        f.edit("txthtml")->setText("mates.html");
        f.edit("txtempa")->setText("mates.zip");
        f.edit("nalmacen")->clear();
        f.edit(caso.campo)->setText(caso.nome);
        f.publicar();
        QCOMPARE(ultima(f.x.dialogos->avisos),
                 mensaxeEn(idioma, caso.mensaxe, {caso.visto.toStdString()}));
        QVERIFY2(QDir(f.destino.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 qPrintable(caso.visto));
      }
    }
  }

  // Two names that would be published as one file, and a name that would
  // make a hidden file, are refused before anything is written: in a notice
  // in the teacher's language naming both, or the hidden name, and in the
  // title bar.
  void namesThatWouldBeOneFileOrHiddenAreRefused() {
    Fixture f;
    f.amosar();
    f.edit("donde")->setText(f.destino.path());
    f.x.control<QCheckBox>("empa")->click();
    auto* titular = f.x.control<QLabel>("titular");
    for (int idioma = 0; idioma < tovaru::kNumIdiomas; ++idioma) {
      f.x->idiomas().ponidioma(idioma);
      const struct {
        const char* campo;
        QString nome, aviso;
      } casos[] = {
          {"txthtml", "Mates.QOB",
           QStringList({mensaxeEn(idioma, Mensaxe::fallosPublicacion),
                        "  " + mensaxeEn(idioma, Mensaxe::nomesIguais,
                                         {"mates.qob", "Mates.QOB", "mates.qob"})})
               .join('\n')},
          {"nalmacen", "mates.zip",
           QStringList({mensaxeEn(idioma, Mensaxe::fallosPublicacion),
                        "  " + mensaxeEn(idioma, Mensaxe::nomesIguais,
                                         {"mates.zip", "mates.zip", "mates.zip"})})
               .join('\n')},
          {"txthtml", ".", mensaxeEn(idioma, Mensaxe::nomeOculto, {"..html"})},
      };
      for (const auto& caso : casos) {
        f.edit("nlibro")->setText("mates.qob");
        f.edit("txthtml")->setText("mates.html");
        f.edit("txtempa")->setText("mates.zip");
        f.edit("nalmacen")->clear();
        f.publicar();
        QCOMPARE(titular->text(), f.x->texto(tovaru::texto::sfinalizada));
        QDir(f.destino.path()).removeRecursively();
        QVERIFY(QDir().mkpath(f.destino.path()));
        f.edit(caso.campo)->setText(caso.nome);
        f.publicar();
        QCOMPARE(ultima(f.x.dialogos->avisos), caso.aviso);
        QCOMPARE(titular->text(), f.x->texto(tovaru::texto::serrolibro));
        QVERIFY2(QDir(f.destino.path())
                     .isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 qPrintable(caso.nome));
      }
    }
  }

  // The tab proposes a numbered book file name beside the open book; an
  // attachment from elsewhere named as the book's own file or as the
  // proposed name takes a further number, and the title bar's "finished"
  // tells the truth.
  void anAttachmentNamedAsAPublishedFileTakesAFreeNumber() {
    const GardaCartafolActual actual;
    XanelaProba x;
    const QDir base(x.cartafol.path());
    const QString libro = base.filePath("curso.qob");
    escribir(libro,
             "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<qob version=\"5.6\">\r\n<config>\r\n"
             "</config>\r\n<libro>\r\n<paxina id=\"1\" ><tipo>3</tipo></paxina>\r\n</libro>\r\n"
             "</qob>\r\n");
    QTemporaryDir fora;
    escribir(fora.filePath("curso.qob"), "ADX 1");
    escribir(fora.filePath("curso_2.qob"), "ADX 2");
    x.dialogos->arquivos = {libro};
    x.control<QToolButton>("SpeedButton137")->click();
    x->bgardarcomoClick();
    QCOMPARE(x.control<QLineEdit>("nlibro")->text(), QString("curso_2.qob"));
    x.control<QLineEdit>("nalmacen")->clear();
    x.dialogos->arquivos = {fora.filePath("curso.qob"), fora.filePath("curso_2.qob")};
    x.control<QToolButton>("btadxuntosad")->click();
    // They lie outside the book's folder: the teacher agrees to publish them.
    x.dialogos->respostas = {true};
    x.control<QToolButton>("SpeedButton83")->click();
    QCOMPARE(x.control<QLabel>("titular")->text(), x->texto(tovaru::texto::sfinalizada));
    const QByteArray publicado = ler(base.filePath("curso_2.qob"));
    QVERIFY(publicado.startsWith("<?xml"));
    QCOMPARE(ler(base.filePath("curso_3.qob")), QByteArray("ADX 1"));
    QCOMPARE(ler(base.filePath("curso_2_2.qob")), QByteArray("ADX 2"));
    QVERIFY(publicado.contains("curso_3.qob"));
    QVERIFY(publicado.contains("curso_2_2.qob"));
  }

  // A book opened from a published file in its folder: the tab proposes
  // another book file name, and publishing over the book's own file is
  // refused, naming it, before anything is written.
  void theBooksOwnFileIsNeverProposedNorWrittenOver() {
    const GardaCartafolActual actual;
    XanelaProba x;
    const QDir base(x.cartafol.path());
    const QString libro = base.filePath("curso.qob");
    const QByteArray texto =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<qob version=\"5.6\">\r\n<config>\r\n"
        "</config>\r\n<libro>\r\n<paxina id=\"1\" ><tipo>3</tipo></paxina>\r\n</libro>\r\n"
        "</qob>\r\n";
    escribir(libro, texto);
    x.dialogos->arquivos = {libro};
    x.control<QToolButton>("SpeedButton137")->click();
    x->bgardarcomoClick();
    auto* nlibro = x.control<QLineEdit>("nlibro");
    QCOMPARE(QDir(x.control<QLineEdit>("donde")->text()), base);
    QCOMPARE(nlibro->text(), QString("curso_2.qob"));
    QCOMPARE(x.control<QLineEdit>("txthtml")->text(), QString("curso_2.html"));
    x.control<QToolButton>("SpeedButton83")->click();
    QCOMPARE(x.control<QLabel>("titular")->text(), x->texto(tovaru::texto::sfinalizada));
    QVERIFY(QFile::exists(base.filePath("curso_2.qob")));

    nlibro->setText("Curso.qob");
    emit nlibro->editingFinished();
    const int avisos = x.dialogos->avisos.size();
    x.control<QToolButton>("SpeedButton83")->click();
    QCOMPARE(x.dialogos->avisos.size(), avisos + 1);
    QCOMPARE(ultima(x.dialogos->avisos),
             x->mensaxe(Mensaxe::libroAbertoDestino,
                        {QDir(x.control<QLineEdit>("donde")->text()).filePath("curso.qob")}));
    QCOMPARE(ler(libro), texto);
    QCOMPARE(x.control<QLabel>("titular")->text(), x->texto(tovaru::texto::serrolibro));
  }

  // After a publication that finished, the title bar tells how the next one
  // ended, refused before anything was written too.
  void theTitleBarTellsHowEachPublicationEnded() {
    Fixture f;
    f.amosar();
    const QString arquivo = f.destino.filePath("arquivo");
    escribir(arquivo, "");
    auto* titular = f.x.control<QLabel>("titular");
    const struct {
      const char* campo;
      QString valor;
      bool resposta;
    } casos[] = {
        {"nlibro", "a\tb.qob", true},
        {"nalmacen", "rec\nursos", true},
        {"nalmacen", QString(300, 'r'), true},
        {"txthtml", "../fora.html", true},
        {"donde", arquivo, true},
    };
    for (const auto& caso : casos) {
      f.edit("donde")->setText(f.destino.path());
      f.edit("nalmacen")->clear();
      f.edit("nlibro")->setText("mates.qob");
      f.edit("txthtml")->setText("mates.html");
      f.publicar();
      QCOMPARE(titular->text(), f.x->texto(tovaru::texto::sfinalizada));
      f.edit(caso.campo)->setText(caso.valor);
      f.x.dialogos->respostas = {caso.resposta};
      f.publicar();
      QCOMPARE(titular->text(), f.x->texto(tovaru::texto::serrolibro));
      QVERIFY(f.x.control("imaxebenexporta")->isHidden());
    }
  }

  // Cancel on either folder question ends the publication silently: the
  // title bar shows neither the error nor a success, after a publication
  // that finished too, and nothing is written.
  void cancelAtAFolderQuestionEndsThePublicationSilently() {
    Fixture f;
    f.amosar();
    auto* titular = f.x.control<QLabel>("titular");
    QTemporaryDir baleiro;
    const struct {
      QString donde, nalmacen;
      int pregunta;
    } casos[] = {
        {f.destino.filePath("nova"), "", tovaru::texto::screardestino},
        {baleiro.path(), "recursos", tovaru::texto::screarrecursos},
    };
    for (const auto& caso : casos) {
      f.edit("donde")->setText(f.destino.path());
      f.edit("nalmacen")->clear();
      f.publicar();
      QCOMPARE(titular->text(), f.x->texto(tovaru::texto::sfinalizada));
      const int avisos = f.x.dialogos->avisos.size();
      f.edit("donde")->setText(caso.donde);
      f.edit("nalmacen")->setText(caso.nalmacen);
      f.x.dialogos->respostas = {false};
      f.publicar();
      QCOMPARE(ultima(f.x.dialogos->preguntas), "aceptarCancelar: " + f.x->texto(caso.pregunta));
      QCOMPARE(titular->text(), f.x->texto(tovaru::texto::sexportar));
      QVERIFY(f.x.control("imaxebenexporta")->isHidden());
      QCOMPARE(f.x.dialogos->avisos.size(), avisos);
      QVERIFY(!QFileInfo::exists(f.destino.filePath("nova")));
      QVERIFY(QDir(baleiro.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    }
  }

  // The HTML page that cannot be written: its fixed text, then the page and
  // why; an archive that cannot be written: the page and why in the end
  // summary, in the author's language.
  void aPageOrArchiveThatCannotBeWrittenNamesThePathAndWhy() {
    Fixture f;
    f.amosar();
    f.edit("donde")->setText(f.destino.path());
    f.x.control<QCheckBox>("empa")->click();
    const QString paxina = f.destino.filePath("mates.html"), zip = f.destino.filePath("mates.zip");
    QVERIFY(QDir(f.destino.path()).mkdir("mates.html"));
    QVERIFY(QDir(f.destino.path()).mkdir("mates.zip"));
    for (int idioma = 0; idioma < tovaru::kNumIdiomas; ++idioma) {
      f.x->idiomas().ponidioma(idioma);
      const QString porque = mensaxeEn(idioma, Mensaxe::motivoECartafol);
      f.x.dialogos->avisos.clear();
      f.publicar();
      QCOMPARE(f.x.dialogos->avisos.value(0), "Error crear HTML\n" + paxina + "\n" + porque);
      QCOMPARE(ultima(f.x.dialogos->avisos),
               QStringList({mensaxeEn(idioma, Mensaxe::fallosPublicacion),
                            "  " + mensaxeEn(idioma, Mensaxe::nonEscribeZip,
                                             {zip.toStdString(), porque.chopped(1).toStdString()})})
                   .join('\n'));
      QCOMPARE(f.x.control<QLabel>("titular")->text(), f.x->texto(tovaru::texto::serrolibro));
    }
  }

  // Each of the program's own messages on publishing comes from the
  // interface language's own data.
  void publishingSpeaksTheAuthorsLanguage() {
    for (int idioma = 0; idioma < tovaru::kNumIdiomas; ++idioma) {
      const auto codigo = QByteArray(tovaru::kIdiomas[idioma].codigo.data(),
                                     int(tovaru::kIdiomas[idioma].codigo.size()));
      Fixture f(codigo);
      f.amosar();
      auto& dialogos = *f.x.dialogos;
      const QString arquivo = f.destino.filePath("arquivo");
      escribir(arquivo, "");
      f.edit("donde")->setText(arquivo);
      f.publicar();
      QCOMPARE(ultima(dialogos.avisos),
               mensaxeEn(idioma, Mensaxe::destinoArquivo, {arquivo.toStdString()}));

      f.edit("donde")->setText(f.destino.path());
      f.sair("txthtml", "../fora.html");
      f.publicar();
      QCOMPARE(ultima(dialogos.avisos),
               mensaxeEn(idioma, Mensaxe::nomeConCartafol, {"../fora.html"}));

      // A picture from outside the book, a sound that is nowhere, a Flash
      // page without its player, and a copy that fails.
      f.sair("txthtml", "mates.html");
      f.x.control<QCheckBox>("chkflash")->click();
      QTemporaryDir fora;
      const std::string foto = fora.filePath("foto.png").toStdString();
      escribir(fora.filePath("foto.png"), "F");
      f.x->libro().paxinas[1][tovaru::col::imaxe] = foto;
      f.x->libro().paxinas[1][tovaru::col::son] = "/non/hai/son.mp3";
      f.x.dialogos->arquivos = {"/non/hai/guia.pdf"};
      f.x.control<QToolButton>("btadxuntosad")->click();
      QVERIFY(QDir(f.destino.path()).mkdir("foto.png"));
      dialogos.respostas = {true};
      f.publicar();
      QCOMPARE(ultima(dialogos.preguntas), "siNon: " + mensaxeEn(idioma, Mensaxe::incluirAlleos) +
                                               "\n  " + fora.filePath("foto.png"));
      const std::string copia = f.destino.filePath("foto.png").toStdString();
      std::string porque = tovaru::mensaxe(idioma, Mensaxe::motivoECartafol);
      porque.pop_back();  // in brackets, without its full stop
      QCOMPARE(
          ultima(dialogos.avisos),
          QStringList({mensaxeEn(idioma, Mensaxe::senReprodutorFlash),
                       mensaxeEn(idioma, Mensaxe::publicadosAlleos),
                       "  " + fora.filePath("foto.png"), mensaxeEn(idioma, Mensaxe::faltanArquivos),
                       "  /non/hai/son.mp3", mensaxeEn(idioma, Mensaxe::adxuntosFora),
                       "  /non/hai/guia.pdf", mensaxeEn(idioma, Mensaxe::fallosPublicacion),
                       "  " + mensaxeEn(idioma, Mensaxe::nonCopiaArquivo, {foto, copia, porque})})
              .join('\n'));
    }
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
