#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QtTest>

#include "bookfile/volcado.h"
#include "languages/idiomas.h"
#include "languages/taboa_idiomas.h"
#include "platform/edit_etiquetada.h"
#include "platform/pestanas.h"
#include "xanela_proba.h"

namespace {

// The text typed into a page editor's edit or memo.
void teclear(QWidget* control, const QString& texto) {
  if (auto* edit = qobject_cast<QLineEdit*>(control))
    edit->setText(texto);
  else
    qobject_cast<QPlainTextEdit*>(control)->setPlainText(texto);
}

}  // namespace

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

  // The book file parts its attachments at ",": one whose path holds a comma
  // is told before the save writes anything; saved all the same, the book
  // and the export tab keep the attachments the file holds, as it opens.
  void anAttachmentTheBookFileWouldCutIsToldBeforeTheSave() {
    XanelaProba x;
    x.novoLibroConPaxina(1);
    const QDir base(x.cartafol.path());
    for (const char* nome : {"a,b.pdf", "guia.pdf"}) escribir(base.filePath(nome), "PDF");
    x->bgardarcomoClick();
    x.dialogos->arquivos = {base.filePath("a,b.pdf"), base.filePath("guia.pdf")};
    x.control<QToolButton>("btadxuntosad")->click();
    const QString nome = base.filePath("libro.qobe");
    x.dialogos->arquivos = {nome};
    x.control<QToolButton>("bgardar")->click();
    QCOMPARE(x.dialogos->preguntas,
             QStringList{"siNon: " + QString::fromStdString(tovaru::mensaxe(
                                         0, tovaru::Mensaxe::adxuntosGardar,
                                         {base.filePath("a,b.pdf").toStdString()}))});
    QVERIFY(!QFileInfo::exists(nome));
    QCOMPARE(x.control<QListWidget>("adxuntos")->count(), 2);

    x.dialogos->respostas = {true};
    x.dialogos->arquivos = {nome};
    x.control<QToolButton>("bgardar")->click();
    QVERIFY(QFileInfo::exists(nome));
    const std::vector<std::string> gardados{base.filePath("guia.pdf").toStdString()};
    QCOMPARE(x->libro().config.adxuntos, gardados);
    auto* lista = x.control<QListWidget>("adxuntos");
    QCOMPARE(lista->count(), 1);
    QCOMPARE(lista->item(0)->text(), base.filePath("guia.pdf"));
    x.dialogos->arquivos = {nome};
    x.control<QToolButton>("SpeedButton137")->click();
    QCOMPARE(x->libro().config.adxuntos, gardados);
  }

  // After No at that question the window is as the teacher left it: the page
  // shows what was typed, and what is typed next is kept.
  void afterNoToTheAttachmentQuestionThePageKeepsWhatIsTyped_data() {
    QTest::addColumn<QString>("gardar");
    QTest::newRow("F4") << "F4";
    QTest::newRow("save button") << "bgardar";
    QTest::newRow("quick save") << "SpeedButton13";
  }

  void afterNoToTheAttachmentQuestionThePageKeepsWhatIsTyped() {
    QFETCH(QString, gardar);
    XanelaProba x;
    x.novoLibroConPaxina(1);
    x->SpeedButton11Click();
    x->iniciatipo(1);
    x.control<QToolButton>("SpeedButton8")->click();
    const QDir base(x.cartafol.path());
    escribir(base.filePath("a,b.pdf"), "PDF");
    x.control<QToolButton>("bgardarcomo")->click();
    x.dialogos->arquivos = {base.filePath("a,b.pdf")};
    x.control<QToolButton>("btadxuntosad")->click();
    x.control<QToolButton>("bpaxinas")->click();

    auto* cabeceira = x.control<QLineEdit>("txtcabe");
    QTest::keyClicks(cabeceira, "Unha");
    if (gardar == "F4")
      x->teclaPremida(Qt::Key_F4);
    else
      x.control<QToolButton>(gardar.toLatin1().constData())->click();
    QCOMPARE(x.dialogos->preguntas.size(), 1);
    QCOMPARE(QDir(base).entryList(QDir::Files), (QStringList{"a,b.pdf", "tovaru.cfg"}));
    QCOMPARE(x->tipaxinas()->seleccionada(), 2 + 6);
    QVERIFY(cabeceira->isVisible());
    QCOMPARE(cabeceira->text(), QString("Unha"));

    QTest::keyClick(cabeceira, Qt::Key_End);
    QTest::keyClicks(cabeceira, " dos");
    x.control<QToolButton>("SpeedButton10")->click();
    x.control<QToolButton>("SpeedButton8")->click();
    QCOMPARE(x->libro().paxactual, 1);
    QCOMPARE(cabeceira->text(), QString("Unha dos"));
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
      // The whole path: a book of the same name may lie in many folders.
      const QString esperado = QString::fromStdString(
          tovaru::mensaxe(idioma, tovaru::Mensaxe::soloLectura, {nome.toStdString()}));
      QCOMPARE(x.dialogos->avisos, QStringList{esperado});
      if (idioma == 1)
        QCOMPARE(esperado, "O arquivo :: " + nome + " :: é só de lectura: o libro non se gardou.");
      QCOMPARE(ler(nome), antes);
    }
  }

  // An item whose line the file holds only with its first picture, sound or
  // text is left out with the text the teacher gave it: the save says which
  // page and item, by the word the editor shows beside the text, and going
  // back writes nothing and shows that page as it was.
  void anItemLeftOutWithItsTextIsToldAndGoingBackKeepsIt() {
    const struct {
      int tipo;
      const char* control;  // the text of the item
      int item;
      int columna;
      const char* nome;  // what the save names it by
    } casos[] = {
        {11, "txtridimx3", 3, 8, "Texto"},
        {12, "txtgimax2", 2, 20, "Leyenda"},
        {14, "txtarrastra1", 1, 7, "Texto"},
        {21, "txtsonimx4", 4, 22, "Leyenda"},
        {22, "txtidrson2", 2, 7, "Texto"},
        {39, "par2tx5", 5, 23, "Texto 5"},
        {44, "texto1_arrastra2", 1, 6, "texto"},
        // Lines that go with their first text: a fixed text without the text
        // to drag, by the title of its box, an answer without its question.
        {13, "Edit36", 2, 7, "Textos fijos"},
        {10, "txtresp3", 3, 7, "Respuesta"},
    };
    for (const auto& caso : casos) {
      XanelaProba x;
      x.novoLibroConPaxina(caso.tipo - 1);
      QWidget* texto = x.control(caso.control);
      teclear(texto, "Sen imaxe");
      // A second page is open when the teacher saves.
      x->SpeedButton11Click();
      x->iniciatipo(9);
      QCOMPARE(x->libro().paxactual, 2);
      const QString nome = x.cartafol.filePath("libro.qobe");
      x.dialogos->arquivos = {nome};
      x->bgardars();
      QCOMPARE(x.dialogos->preguntas.size(), 1);
      QVERIFY2(x.dialogos->preguntas[0].contains(
                   QString("\nPágina 1, elemento %1: %2\n").arg(caso.item).arg(caso.nome)),
               qPrintable(x.dialogos->preguntas[0]));
      QVERIFY(!QFileInfo::exists(nome));
      QVERIFY(x->nomeGardar().isEmpty());
      QCOMPARE(x->libro().paxactual, 1);
      QCOMPARE(x->tipaxinas()->seleccionada(), caso.tipo + 6);
      QCOMPARE(textoDe(texto), QString("Sen imaxe"));
      QCOMPARE(x->libro().paxinas[1][caso.columna], std::string("Sen imaxe"));

      // Saving all the same writes the file as it always was.
      x.dialogos->respostas = {true};
      x.dialogos->arquivos = {nome};
      x->bgardars();
      QVERIFY(QFileInfo::exists(nome));
      QVERIFY(!ler(nome).contains("Sen imaxe"));
    }
  }

  // A text only the third column of a relating page holds, "Relacionado
  // con": the file keeps no line for it. Every road that writes the book
  // asks first, in the teacher's language; going back writes nothing and
  // shows the page with the text.
  void everyRoadThatWritesTheBookTellsWhatItWouldLeaveOut() {
    struct Camino {
      const char* nome;
      void (*ir)(XanelaProba& x);
      tovaru::Mensaxe pregunta;
    };
    const Camino caminos[] = {
        {"save", [](XanelaProba& x) { x.control<QToolButton>("bgardar")->click(); },
         tovaru::Mensaxe::perdasGardar},
        {"F4", [](XanelaProba& x) { x->teclaPremida(Qt::Key_F4); }, tovaru::Mensaxe::perdasGardar},
        {"quick save", [](XanelaProba& x) { x.control<QToolButton>("SpeedButton13")->click(); },
         tovaru::Mensaxe::perdasGardar},
        {"publish",
         [](XanelaProba& x) {
           // The export tab proposes the current folder to a book never saved.
           QDir::setCurrent(x.cartafol.path());
           x->bgardarcomoClick();
           x.control<QLineEdit>("donde")->setText(x.cartafol.filePath("publicado"));
           x.control<QToolButton>("SpeedButton83")->click();
         },
         tovaru::Mensaxe::perdasPublicar},
    };
    for (const Camino& camino : caminos) {
      XanelaProba x("GAL");
      x->SpeedButton135Click();
      x.control<QLineEdit>("txtlibro")->setText("Libro");
      x->SpeedButton11Click();
      x->iniciatipo(45);
      const QString titulo = x.control<QLabel>("titular")->text();
      teclear(x.control("relaciona3tx2"), "Irmán");
      x->SpeedButton11Click();
      x->iniciatipo(0);
      const QString nome = x.cartafol.filePath("libro.qobe");
      x.dialogos->arquivos = {nome};
      QDir(x.cartafol.path()).mkdir("publicado");
      camino.ir(x);
      QVERIFY2(x.dialogos->preguntas.size() == 1, camino.nome);
      const QString pregunta = x.dialogos->preguntas[0];
      const std::string esperado =
          tovaru::mensaxe(1, camino.pregunta, {"Páxina 1, elemento 2: Relacionado con:", "1"});
      QCOMPARE(pregunta, "siNon: " + QString::fromStdString(esperado));
      QVERIFY(!QFileInfo::exists(nome));
      QCOMPARE(
          QDir(x.cartafol.filePath("publicado")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
          QStringList());
      QCOMPARE(x->libro().paxactual, 1);
      QCOMPARE(x->tipaxinas()->seleccionada(), 46 + 6);
      QCOMPARE(x.control<QLabel>("titular")->text(), titulo);
      QCOMPARE(textoDe(x.control("relaciona3tx2")), QString("Irmán"));
      QDir::setCurrent(QDir::tempPath());
    }
  }

  // Saving all the same, the editor shows the page as the file holds it, as
  // opening the saved book shows it: a pairs page switched to sounds keeps no
  // texts.
  void savingAnywayShowsThePageAsTheFileHoldsIt() {
    XanelaProba x("GAL");
    x.novoLibroConPaxina(38);
    for (const char* texto : {"par2tx1", "par2tx4"}) teclear(x.control(texto), texto);
    auto* sons = x.control<QCheckBox>("chparson");
    QTest::mouseClick(sons, Qt::LeftButton, {}, QPoint(4, sons->height() / 2));
    QVERIFY(sons->isChecked());
    QCOMPARE(x.control<QLineEdit>("par2tx4")->text(), QString("par2tx4"));
    const QString nome = x.cartafol.filePath("libro.qobe");
    x.dialogos->arquivos = {nome};
    x.dialogos->respostas = {true};
    x.control<QToolButton>("SpeedButton13")->click();
    QCOMPARE(x.dialogos->preguntas.size(), 1);
    QVERIFY2(x.dialogos->preguntas[0].contains(
                 "\nPáxina 1, elemento 1: Texto 1\nPáxina 1, elemento 4: Texto 4\n"),
             qPrintable(x.dialogos->preguntas[0]));
    QVERIFY(QFileInfo::exists(nome));
    QCOMPARE(x->tipaxinas()->seleccionada(), 39 + 6);
    QStringList gardados;
    for (int n = 1; n <= 6; ++n)
      gardados << textoDe(x.control(("par2tx" + std::to_string(n)).c_str()));
    QCOMPARE(gardados, QStringList(6));
    QVERIFY(sons->isChecked());
    const std::string volcado = tovaru::volcado(x->libro());

    // Nothing more is lost, and opening the file shows the same.
    x.control<QToolButton>("SpeedButton13")->click();
    QCOMPARE(x.dialogos->preguntas.size(), 1);
    x.dialogos->respostas = {true};
    x.dialogos->arquivos = {nome};
    x->SpeedButton137Click();
    x->bpaxinasClick();
    QCOMPARE(tovaru::volcado(x->libro()), volcado);
  }

  // New pages hold places, boxes and flags of items without pictures, which
  // lose nothing: no save of them asks.
  void newPagesOfEveryTypeAskNothing() {
    XanelaProba x;
    x->SpeedButton135Click();
    for (int indice = 0; indice < 51; ++indice) {
      x->SpeedButton11Click();
      x->iniciatipo(indice);
    }
    QCOMPARE(x->libro().numpaxinas, 51);
    const QString nome = x.cartafol.filePath("libro.qobe");
    x.dialogos->arquivos = {nome};
    x->bgardars();
    QCOMPARE(x.dialogos->preguntas, QStringList());
    QVERIFY(QFileInfo::exists(nome));
  }

  // Ticking "Sonidos" of a pairs page on and off with the mouse clears the
  // twelve pictures; the texts stay in their edits and would go with the
  // pairs. The quick save says so in the teacher's language.
  void pairsSwitchedToSoundsAndBackTellTheirTextsOnTheQuickSave() {
    XanelaProba x("GAL");
    x.novoLibroConPaxina(38);
    tovaru::paxina& fila = x->libro().paxinas[1];
    x->tipaxinas()->seleccionar(XanelaPrincipal::kPasar);
    for (int c = 1; c <= 12; ++c) fila[c] = x.cartafol.filePath("foto.png").toStdString();
    fila[19] = "Un";
    fila[21] = "Tres";
    x->tipaxinas()->seleccionar(39 + 6);
    const QString nome = x.cartafol.filePath("libro.qobe");
    x.dialogos->arquivos = {nome};
    x.control<QToolButton>("SpeedButton13")->click();
    QCOMPARE(x.dialogos->preguntas, QStringList());
    const QByteArray antes = ler(nome);
    QVERIFY(antes.contains("texto=\"Tres\""));

    auto* sons = x.control<QCheckBox>("chparson");
    for (int vez = 0; vez < 2; ++vez)
      QTest::mouseClick(sons, Qt::LeftButton, {}, QPoint(4, sons->height() / 2));
    QVERIFY(!sons->isChecked());
    x.control<QToolButton>("SpeedButton13")->click();
    QCOMPARE(x.dialogos->preguntas.size(), 1);
    const QString pregunta = x.dialogos->preguntas[0];
    QVERIFY2(pregunta.contains("\nPáxina 1, elemento 1: Texto 1\nPáxina 1, elemento 3: Texto 3\n"),
             qPrintable(pregunta));
    QVERIFY2(pregunta.contains("vólvese á páxina 1."), qPrintable(pregunta));
    QCOMPARE(ler(nome), antes);
    QCOMPARE(x.control<QLineEdit>("par2tx3")->text(), QString("Tres"));
  }

  // A picture cleared on an image and text page whose alternative text and
  // own-size tick stay: the quick save names those two by the words the
  // editor shows beside them, in the teacher's language, and not the
  // page's text, which the file keeps.
  void aClearedPictureNamesWhatStaysByTheCaptionsTheEditorShows() {
    for (const char* codigo : {"ESP", "DEU"}) {
      XanelaProba x(codigo);
      x.novoLibroConPaxina(1);
      x->tipaxinas()->seleccionar(XanelaPrincipal::kPasar);
      x->libro().paxinas[1][tovaru::col::imaxe] = TOVARU_SAMPLE_DIR "/recursos/sol.png";
      x->tipaxinas()->seleccionar(2 + 6);
      auto* real = x.control<QCheckBox>("autoimx");
      QTest::mouseClick(real, Qt::LeftButton, {}, QPoint(4, real->height() / 2));
      teclear(x.control("altimtx"), "O sol");
      x.control<QToolButton>("SpeedButton22")->click();
      QVERIFY(x->libro().paxinas[1][tovaru::col::imaxe].empty());
      const QString nome = x.cartafol.filePath("libro.qobe");
      x.dialogos->arquivos = {nome};
      x.control<QToolButton>("SpeedButton13")->click();
      QCOMPARE(x.dialogos->preguntas.size(), 1);
      const int idioma = x->idiomas().indiceidioma();
      const auto lina = [&](const QString& lenda) {
        return QString::fromStdString(
            tovaru::mensaxe(idioma, tovaru::Mensaxe::perdaCampo, {"1", lenda.toStdString()}));
      };
      const QString alt = x.control<EditEtiquetada>("altimtx")->etiqueta()->text();
      const QString pregunta = x.dialogos->preguntas[0];
      QVERIFY2(pregunta.contains(":\n" + lina(real->text()) + "\n" + lina(alt) + "\n"),
               qPrintable(pregunta));
      QVERIFY(!QFileInfo::exists(nome));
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
