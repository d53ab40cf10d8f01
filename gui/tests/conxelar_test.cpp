// No page text and no file holds the window: a book whose texts would keep
// Qt's HTML reader or its plain-text layout busy for minutes, and whose
// pictures and sounds are fifos (opening one to read waits for a writer for
// ever), opens, shows every page, some twice, and saves within a bound many
// times what a healthy run takes, even under the sanitizers, and is saved
// exactly as it was read.
#include <QElapsedTimer>
#include <QToolButton>
#include <QtTest>

#include "book/novo_libro.h"
#include "bookfile/gardar.h"
#include "platform/memo.h"
#include "platform/visor_html.h"
#include "tests/fifos_proba.h"
#include "xanela_proba.h"

namespace {

constexpr std::chrono::seconds kLimite(20);

std::string veces(std::string_view peza, int n) {
  std::string r;
  for (int i = 0; i < n; ++i) r += peza;
  return r;
}

}  // namespace

class ConxelarTest : public QObject {
  Q_OBJECT

 private slots:
  void heavyTextsAndFifosShowAndSaveUnchanged() {
    XanelaProba x;
    const QString curso = x.cartafol.filePath("curso");
    QDir().mkpath(curso + "/recursos");
    const std::string imaxe = (curso + "/recursos/tubo.jpg").toStdString();
    const std::string son = (curso + "/recursos/tubo.mp3").toStdString();
    tovaru::FifosProba fifos({imaxe, son}, kLimite);

    std::string spans;
    for (int i = 0; i < 150000; ++i)
      spans += "<span style=\"color:#" + std::to_string(100000 + i % 800000) + "\">palabra " +
               std::to_string(i) + "</span> ";
    // Each page holds what its editor writes into it when shown, so that the
    // book is saved as it was read.
    using Columnas = std::vector<std::pair<int, std::string>>;
    struct Paxina {
      Columnas columnas;
      std::string texto;
    };
    auto imaxetexto = [&](std::string html) {
      return Paxina{{{0, "2"},
                     {tovaru::col::imaxe, imaxe},
                     {8, "50"},
                     {9, "50"},
                     {10, "200"},
                     {11, "200"},
                     {19, "000000"},
                     {21, "1"},
                     {28, "0"},
                     {29, "0"}},
                    std::move(html)};
    };
    const Columnas textos = {{0, "29"},      {8, "16"}, {18, "FFFFFF"},
                             {19, "000000"}, {21, "0"}, {26, "0"}};
    const Paxina paxinas[] = {
        // A memo's text of one line of 15 MB, shown as the book opens.
        {textos, veces("palabra ", 15 << 17)},
        imaxetexto(veces("<div>", 50000) + "texto" + veces("</div>", 50000)),
        {{{0, "15"}, {22, imaxe}, {18, "84E1FD"}, {19, "000000"}, {21, "1"}, {30, "1"}},
         veces("<ul><li>", 20000) + "menú" + veces("</li></ul>", 20000)},
        {{{0, "38"}, {tovaru::col::imaxe, imaxe}, {8, "0"}, {19, "000000"}}, spans},
        imaxetexto("<img src=\"" + imaxe + "\">" + veces("<table><tr><td>", 20) + "<table><tr>" +
                   veces("<td>a</td>", 500) + "</tr>" + veces("<tr><td>b</td></tr>", 500)),
        // A memo's text of one word of a megabyte.
        {textos, std::string(1 << 20, 'x')},
    };
    tovaru::Libro libro;
    tovaru::inicializar(libro, tovaru::Cartafoles{});
    libro.config.txtdirrec = curso.toStdString() + "/";
    libro.config.logo = imaxe;
    libro.config.sonido = son;
    for (const Paxina& p : paxinas) {
      auto& fila = libro.paxinas[static_cast<size_t>(++libro.numpaxinas)];
      for (const auto& [columna, valor] : p.columnas) fila[static_cast<size_t>(columna)] = valor;
      fila[tovaru::col::son] = son;
      libro.textospax[static_cast<size_t>(libro.numpaxinas)][1] = p.texto;
    }
    const QString arquivo = curso + "/libro.qobe";
    QVERIFY(tovaru::gardalocal(libro, arquivo.toStdString()));
    const QByteArray lido = ler(arquivo);

    QElapsedTimer reloxo;
    reloxo.start();
    x.dialogos->arquivos = {arquivo};
    x.control<QToolButton>("SpeedButton137")->click();
    QCOMPARE(x->libro().numpaxinas, 6);
    x->bpaxinasClick();
    for (int p = 1; p <= 6; ++p) {
      QCOMPARE(x->libro().paxactual, p);
      QCoreApplication::processEvents();
      x->SpeedButton10Click();
    }
    x->SpeedButton8Click();
    QCOMPARE(x->libro().paxactual, 1);
    QCoreApplication::processEvents();
    const QString copia = curso + "/copia.qobe";
    x.dialogos->arquivos = {copia};
    x->bgardars();
    const qint64 tardou = reloxo.elapsed();

    QVERIFY2(!fifos.abertos(), "a fifo was opened to read");
    QVERIFY2(tardou < std::chrono::milliseconds(kLimite).count(),
             qPrintable(QString("took %1 ms").arg(tardou)));
    QCOMPARE(ler(copia), lido);
    // The long texts show their start, with the sign that the rest is not
    // shown; the plain one cannot be edited, so its start is never stored.
    auto* memo = x.control<Memo>("txdicta");
    QVERIFY(memo->isReadOnly());
    QVERIFY(memo->toPlainText().startsWith("palabra palabra "));
    QVERIFY(memo->toPlainText().endsWith(QString::fromUtf8("[…]")));
    const QString visto = x.control<VisorHtml>("visorplantilla")->toPlainText();
    QVERIFY2(visto.startsWith("palabra 0 palabra 1 ") && visto.endsWith(QString::fromUtf8("[…]")),
             qPrintable(visto.left(100) + "..." + visto.right(100)));
  }
};

QTEST_MAIN(ConxelarTest)
#include "conxelar_test.moc"
