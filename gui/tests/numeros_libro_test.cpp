// A book whose numbers lie at the ends of their range, or far beyond them,
// goes through the whole road without an overflow and without unbounded
// work: opened in the window, every page shown in its editor, saved and
// published. The book is the one of all 51 page types with every column
// that names no file given the same hostile number, and so are the
// settings that hold numbers. Run under the sanitizers, an overflow
// aborts the test; a freeze runs into the test's time-out.
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QRegularExpression>
#include <QToolButton>
#include <QtTest>

#include "book/catalogo.h"
#include "book/novo_libro.h"
#include "bookfile/gardar.h"
#include "bookfile/volcado.h"
#include "platform/pestanas.h"
#include "xanela_proba.h"

namespace {

// Every file the dump names in the book's folder, made there: pictures
// that can be read (the puzzle draws its grid only over a picture), any
// bytes else.
void crearMedios(const QString& dump, const QString& curso) {
  const QRegularExpression nome(QRegularExpression::escape(curso) +
                                "/[^|\\r\\n\"]+\\.[A-Za-z0-9]+");
  for (auto m = nome.globalMatch(dump); m.hasNext();) {
    const QString arquivo = m.next().captured();
    QDir().mkpath(QFileInfo(arquivo).path());
    const QString ext = QFileInfo(arquivo).suffix().toLower();
    if (ext == "jpg" || ext == "png") {
      QImage foto(90, 60, QImage::Format_RGB32);
      foto.fill(Qt::darkCyan);
      foto.save(arquivo, ext == "jpg" ? "JPG" : "PNG");
    } else if (!QFile::exists(arquivo)) {
      escribir(arquivo, "Tovaru\n");
    }
  }
}

// The settings that a book keeps as numbers in text.
constexpr std::string tovaru::Config::*kNumerosConfig[] = {
    &tovaru::Config::fondox, &tovaru::Config::fondoy, &tovaru::Config::trpf,
    &tovaru::Config::sonvol, &tovaru::Config::tipolibro};

}  // namespace

class NumerosLibroTest : public QObject {
  Q_OBJECT

 private slots:
  void hostileNumbersOpenShowSaveAndPublish_data() {
    QTest::addColumn<QString>("numero");
    QTest::newRow("int max") << "2147483647";
    QTest::newRow("int min") << "-2147483648";
    QTest::newRow("nine digits") << "999999999";
    QTest::newRow("ten to the 23rd") << "100000000000000000000000";
  }

  void hostileNumbersOpenShowSaveAndPublish() {
    QFETCH(QString, numero);
    XanelaProba x;
    const QString curso = x.cartafol.filePath("curso");
    QString dump = QString::fromUtf8(ler(TOVARU_CORE_FIXTURES "/bookfile/tipos51.dump"));
    dump.replace("/curso/", curso + "/");
    crearMedios(dump, curso);

    tovaru::Libro libro;
    tovaru::inicializar(libro, tovaru::Cartafoles{});
    tovaru::cargarvolcado(dump.toStdString(), libro);
    const std::string valor = numero.toStdString();
    for (int p = 1; p <= libro.numpaxinas; ++p)
      for (int c = 1; c < tovaru::kColumnas; ++c) {
        std::string& columna = libro.paxinas[static_cast<size_t>(p)][static_cast<size_t>(c)];
        if (!columna.starts_with(curso.toStdString())) columna = valor;
      }
    for (auto campo : kNumerosConfig) libro.config.*campo = valor;
    const QString arquivo = curso + "/libro.qobe";
    QVERIFY(tovaru::gardalocal(libro, arquivo.toStdString()));

    x.dialogos->arquivos = {arquivo};
    x.control<QToolButton>("SpeedButton137")->click();
    QCOMPARE(x->libro().numpaxinas, tovaru::kNumTipos);
    x->bpaxinasClick();
    for (int p = 1; p <= tovaru::kNumTipos; ++p) {
      QCOMPARE(x->libro().paxactual, p);
      QCOMPARE(x->tipaxinas()->seleccionada(), p + 6);
      x->SpeedButton10Click();
    }

    const QString copia = curso + "/copia.qobe";
    x.dialogos->arquivos = {copia};
    x->bgardars();
    QVERIFY(QFile::exists(copia));

    QTemporaryDir destino;
    x->bgardarcomoClick();
    x.control<QLineEdit>("donde")->setText(destino.path());
    x.control<QToolButton>("SpeedButton83")->click();
    QVERIFY(QDir(destino.path()).entryList({"*.html"}, QDir::Files).size() == 1);
  }
};

QTEST_MAIN(NumerosLibroTest)
#include "numeros_libro_test.moc"
