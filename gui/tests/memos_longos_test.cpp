// Every memo of every page type, through the real window: a text too long
// for a memo to lay out in a moment shows its start, read-only, under a
// notice in the teacher's language, and its page keeps it whole; a text of
// usual length in the same memo, or a text file dropped on it, then edits as
// usual.
#include <QLabel>
#include <QListWidget>
#include <QtTest>
#include <functional>

#include "book/catalogo.h"
#include "editors/descricions.h"
#include "editors/galerias.h"
#include "languages/mensaxes.h"
#include "platform/memo.h"
#include "platform/pestanas.h"
#include "shell/medios.h"
#include "soltar_proba.h"
#include "xanela_proba.h"

namespace {

using tovaru::editores::Campo;

constexpr int kGalego = 1;

std::vector<const Campo*> memos(int tipo) {
  std::vector<const Campo*> r;
  for (const Campo& c : tovaru::editores::descricion(tipo)->campos())
    if (c.clase == tovaru::editores::Clase::texto && c.multilina) r.push_back(&c);
  return r;
}

// The column or page text a memo shows, of the first page.
std::string& valor(XanelaProba& x, const Campo& c) {
  auto& libro = x->libro();
  return c.texto > 0 ? libro.textospax[1][static_cast<size_t>(c.texto)]
                     : libro.paxinas[1][static_cast<size_t>(c.columna)];
}

// One line of 100,000 bytes, its words telling the memo apart.
std::string linaLonga(const Campo& c) {
  std::string texto;
  while (texto.size() < 100000) texto += c.control + " ";
  return texto;
}

}  // namespace

class MemosLongosTest : public QObject {
  Q_OBJECT

 private slots:
  void aTextTooLongToLayOutShowsItsStartAndIsKeptWhole_data() {
    QTest::addColumn<int>("tipo");
    for (const tovaru::editores::Descricion* d : tovaru::editores::descricions())
      if (!memos(numero(d->tipo())).empty())
        QTest::newRow(tovaru::tipopaxina(numero(d->tipo()))->nome.data()) << numero(d->tipo());
  }

  void aTextTooLongToLayOutShowsItsStartAndIsKeptWhole() {
    QFETCH(int, tipo);
    XanelaProba x("GAL");
    x.novoLibroConPaxina(tipo - 1);
    const int pestana = tovaru::tipopaxina(tipo)->tab;
    auto memo = [&](const Campo* c) {
      auto* m =
          x->tipaxinas()->widget(pestana)->findChild<Memo*>(QString::fromStdString(c->control));
      if (!m) qFatal("no memo %s", c->control.c_str());
      return m;
    };
    // Leaves the page, which stores it, puts the texts that poner gives into
    // its memos' fields when there is one, and comes back.
    using Poner = std::function<std::string(const Campo&)>;
    auto volver = [&](const Poner& poner) {
      x->tipaxinas()->seleccionar(2);
      if (poner)
        for (const Campo* c : memos(tipo)) valor(x, *c) = poner(*c);
      x->tipaxinas()->seleccionar(pestana);
    };

    volver(linaLonga);
    for (const Campo* c : memos(tipo)) {
      Memo* m = memo(c);
      const QString nome = QString::fromStdString(c->control);
      QVERIFY2(m->isReadOnly(), qPrintable(nome));
      auto* aviso = m->findChild<QLabel*>("avisoMemo");
      QVERIFY2(aviso && !aviso->isHidden(), qPrintable(nome));
      QCOMPARE(aviso->text(),
               QString::fromStdString(tovaru::mensaxe(kGalego, tovaru::Mensaxe::textoLongoMemo)));
      QVERIFY2(m->toPlainText().startsWith(nome + " " + nome + " "), qPrintable(nome));
      QVERIFY2(m->toPlainText().endsWith(QString::fromUtf8(" […]")), qPrintable(nome));
      QTest::keyClicks(m, "XYZ");
    }
    volver({});
    volver({});
    for (const Campo* c : memos(tipo)) QVERIFY2(valor(x, *c) == linaLonga(*c), c->control.c_str());

    // The same memos on a text of usual length: editable, no notice.
    volver([](const Campo&) { return std::string("curto"); });
    for (const Campo* c : memos(tipo)) {
      Memo* m = memo(c);
      QVERIFY2(!m->isReadOnly(), c->control.c_str());
      QVERIFY2(m->findChild<QLabel*>("avisoMemo")->isHidden(), c->control.c_str());
      m->moveCursor(QTextCursor::End);
      QTest::keyClicks(m, "XYZ");
    }
    x->tipaxinas()->seleccionar(2);
    for (const Campo* c : memos(tipo)) QCOMPARE(valor(x, *c), std::string("curtoXYZ"));
  }

  // The teacher can still replace such a text by dropping a text file on it,
  // and edit what the file gave.
  void aTextFileDroppedOnALongTextReplacesItForEditing() {
    XanelaProba x;
    const int tipo = numero(tovaru::Tipo::tabdictado);
    x.novoLibroConPaxina(tipo - 1);
    x->tipaxinas()->seleccionar(2);
    x->libro().textospax[1][1] = std::string(200000, 'x');
    x->tipaxinas()->seleccionar(tovaru::tipopaxina(tipo)->tab);
    auto* m = x.control<Memo>("texto_dictado");
    QVERIFY(m->isReadOnly());

    QTemporaryDir rec;
    escribir(rec.filePath("ditado.txt"), "Unha\r\ndúas");
    x->libro().config.txtdirrec = rec.path().toStdString();
    x->medios().galerias().ponrecursos();
    x->medios().galerias().ALIMAXESClick(4);
    x.control<QListWidget>("fltextos")->setCurrentRow(0);
    QVERIFY(soltarEn(m->viewport()));
    QVERIFY(!m->isReadOnly());
    QVERIFY(m->findChild<QLabel*>("avisoMemo")->isHidden());
    m->moveCursor(QTextCursor::End);
    QTest::keyClicks(m, "!");
    x->tipaxinas()->seleccionar(2);
    QCOMPARE(x->libro().textospax[1][1], std::string("Unha\r\ndúas!"));
  }
};

QTEST_MAIN(MemosLongosTest)
#include "memos_longos_test.moc"
