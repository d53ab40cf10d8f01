/*
 * Tests how the main window opens, saves, imports and takes dropped books, driving it through its
 * commands and named controls. Each test builds a XanelaProba window, loads its dialogos with the
 * file names and yes/no answers the window's dialogs are to give, then reads back the warnings and
 * questions the window left there. Sample books are first copied into the test's own temporary
 * folder, so that saves and broken files never touch the shared sample. Many cases run once per
 * interface language and compare each warning with tovaru::mensaxe built for that language.
 */
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QToolButton>
#include <QtTest>

#include "bookfile/documento_libro.h"
#include "bookfile/volcado.h"
#include "languages/idiomas.h"
#include "languages/motivos.h"
#include "languages/taboa_idiomas.h"
#include "platform/pestanas.h"
#include "xanela_proba.h"

namespace {
// A copy of the sample book in the test's own folder.
QString copiarMostra(const QTemporaryDir& cartafol) {
  // The sample folder comes from the build's TOVARU_SAMPLE_DIR; its resource files are copied into
  // mostra/recursos so the copied book still has its resource folder beside it.
  const QDir orixe(QStringLiteral(TOVARU_SAMPLE_DIR));
  QDir(cartafol.path()).mkpath("mostra/recursos");
  for (const QString& f : QDir(orixe.filePath("recursos")).entryList(QDir::Files))
    QFile::copy(orixe.filePath("recursos/" + f), cartafol.filePath("mostra/recursos/" + f));
  QFile::copy(orixe.filePath("mostra.qobe"), cartafol.filePath("mostra/mostra.qobe"));
  return cartafol.filePath("mostra/mostra.qobe");
}
}  // namespace

class AbrirLibroTest : public QObject {
  Q_OBJECT

  static void abrir(XanelaProba& x, const QString& arquivo) {
    // The name the open dialog is to answer with; clicking SpeedButton137 then runs the open
    // command as the author would.
    x.dialogos->arquivos = {arquivo};
    x.control<QToolButton>("SpeedButton137")->click();
  }

 private slots:
  void theSampleBookOpensOnItsSettingsAndShowsItsPages() {
    XanelaProba x;
    abrir(x, copiarMostra(x.cartafol));
    QVERIFY2(x.dialogos->avisos.isEmpty(), qPrintable(x.dialogos->avisos.join("|")));
    QCOMPARE(x->libro().numpaxinas, 4);
    QCOMPARE(x->libro().config.txttitulo, std::string("El sistema solar"));
    QCOMPARE(x->tipaxinas()->seleccionada(), int(XanelaPrincipal::kIdentif));
    QCOMPARE(x.control<QComboBox>("numpaxinap")->count(), 4);
    for (const char* boton : {"bgardar", "btinserir", "bgardarcomo", "bconf", "bpaxinas"})
      QVERIFY2(x.control(boton)->isEnabled(), boton);
    // Going to the pages loads the first page into an editor tab past kEngadir, here 2 + 6, with
    // its header and sound.
    x->bpaxinasClick();
    QCOMPARE(x->tipaxinas()->seleccionada(), 2 + 6);
    QCOMPARE(x.control<QLineEdit>("txtcabe")->text(), QString("El Sol y sus planetas"));
    QCOMPARE(x.control<QLineEdit>("txtson")->text(), QString("tono.ogg"));
    // Pages count from 1, so paxinas[1] is the first page; its picture path must exist in the
    // copied resource folder.
    QVERIFY(QFileInfo::exists(QString::fromStdString(x->libro().paxinas[1][tovaru::col::imaxe])));
  }

  void saveAndOpenAgainGiveTheSameBook() {
    XanelaProba x;
    abrir(x, copiarMostra(x.cartafol));
    x->bpaxinasClick();
    const QString copia = x.cartafol.filePath("mostra/copia.qobe");
    x.dialogos->arquivos = {copia};
    x->bgardars();
    // The file is compared, not the book in memory: the page editors write
    // defaults and "0" flags into the open page that the file leaves out.
    const QByteArray antes = ler(copia);
    // Yes to the question asked because a page is open, so the copy replaces the open book.
    x.dialogos->respostas = {true};
    abrir(x, copia);
    QVERIFY(x.dialogos->avisos.isEmpty());
    x->bpaxinasClick();
    const QString outra = x.cartafol.filePath("mostra/outra.qobe");
    x.dialogos->arquivos = {outra};
    x->bgardars();
    // Both saves come from a book opened with its first page shown, so equal bytes mean that
    // reading loses nothing that writing keeps.
    QCOMPARE(ler(outra), antes);
  }

  void openingAsksWhenAPageIsOpenAndNoKeepsTheBook() {
    XanelaProba x;
    // A new book with one page open, so opening another must ask first.
    x.novoLibroConPaxina(1);
    x.dialogos->respostas = {false};
    x.dialogos->arquivos = {copiarMostra(x.cartafol)};
    // F3 goes through teclaPremida to the open command; the dialog offers the sample, but the No
    // answer stops it before the book is replaced.
    x->teclaPremida(Qt::Key_F3);
    QCOMPARE(x.dialogos->preguntas.size(), 1);
    QCOMPARE(x->libro().numpaxinas, 1);
    QCOMPARE(x->tipaxinas()->seleccionada(), 2 + 6);
  }

  void aFailedOpenShowsTheErrorAndKeepsTheOpenBook() {
    XanelaProba x;
    x.novoLibroConPaxina(1);
    x.control<QLineEdit>("txtcabe")->setText("O meu libro");
    const QString roto = x.cartafol.filePath("roto.qobe");
    // Unclosed elements: the reader refuses it, and the warning must name the file.
    escribir(roto, "<qob version=\"5.6\"><config><libro>");
    // Yes gets the open past the open-page question, so the failure comes from reading, not from
    // the answer.
    x.dialogos->respostas = {true};
    abrir(x, roto);
    QCOMPARE(x.dialogos->avisos.size(), 1);
    QVERIFY(x.dialogos->avisos.first().contains("roto.qobe"));
    QCOMPARE(x->libro().numpaxinas, 1);
    QCOMPARE(x->tipaxinas()->seleccionada(), 2 + 6);
    // The typed header survives, so a failed read leaves the open page as the author had it.
    QCOMPARE(x.control<QLineEdit>("txtcabe")->text(), QString("O meu libro"));
  }

  // A book the system cannot even look at, through a loop of links, a path
  // through a file or a name too long, is not said to be missing: the
  // system's reason is told in the teacher's language, opened or imported.
  void aBookThatCannotBeReachedSaysTheSystemsReason() {
    XanelaProba x;
    const QString bucle = x.cartafol.filePath("bucle.qobe");
    // A link pointing at itself: any look at it loops.
    QVERIFY(QFile::link(bucle, bucle));
    // A plain file, so a path that goes through it as a folder gives not_a_directory.
    escribir(x.cartafol.filePath("arquivo"), "");
    // 300 characters, more than the name length common file systems allow.
    const QString longo(300, 'l');
    const struct {
      QString arquivo, nome;
      std::errc motivo;
    } casos[] = {
        {bucle, "bucle.qobe", std::errc::too_many_symbolic_link_levels},
        {x.cartafol.filePath("arquivo/libro.qobe"), "libro.qobe", std::errc::not_a_directory},
        {x.cartafol.filePath(longo), longo, std::errc::filename_too_long},
    };
    // Every interface language is tried, ponidioma switching it before each round of cases.
    for (int idioma = 0; idioma < tovaru::kNumIdiomas; ++idioma) {
      x->idiomas().ponidioma(idioma);
      for (const auto& caso : casos) {
        std::string porque =
            tovaru::motivo(idioma, std::make_error_code(caso.motivo), tovaru::Acceso::ler);
        porque.pop_back();  // its full stop, inside the brackets
        const QString esperado = QString::fromStdString(tovaru::mensaxe(
            idioma, tovaru::Mensaxe::arquivoNonSeAbre, {caso.nome.toStdString(), porque}));
        x.dialogos->avisos.clear();
        // The same reason is expected twice: once from opening and once from the import tab
        // reading the same file.
        abrir(x, caso.arquivo);
        x->paraengadir(caso.arquivo);
        QCOMPARE(x.dialogos->avisos, QStringList({esperado, esperado}));
      }
    }
  }

  void whyABookCannotBeOpenedIsToldInTheTeachersLanguage() {
    XanelaProba x;
    // A folder with a book's extension, to be refused as not a file.
    QDir(x.cartafol.path()).mkdir("cartafol.qobe");
    const QString enorme = x.cartafol.filePath("enorme.qobe");
    escribir(enorme, "<qob v=\"1\">");
    // Grown to 64 MiB (64 << 20 bytes) with the start of a book at its head, so only its size is
    // wrong.
    QFile::resize(enorme, 64 << 20);
    QByteArray miudos = "<qob v=\"1\">";
    // The root plus kMaxNodos - 1 empty children: well formed, and refused only for its number of
    // elements.
    for (std::size_t i = 2; i <= tovaru::TXMLDoc::kMaxNodos; ++i) miudos += "<a/>";
    escribir(x.cartafol.filePath("miudos.qobe"), miudos + "</qob>");
    // Cut short, so the reader's own syntax words are expected.
    escribir(x.cartafol.filePath("mal.qobe"), "<qob v=\"1\"><config>");
    const struct {
      const char* arquivo;
      std::optional<tovaru::Mensaxe> motivo;  // none: the reader's fixed words
    } casos[] = {
        {"non.qobe", tovaru::Mensaxe::arquivoNonExiste},
        {"cartafol.qobe", tovaru::Mensaxe::nonEUnArquivo},
        {"enorme.qobe", tovaru::Mensaxe::libroDemasiadoGrande},
        {"miudos.qobe", tovaru::Mensaxe::libroDemasiadosElementos},
        {"mal.qobe", std::nullopt},
    };
    constexpr int kGalego = 1;
    for (int idioma = 0; idioma < tovaru::kNumIdiomas; ++idioma) {
      x->idiomas().ponidioma(idioma);
      for (const auto& caso : casos) {
        const QString nome = QString::fromUtf8(caso.arquivo);
        x.dialogos->avisos.clear();
        abrir(x, x.cartafol.filePath(nome));
        // The import tab reads the same way.
        x->paraengadir(x.cartafol.filePath(nome));
        // The reader's syntax message keeps its fixed Galician words in every language; every
        // other reason is looked up in the interface language.
        const QString galego =
            caso.motivo
                ? QString::fromStdString(tovaru::mensaxe(kGalego, *caso.motivo, {caso.arquivo}))
                : "O arquivo :: " + nome + " :: non é correcto. Comprobe a sintaxi";
        const QString esperado =
            caso.motivo
                ? QString::fromStdString(tovaru::mensaxe(idioma, *caso.motivo, {caso.arquivo}))
                : galego;
        QCOMPARE(x.dialogos->avisos, QStringList({esperado, esperado}));
        // Outside Galician each translated reason must differ from the Galician one, so a message
        // left untranslated fails here.
        if (caso.motivo && idioma != kGalego) QVERIFY(esperado != galego);
      }
    }
  }

  void aBookOfMoreThan99PagesSaysHowManyWereLeftOut() {
    const struct {
      std::initializer_list<int> libros;
      const char* total;
      const char* fora;
    } casos[] = {{{101}, "101", "2"}, {{60, 45}, "105", "6"}};
    for (const auto& caso : casos) {
      for (int idioma = 0; idioma < tovaru::kNumIdiomas; ++idioma) {
        XanelaProba x;
        x->idiomas().ponidioma(idioma);
        const QString grande = x.cartafol.filePath("grande.qobe");
        escribir(grande, libroDePaxinas(caso.libros));
        abrir(x, grande);
        QCOMPARE(x.dialogos->avisos,
                 QStringList{QString::fromStdString(tovaru::mensaxe(
                     idioma, tovaru::Mensaxe::paxinasFora, {caso.total, caso.fora}))});
        QCOMPARE(x->libro().numpaxinas, 99);
        const std::string aberto = tovaru::volcado(x->libro());
        // What the book keeps is its 99 pages: saved and opened again,
        // nothing else is lost and nothing is told.
        const QString gardado = x.cartafol.filePath("gardado.qobe");
        x.dialogos->arquivos = {gardado};
        x->bgardars();
        // Yes answers the open-page question; the warnings are not cleared, so still one warning
        // means the saved 99-page book opened without any.
        x.dialogos->respostas = {true};
        abrir(x, gardado);
        QCOMPARE(x.dialogos->preguntas.size(), 1);
        QCOMPARE(x.dialogos->avisos.size(), 1);
        // volcado dumps the whole book, so the reopened book must match the first opening exactly.
        QCOMPARE(tovaru::volcado(x->libro()), aberto);
      }
    }
  }

  void aBookDroppedOnATextFieldOpensAsABook() {
    XanelaProba x;
    x.novoLibroConPaxina(1);
    auto* cabeceira = x.control<QLineEdit>("txtcabe");
    cabeceira->setText("cabeceira");
    const QString mostra = copiarMostra(x.cartafol);
    x.dialogos->respostas = {true};
    QMimeData datos;
    datos.setUrls({QUrl::fromLocalFile(mostra)});
    // A URL and also its text, as file managers send, to check that the book is taken before the
    // field inserts the text.
    datos.setText(QUrl::fromLocalFile(mostra).toString());
    QDragEnterEvent entrar(QPoint(2, 2), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
    // The entry must be accepted, or Qt would not deliver the drop to this field.
    QApplication::sendEvent(cabeceira, &entrar);
    QVERIFY(entrar.isAccepted());
    QDropEvent soltar(QPointF(2, 2), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cabeceira, &soltar);
    // The question of an open page was asked, and the book replaced it.
    QCOMPARE(x.dialogos->preguntas.size(), 1);
    QCOMPARE(x->libro().numpaxinas, 4);
    // Neither the title field nor the header got the dropped path as text.
    QVERIFY(!x.control<QLineEdit>("txttitulo")->text().contains("mostra.qobe"));
    QVERIFY(!cabeceira->text().contains("mostra.qobe"));
  }

  void textAndOtherFilesDroppedOnATextFieldStayText() {
    XanelaProba x;
    x.novoLibroConPaxina(1);
    auto* cabeceira = x.control<QLineEdit>("txtcabe");
    // A file manager sends a file's address as text too.
    for (const auto& arrastre :
         {std::pair<QString, QUrl>{"palabra", {}},
          std::pair<QString, QUrl>{"file:///foto.png", QUrl::fromLocalFile("/foto.png")}}) {
      cabeceira->clear();
      QMimeData datos;
      datos.setText(arrastre.first);
      // The second case adds a URL too, but of a picture, which is not a book and stays the
      // field's text.
      if (!arrastre.second.isEmpty()) datos.setUrls({arrastre.second});
      QDragEnterEvent entrar(QPoint(2, 2), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(cabeceira, &entrar);
      QDropEvent soltar(QPointF(2, 2), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(cabeceira, &soltar);
      QVERIFY2(!cabeceira->text().isEmpty(), qPrintable(datos.text()));
    }
    // No book was opened and no open-page question came up.
    QCOMPARE(x->libro().numpaxinas, 1);
    QVERIFY(x.dialogos->preguntas.isEmpty());
  }

  void aDroppedFileOpensAfterTheQuestion() {
    XanelaProba x;
    const QString mostra = copiarMostra(x.cartafol);
    QMimeData datos;
    // Only the sample among the two URLs exists, and the book opened has its four pages.
    datos.setUrls({QUrl::fromLocalFile(mostra), QUrl::fromLocalFile("/outro.qobe")});
    // Qt delivers a drop to the widget that accepted the drag's entry.
    QDragEnterEvent entrar(QPoint(10, 10), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(x.xanela.get(), &entrar);
    QVERIFY(entrar.isAccepted());
    QDropEvent soltar(QPointF(10, 10), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(x.xanela.get(), &soltar);
    QCOMPARE(x->libro().numpaxinas, 4);
    // No page was open, so there was nothing to ask before replacing the book.
    QVERIFY(x.dialogos->preguntas.isEmpty());
  }

  void theImportTabInsertsTheChosenPagesAfterTheOpenOne() {
    XanelaProba x;
    const QString mostra = copiarMostra(x.cartafol);
    x->btinserirClick();  // no page open: nothing
    QCOMPARE(x->tipaxinas()->seleccionada(), int(XanelaPrincipal::kInicio));
    x.novoLibroConPaxina(0);
    x.control<QLineEdit>("txtcabe")->setText("propia");
    // btinserir opens the import tab; the insert button stays disabled until a readable book is
    // chosen.
    x.control<QToolButton>("btinserir")->click();
    QCOMPARE(x->tipaxinas()->seleccionada(), int(XanelaPrincipal::kEngadir));
    QCOMPARE(x.control<QLabel>("titular")->text(), QString("Importar"));
    QVERIFY(!x.control("btinserirxa")->isEnabled());
    x.dialogos->arquivos = {mostra};
    // SpeedButton200 browses for the book: the dialog's answer fills the path and the range from
    // page 1 to the book's last, 4.
    x.control<QToolButton>("SpeedButton200")->click();
    QCOMPARE(x.control<QLineEdit>("arquivoengadir")->text(), mostra);
    QCOMPARE(x.control<QLineEdit>("engadedesde")->text(), QString("1"));
    QCOMPARE(x.control<QLineEdit>("engadeata")->text(), QString("4"));
    QVERIFY(x.control("btinserirxa")->isEnabled());
    // Pages 2 and 3 of the sample are taken.
    x.control<QLineEdit>("engadedesde")->setText("2");
    x.control<QLineEdit>("engadeata")->setText("3");
    x.control<QToolButton>("btinserirxa")->click();
    QVERIFY(x.dialogos->avisos.isEmpty());
    // Inserted after the open page 1: the own page keeps its header and the imported pages follow
    // as pages 2 and 3 with their own types.
    QCOMPARE(x->libro().numpaxinas, 3);
    QCOMPARE(x->libro().paxactual, 1);
    QCOMPARE(x->libro().paxinas[1][tovaru::col::cabeceira], std::string("propia"));
    QCOMPARE(x->libro().paxinas[2][tovaru::col::tipo], std::string("1"));
    QCOMPARE(x->libro().paxinas[3][tovaru::col::tipo], std::string("10"));
    QCOMPARE(x.control<QComboBox>("numpaxinap")->count(), 3);
    // The page editor stays on the open page 1 with its own header.
    QCOMPARE(x->tipaxinas()->seleccionada(), 1 + 6);
    QCOMPARE(x.control<QLineEdit>("txtcabe")->text(), QString("propia"));
  }

  // A book holds at most 99 pages: an import takes what fits and tells the
  // author what did not, in the author's language.
  void anImportIntoAFullBookSaysWhatWasLeftOut() {
    // Each case gives the book's pages, the pages added from the five-page book and the warning
    // with the number left out: 99 takes none and says the book is full, 97 takes 2 and leaves 3,
    // 94 takes all 5 and warns nothing.
    const struct Caso {
      int paxinas, engadidas;
      std::optional<tovaru::Mensaxe> aviso;
      const char* fora;
    } casos[] = {
        {99, 0, tovaru::Mensaxe::libroCheo, ""},
        {97, 2, tovaru::Mensaxe::paxinasForaImportar, "3"},
        {94, 5, std::nullopt, ""},
    };
    XanelaProba x;
    const QString outro = x.cartafol.filePath("outro.qobe");
    escribir(outro, libroDePaxinas({5}));
    for (const Caso& caso : casos) {
      const QString libro = x.cartafol.filePath("libro.qobe");
      escribir(libro, libroDePaxinas({caso.paxinas}));
      for (int idioma = 0; idioma < tovaru::kNumIdiomas; ++idioma) {
        x->idiomas().ponidioma(idioma);
        // cargar reloads the book each round, so every language starts from the same page count.
        QVERIFY(x->cargar(libro));
        x->btinserirClick();
        x->paraengadir(outro);
        // Warnings from loading and choosing are cleared, so only the insert's own are compared.
        x.dialogos->avisos.clear();
        x.control<QToolButton>("btinserirxa")->click();
        const QStringList avisos = caso.aviso ? QStringList{QString::fromStdString(tovaru::mensaxe(
                                                    idioma, *caso.aviso, {caso.fora}))}
                                              : QStringList{};
        QCOMPARE(x.dialogos->avisos, avisos);
        QCOMPARE(x->libro().numpaxinas, caso.paxinas + caso.engadidas);
      }
    }
  }

  void aBookThatCannotBeImportedIsReported() {
    XanelaProba x;
    x.novoLibroConPaxina(0);
    x->btinserirClick();
    const QString roto = x.cartafol.filePath("roto.qobe");
    // Plain text, not XML: choosing it warns once, the insert button stays off and the book keeps
    // its one page.
    escribir(roto, "isto non é un libro");
    x->paraengadir(roto);
    QCOMPARE(x.dialogos->avisos.size(), 1);
    QVERIFY(!x.control("btinserirxa")->isEnabled());
    QCOMPARE(x->libro().numpaxinas, 1);
  }
};

// Runs each private slot of the class as one test.
QTEST_MAIN(AbrirLibroTest)
#include "abrir_libro_test.moc"
