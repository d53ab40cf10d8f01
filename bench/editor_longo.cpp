// A page text editor opened, as a click on the page's text opens it, on a
// text of one paragraph: `editor-longo BYTES [KIND [fonte]]` prints the
// milliseconds from the click to an idle editor with its text laid out.
// KIND is palabras (words of one format, the default), tramos (a bold word
// every other word, a run of its own each) or palabra (one word); fonte
// opens the HTML source editor instead of the rich-text editor.
//
// `editor-longo TIMES visor paxina|libro` shows instead a picture-and-text
// page whose text is "<b>a</b>b" TIMES times, a word of one-letter runs,
// and prints the milliseconds to an idle window with the page shown: from
// going to it from the page before (paxina), or from opening the book it
// is the first page of (libro).
#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <cstdio>
#include <string>

#include "book/novo_libro.h"
#include "bookfile/gardar.h"
#include "dialogs/editores_texto.h"
#include "dialogs/editortexto.h"
#include "dialogs/editorv.h"
#include "platform/erros.h"
#include "platform/visor_html.h"
#include "shell/medios.h"
#include "shell/xanela_principal.h"

namespace {

std::string paragrafo(std::size_t bytes, const std::string& xeito) {
  std::string texto =
      "\r\n<p align=\"left\">\r\n<font color=\"#000000\" face=\"Arial\" size=\"12\">";
  if (xeito == "palabra") return texto + std::string(bytes, 'x') + "</font></p>\r\n";
  const std::size_t fin = texto.size() + bytes;
  for (int n = 0; texto.size() < fin; ++n)
    texto += xeito == "tramos" && n % 2 ? "<b>palabra</b> " : "palabra ";
  return texto + "</font></p>\r\n";
}

// A book of a plain text page and a picture-and-text page with texto, in
// that order or the other, saved in cartafol.
QString libroCon(const QTemporaryDir& cartafol, const std::string& texto, bool primeira) {
  tovaru::Libro libro;
  tovaru::inicializar(libro, tovaru::Cartafoles{});
  libro.numpaxinas = 2;
  const int imaxetexto = primeira ? 1 : 2;
  libro.paxinas[static_cast<std::size_t>(imaxetexto)][0] = "2";
  libro.textospax[static_cast<std::size_t>(imaxetexto)][1] = texto;
  libro.paxinas[static_cast<std::size_t>(3 - imaxetexto)][0] = "29";
  libro.textospax[static_cast<std::size_t>(3 - imaxetexto)][1] = "Texto";
  const QString arquivo = QDir(cartafol.path()).filePath("libro.qobe");
  if (!tovaru::gardalocal(libro, arquivo.toStdString())) return {};
  return arquivo;
}

int visor(QApplication& app, int veces, bool primeira) {
  QTemporaryDir cartafol;
  std::string texto;
  for (int n = 0; n < veces; ++n) texto += "<b>a</b>b";
  const QString arquivo = libroCon(cartafol, texto, primeira);
  if (arquivo.isEmpty()) return 1;
  XanelaPrincipal xanela(QStringLiteral(TOVARU_SOURCE_DATA_DIR),
                         QDir(cartafol.path()).filePath("tovaru.cfg"), QStringLiteral("en"));
  xanela.show();
  if (!primeira) {
    if (!xanela.cargar(arquivo)) return 1;
    xanela.bpaxinasClick();
  }
  QElapsedTimer reloxo;
  QTimer::singleShot(0, &app, [&] {
    reloxo.start();
    if (primeira) {
      // As the teacher opens a book and goes to its pages.
      if (!xanela.cargar(arquivo)) QCoreApplication::exit(1);
      xanela.bpaxinasClick();
    } else {
      xanela.SpeedButton10Click();
    }
    QTimer::singleShot(0, &app, [&] {
      xanela.grab();
      std::printf("%lld\n", static_cast<long long>(reloxo.elapsed()));
      QCoreApplication::exit(0);
    });
  });
  return app.exec();
}

}  // namespace

int main(int argc, char** argv) {
  Aplicacion app(argc, argv);
  if (argc < 2) return 2;
  if (argc > 3 && std::string(argv[2]) == "visor")
    return visor(app, std::stoi(argv[1]), std::string(argv[3]) == "libro");
  const std::string texto = paragrafo(std::stoul(argv[1]), argc > 2 ? argv[2] : "palabras");
  const bool fonte = argc > 3 && std::string(argv[3]) == "fonte";
  QTemporaryDir cartafol;
  XanelaPrincipal xanela(QStringLiteral(TOVARU_SOURCE_DATA_DIR),
                         QDir(cartafol.path()).filePath("tovaru.cfg"), QStringLiteral("en"));
  xanela.show();
  auto* visor = xanela.findChild<VisorHtml*>("visortexto");
  visor->cargar(QString::fromStdString(texto));
  EditoresTexto& editores = xanela.medios().editorestexto();
  QDialog* dialogo = fonte ? static_cast<QDialog*>(&editores.feditortexto())
                           : static_cast<QDialog*>(&editores.feditor1());
  QElapsedTimer reloxo;
  QTimer::singleShot(0, &app, [&] {
    reloxo.start();
    if (fonte)
      editores.feditortexto().preparar(visor);
    else
      editores.feditor1().preparar(visor);
    dialogo->show();
    QTimer::singleShot(0, &app, [&] {
      // The whole text laid out, as scrolling to its end would ask.
      QTextDocument& documento =
          fonte ? *dialogo->findChild<QPlainTextEdit*>("editortexto")->document()
                : *editores.feditor1().editorrtf()->document();
      documento.documentLayout()->blockBoundingRect(documento.lastBlock());
      dialogo->grab();
      std::printf("%lld\n", static_cast<long long>(reloxo.elapsed()));
      QCoreApplication::exit(0);
    });
  });
  return app.exec();
}
