// One-line fields far longer than an edit holds by default, through the
// window: a book whose titles, headers and answers run to 100,000
// characters is opened, some of its pages and the book settings are
// visited, others not, and it is saved; every such field reads the same
// from the saved book.
#include <QtTest>
#include <sstream>

#include "bookfile/abrir_libro.h"
#include "bookfile/gardar.h"
#include "bookfile/volcado.h"
#include "xanela_proba.h"

namespace {

// A different long text for every field, so that none is taken for another.
std::string longo(int n) {
  std::string texto;
  while (texto.size() < 100000) texto += "Campo " + std::to_string(n) + " ";
  return texto;
}

// The fields of the book, "key=value" as the dump writes them, each long.
std::vector<std::string> camposLongos() {
  std::vector<std::string> campos;
  int n = 0;
  for (const char* clave : {"txttitulo", "txtsub", "txtautor", "txtben", "txtmal"})
    campos.push_back(std::string(clave) + "=" + longo(++n));
  // Page: its type, then the columns of its one-line edits: the header,
  // footer, "more" link and messages of every page, and the page's answers.
  const std::vector<std::pair<int, std::vector<int>>> paxinas = {
      {1, {2, 3, 6}},    // multiple: options and their answers
      {10, {1, 5}},      // pregunta: question and answer
      {18, {1, 7, 19}},  // rellena: the text to fill in
      {2, {33}},         // imaxetext: the picture's alternative text
      {28, {20, 3}},     // ligas2: a link's caption and target
      {15, {7}},         // menu: an entry's caption
  };
  for (size_t p = 0; p < paxinas.size(); ++p) {
    const std::string pax = "page " + std::to_string(p + 1) + " col ";
    campos.push_back(pax + "0=" + std::to_string(paxinas[p].first));
    std::vector<int> columnas = paxinas[p].second;
    columnas.insert(columnas.end(), {34, 35, 38, 39, 40, 41});
    for (int c : columnas) campos.push_back(pax + std::to_string(c) + "=" + longo(++n));
  }
  return campos;
}

// The dump of the book in the file.
std::string ler(const std::string& arquivo) {
  tovaru::Libro libro;
  tovaru::Cartafoles cartafoles;
  if (!tovaru::cargar(libro, cartafoles, arquivo)) return {};
  return tovaru::volcado(libro);
}

// The dump's lines whose value is long.
std::vector<std::string> linasLongas(const std::string& volcado) {
  std::vector<std::string> linas;
  std::istringstream entrada(volcado);
  for (std::string linea; std::getline(entrada, linea);)
    if (linea.size() > 50000) linas.push_back(linea);
  return linas;
}

}  // namespace

class CamposLongosTest : public QObject {
  Q_OBJECT

 private slots:
  void longFieldsSurviveOpeningVisitingAndSaving() {
    XanelaProba x;
    std::string volcado = "numpaxinas=6\n";
    for (const std::string& campo : camposLongos()) volcado += campo + "\n";
    tovaru::Libro orixe;
    tovaru::cargarvolcado(volcado, orixe);
    const QString arquivo = x.cartafol.filePath("longo.qobe");
    QVERIFY(tovaru::gardalocal(orixe, arquivo.toStdString()));
    // What the book file holds of them, as the core reads it.
    const std::vector<std::string> antes = linasLongas(ler(arquivo.toStdString()));
    QVERIFY(antes.size() > 40);

    QVERIFY(x->cargar(arquivo));
    // The first three pages and the book settings are shown, the rest not.
    x->saltaapaxina(2);
    x->saltaapaxina(3);
    x->bconfClick();
    x->saltaapaxina(1);
    x.dialogos->arquivos = {arquivo};
    x->bgardars();

    const std::string despois = ler(arquivo.toStdString());
    QStringList cambiados;
    for (const std::string& linea : antes)
      if (despois.find(linea + "\n") == std::string::npos)
        cambiados << QString::fromStdString(linea.substr(0, linea.find('=')));
    QVERIFY2(cambiados.isEmpty(), qPrintable("changed: " + cambiados.join(", ")));
  }
};

QTEST_MAIN(CamposLongosTest)
#include "campos_longos_test.moc"
