// What the editors tell the teacher about their fields and choices: the
// lines of a fill-in page read as the pupil's sentence under headings in
// the teacher's language, every line of several fields has a heading over
// each, and every choice shows a caption, a picture or its column's
// heading; choices whose words are alike are told apart by a picture and a
// hint; on the book settings and export tabs, a caption, a picture or a
// hint in the teacher's language.
#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>
#include <algorithm>

#include "book/catalogo.h"
#include "editors/descricions.h"
#include "editors/imaxe.h"
#include "editors/lendas_campos.h"
#include "languages/lendas_xanela.h"
#include "languages/mensaxes.h"
#include "languages/taboa_idiomas.h"
#include "languages/textos_idioma.h"
#include "platform/edit_etiquetada.h"
#include "platform/pestanas.h"
#include "xanela_proba.h"

namespace {

using tovaru::Tipo;
using tovaru::editores::Campo;
using tovaru::editores::Clase;
using tovaru::editores::Descricion;

QString q(const std::string& texto) {
  return QString::fromStdString(texto);
}

// Where w lies on the tab.
QRect en(QWidget* pestana, QWidget* w) {
  return QRect(w->mapTo(pestana, QPoint(0, 0)), w->size());
}

// The labels with letters that the teacher sees right above w, over the
// same stretch of the tab.
QStringList cabeceirasDe(QWidget* pestana, QWidget* w) {
  const QRect r = en(pestana, w);
  QStringList cabeceiras;
  for (QLabel* l : pestana->findChildren<QLabel*>()) {
    if (!l->isVisibleTo(pestana) || !tenLetra(l->text())) continue;
    const QRect e = en(pestana, l);
    const int solape = std::min(e.right(), r.right()) - std::max(e.left(), r.left());
    // Over this field rather than over the line.
    if (e.bottom() <= r.top() && e.bottom() >= r.top() - 30 && solape >= r.width() / 3 &&
        solape >= e.width() / 3)
      cabeceiras << l->text().trimmed();
  }
  return cabeceiras;
}

// The edits of the tab's first line of fields, left to right.
QList<QLineEdit*> primeiraLinha(QWidget* pestana) {
  QList<QLineEdit*> edits;
  for (QLineEdit* e : pestana->findChildren<QLineEdit*>())
    if (e->isVisibleTo(pestana) && !e->isReadOnly()) edits << e;
  const int arriba =
      en(pestana, *std::min_element(edits.begin(), edits.end(),
                                    [&](auto* a, auto* b) {
                                      return en(pestana, a).top() < en(pestana, b).top();
                                    }))
          .top();
  edits.erase(std::remove_if(edits.begin(), edits.end(),
                             [&](QLineEdit* e) { return en(pestana, e).top() != arriba; }),
              edits.end());
  std::sort(edits.begin(), edits.end(),
            [&](auto* a, auto* b) { return en(pestana, a).left() < en(pestana, b).left(); });
  return edits;
}

QString caption(int idioma, int n) {
  tovaru::TextosIdioma textos;
  int xogador = 0;
  tovaru::encheridioma(idioma, textos, xogador);
  return q(textos[static_cast<size_t>(n)]).trimmed();
}

QString mensaxeEn(int idioma, tovaru::Mensaxe m) {
  return q(tovaru::mensaxe(idioma, m));
}

// A picture the teacher sees right beside or above b.
bool conMostra(QWidget* pestana, QAbstractButton* b) {
  const QRect r = en(pestana, b).adjusted(-16, -16, 16, 16);
  for (QWidget* w : b->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    auto* imaxe = qobject_cast<Imaxe*>(w);
    auto* rotulo = qobject_cast<QLabel*>(w);
    const bool debuxo =
        (imaxe && !imaxe->picture().isNull()) || (rotulo && !rotulo->pixmap().isNull());
    if (debuxo && w->isVisibleTo(pestana) && r.intersects(en(pestana, w))) return true;
  }
  return false;
}

// The heading the editor's description gives control, as the tab shows it.
QString cabeceiraDescrita(QWidget* pestana, const Descricion& d, const QString& control) {
  for (const Campo& c : d.campos()) {
    if (q(c.control) != control) continue;
    const auto lenda = tovaru::editores::lendacampo(d, c);
    if (!lenda) return {};
    auto* rotulo = pestana->findChild<QLabel*>(q(lenda->control));
    return rotulo && rotulo->isVisibleTo(pestana) ? rotulo->text().trimmed() : QString();
  }
  return {};
}

// A choice whose words alone do not tell it apart: its button, the picture
// beside it, the hint of both and the code the page stores for it.
struct EscollaDebuxada {
  const char* boton;
  const char* mostra;
  tovaru::Mensaxe axuda;
  const char* codigo;
};

// On the editor of type tipo, c's picture is shown beside its button, both
// bear its hint in language idioma, and a click on the picture selects the
// button, which the page stores in columna.
void escollerPolaMostra(XanelaProba& x, int tipo, int columna, const EscollaDebuxada& c,
                        int idioma) {
  QWidget* pestana = x.editor(tipo);
  auto* boton = pestana->findChild<QRadioButton*>(c.boton);
  auto* mostra = pestana->findChild<Imaxe*>(c.mostra);
  QVERIFY2(boton && mostra, c.mostra);
  QVERIFY(!mostra->picture().isNull() && mostra->isVisibleTo(pestana));
  QVERIFY(conMostra(pestana, boton));
  QCOMPARE(boton->toolTip(), mensaxeEn(idioma, c.axuda));
  QCOMPARE(mostra->toolTip(), mensaxeEn(idioma, c.axuda));
  QTest::mouseClick(mostra, Qt::LeftButton);
  QVERIFY(boton->isChecked());
  x->tipaxinas()->seleccionar(2);
  QCOMPARE(q(x->libro().paxinas[1][static_cast<size_t>(columna)]), QString(c.codigo));
  x->tipaxinas()->seleccionar(tipo + 6);
}

}  // namespace

class LendasEditoresTest : public QObject {
  Q_OBJECT

 private slots:
  // "La Tierra gira alrededor del | Sol | una vez al ano." typed from left to
  // right is the text before, the word the pupil supplies and the text
  // after, each under the heading that says so.
  void fillInLinesReadBeforeWordAfterUnderTheirHeadings() {
    XanelaProba x;
    x.novoLibroConPaxina(numero(Tipo::rellena) - 1);
    QWidget* pestana = x.editor(numero(Tipo::rellena));
    const QList<QLineEdit*> linha = primeiraLinha(pestana);
    QCOMPARE(linha.size(), 3);
    const auto cabeceiras = [&](int idioma) {
      return QList<QStringList>{QStringList{mensaxeEn(idioma, tovaru::Mensaxe::textoAntes)},
                                QStringList{caption(idioma, 104)},
                                QStringList{mensaxeEn(idioma, tovaru::Mensaxe::textoDespois)}};
    };
    const auto vistas = [&] {
      QList<QStringList> vistas;
      for (QLineEdit* e : linha) vistas << cabeceirasDe(pestana, e);
      return vistas;
    };
    QCOMPARE(vistas(), cabeceiras(0));
    for (int idioma : {1, 5, 9}) {
      x->gardaridioma(idioma);
      QCOMPARE(vistas(), cabeceiras(idioma));
    }

    // Typed as read: the Tab key goes along the line.
    const char* const partes[] = {"La Tierra gira alrededor del", "Sol", "una vez al ano."};
    QApplication::setActiveWindow(x.xanela.get());
    linha[0]->setFocus();
    for (int i = 0; i < 3; ++i) {
      QCOMPARE(QApplication::focusWidget(), linha[i]);
      QTest::keyClicks(linha[i], QString::fromUtf8(partes[i]));
      QTest::keyClick(linha[i], Qt::Key_Tab);
    }
    x->tipaxinas()->seleccionar(2);
    const auto& fila = x->libro().paxinas[1];
    QCOMPARE(q(fila[7]), QString::fromUtf8(partes[0]));
    QCOMPARE(q(fila[1]), QString::fromUtf8(partes[1]));
    QCOMPARE(q(fila[19]), QString::fromUtf8(partes[2]));

    // A page of the book file shows its columns in the same places.
    x->libro().paxinas[1][1] = "Luna";
    x->libro().paxinas[1][7] = "De noche sale la";
    x->libro().paxinas[1][19] = "llena.";
    x->tipaxinas()->seleccionar(numero(Tipo::rellena) + 6);
    QCOMPARE(linha[0]->text(), QString("De noche sale la"));
    QCOMPARE(linha[1]->text(), QString("Luna"));
    QCOMPARE(linha[2]->text(), QString("llena."));
  }

  void everyChoiceShowsWhatItMeans_data() {
    QTest::addColumn<int>("tipo");
    for (const auto& t : tovaru::catalogo()) QTest::newRow(t.nome.data()) << t.tipo;
  }

  // Each radio button, check box and tool button shows a caption or a
  // picture of its own, a picture beside it, or its column's heading.
  void everyChoiceShowsWhatItMeans() {
    QFETCH(int, tipo);
    XanelaProba x;
    x.novoLibroConPaxina(tipo - 1);
    QWidget* pestana = x.editor(tipo);
    const Descricion* d = tovaru::editores::descricion(tipo);
    QStringList mudos;
    for (QAbstractButton* b : pestana->findChildren<QAbstractButton*>()) {
      const bool escolla = qobject_cast<QRadioButton*>(b) || qobject_cast<QCheckBox*>(b) ||
                           qobject_cast<QToolButton*>(b);
      if (!escolla || b->isHidden()) continue;
      if (!b->text().trimmed().isEmpty() || !b->icon().isNull() || conMostra(pestana, b)) continue;
      if (d && tenLetra(cabeceiraDescrita(pestana, *d, b->objectName()))) continue;
      mudos << b->objectName();
    }
    QVERIFY2(mudos.isEmpty(), qPrintable(mudos.join(", ")));
  }

  // The two kinds of ordering a text: a picture beside each button, which
  // selects it, and a hint on both in the teacher's language.
  void orderingKindsHavePicturesAndHints() {
    XanelaProba x;
    x.novoLibroConPaxina(numero(Tipo::ordea_tx) - 1);
    for (int idioma : {0, 3, 6}) {
      x->gardaridioma(idioma);
      for (const EscollaDebuxada& c :
           {EscollaDebuxada{"chordea1", "Image72", tovaru::Mensaxe::ordenarLetras, "2"},
            EscollaDebuxada{"chordea0", "Image26", tovaru::Mensaxe::ordenarPalabras, "1"}}) {
        escollerPolaMostra(x, numero(Tipo::ordea_tx), 26, c, idioma);
        if (QTest::currentTestFailed()) return;
      }
    }
  }

  // A random operation's two "División" and two "División exacta": a
  // picture beside each button, which selects it, and a hint in the
  // teacher's language; no two pictures or hints alike.
  void randomDivisionsAreToldApartByPicturesAndHints() {
    XanelaProba x;
    x.novoLibroConPaxina(numero(Tipo::opera_alea) - 1);
    QWidget* pestana = x.editor(numero(Tipo::opera_alea));
    const EscollaDebuxada casos[] = {
        {"chalea6", "mostraalea6", tovaru::Mensaxe::divisionLinha, "3"},
        {"chalea9", "mostraalea9", tovaru::Mensaxe::divisionExactaLinha, "7"},
        {"chalea10", "mostraalea10", tovaru::Mensaxe::divisionCaixa, "8"},
        {"chalea11", "mostraalea11", tovaru::Mensaxe::divisionExactaCaixa, "9"}};
    for (int idioma = 0; idioma < tovaru::kNumIdiomas; ++idioma) {
      x->gardaridioma(idioma);
      QList<QImage> debuxos;
      QStringList axudas;
      for (const EscollaDebuxada& c : casos) {
        escollerPolaMostra(x, numero(Tipo::opera_alea), 8, c, idioma);
        if (QTest::currentTestFailed()) return;
        auto* mostra = pestana->findChild<Imaxe*>(c.mostra);
        QVERIFY2(!debuxos.contains(mostra->picture().toImage()), c.mostra);
        QVERIFY2(!axudas.contains(mostra->toolTip()), qPrintable(mostra->toolTip()));
        debuxos << mostra->picture().toImage();
        axudas << mostra->toolTip();
      }
    }
  }

  // The kinds of a random operation read as their words do, with one blank
  // between two words in every language ("Addition with regrouping").
  void randomOperationKindsReadWithOneBlankBetweenWords() {
    XanelaProba x;
    x.novoLibroConPaxina(numero(Tipo::opera_alea) - 1);
    QWidget* pestana = x.editor(numero(Tipo::opera_alea));
    for (int idioma = 0; idioma < tovaru::kNumIdiomas; ++idioma) {
      x->gardaridioma(idioma);
      const QString codigo = q(std::string(tovaru::codigosidioma[idioma]));
      for (const auto& [boton, operacion] : {std::pair{"chalea7", 177}, std::pair{"chalea8", 178}})
        QCOMPARE(codigo + ": " + pestana->findChild<QRadioButton*>(boton)->text().trimmed(),
                 codigo + ": " + caption(idioma, operacion) + " " + caption(idioma, 182));
      auto* tipos = pestana->findChild<QWidget*>("GroupBox98");
      for (QRadioButton* b : tipos->findChildren<QRadioButton*>())
        QVERIFY2(!b->text().trimmed().contains("  "), qPrintable(codigo + ": " + b->text()));
    }
  }

  // The six texts of a pairs page with pictures, each under a heading of its
  // own in the teacher's language, which also names it wherever the
  // editor's description names its fields.
  void pairTextsHaveNumberedHeadings() {
    XanelaProba x;
    x.novoLibroConPaxina(numero(Tipo::parellas2) - 1);
    QWidget* pestana = x.editor(numero(Tipo::parellas2));
    const Descricion* d = tovaru::editores::descricion(numero(Tipo::parellas2));
    for (int idioma = 0; idioma < tovaru::kNumIdiomas; ++idioma) {
      x->gardaridioma(idioma);
      for (int i = 1; i <= 6; ++i) {
        const QString nome = QString("par2tx%1").arg(i);
        const QString cabeceira = caption(idioma, 47) + " " + QString::number(i);
        auto* texto = pestana->findChild<QLineEdit*>(nome);
        QVERIFY2(texto && texto->isVisibleTo(pestana), qPrintable(nome));
        QCOMPARE(cabeceirasDe(pestana, texto), QStringList{cabeceira});
        const auto campo = std::find_if(d->campos().begin(), d->campos().end(),
                                        [&](const Campo& c) { return q(c.control) == nome; });
        QVERIFY2(campo != d->campos().end(), qPrintable(nome));
        const auto lenda = tovaru::editores::lendacampo(*d, *campo);
        QVERIFY2(lenda, qPrintable(nome));
        QCOMPARE(q(tovaru::textolenda(*lenda, idioma)), cabeceira);
      }
    }
  }

  void everyLineOfFieldsHasItsHeadings_data() { unhaFilaPorEditor(); }

  // Where a line holds an edit of each of several numbered families, every
  // edit of the first line has a label of its own or a heading above it.
  void everyLineOfFieldsHasItsHeadings() {
    QFETCH(int, tipo);
    XanelaProba x;
    x.novoLibroConPaxina(tipo - 1);
    QWidget* pestana = x.editor(tipo);
    QList<QLineEdit*> primeiros;
    for (const Campo& c : tovaru::editores::descricion(tipo)->campos()) {
      const auto [familia, numero] = tovaru::editores::familia(c.control);
      if (c.clase != Clase::texto || c.multilina || c.oculto || numero != 1) continue;
      auto* e = pestana->findChild<QLineEdit*>(q(c.control));
      if (e && e->isVisibleTo(pestana) && pestana->findChild<QLineEdit*>(q(familia + "2")))
        primeiros << e;
    }
    QStringList sen;
    for (QLineEdit* e : primeiros) {
      const bool nalinha = std::any_of(primeiros.begin(), primeiros.end(), [&](QLineEdit* o) {
        return o != e && en(pestana, o).top() == en(pestana, e).top();
      });
      if (!nalinha) continue;
      auto* etiquetada = qobject_cast<EditEtiquetada*>(e);
      const bool propia = etiquetada && etiquetada->etiqueta()->isVisibleTo(pestana) &&
                          tenLetra(etiquetada->etiqueta()->text());
      if (!propia && cabeceirasDe(pestana, e).isEmpty()) sen << e->objectName();
    }
    QVERIFY2(sen.isEmpty(), qPrintable(sen.join(", ")));
  }

  void everyChoiceOfTheBookTabsSaysWhatItDoes_data() {
    QTest::addColumn<int>("idioma");
    // The first as the window starts; German and Asturian, whose words are
    // long, after a switch.
    for (int idioma : {0, 9, 8, 5}) QTest::newRow(qPrintable(QString::number(idioma))) << idioma;
  }

  // Each radio button, check box and tool button of the book settings and
  // export tabs shows words (its caption or its hint) or a picture that tell
  // what it does, and the words are those of the teacher's language.
  void everyChoiceOfTheBookTabsSaysWhatItDoes() {
    QFETCH(int, idioma);
    XanelaProba x;
    if (idioma != 0) x->gardaridioma(idioma);
    QStringList mudos;
    for (const char* nome : {"identif", "exporta"}) {
      QWidget* pestana = x->tipaxinas()->paxinaDe(nome);
      QVERIFY2(pestana, nome);
      for (QAbstractButton* b : pestana->findChildren<QAbstractButton*>()) {
        const bool escolla = qobject_cast<QRadioButton*>(b) || qobject_cast<QCheckBox*>(b) ||
                             qobject_cast<QToolButton*>(b);
        if (!escolla || b->isHidden()) continue;
        const std::string control = b->objectName().toStdString();
        const auto enlingua = [&](tovaru::Onde onde, const QString& visto) {
          const auto lenda = tovaru::lendaxanela(nome, control, onde);
          return !lenda || visto.trimmed() == q(tovaru::textolenda(*lenda, idioma));
        };
        const bool di = tenLetra(b->text()) || tenLetra(b->toolTip()) || !b->icon().isNull() ||
                        conMostra(pestana, b);
        if (!di || !enlingua(tovaru::Onde::caption, b->text()) ||
            !enlingua(tovaru::Onde::axuda, b->toolTip()))
          mudos << QString("%1/%2").arg(nome, b->objectName());
      }
    }
    QVERIFY2(mudos.isEmpty(), qPrintable(mudos.join(", ")));
  }
};

QTEST_MAIN(LendasEditoresTest)
#include "lendas_editores_test.moc"
