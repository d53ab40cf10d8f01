#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QtTest>
#include <functional>

#include "identif_proba.h"
#include "platform/pestanas.h"
#include "soltar_proba.h"

namespace {

using Accion = std::function<void(IdentifProba&)>;

// What a control of the settings tab shows: an edit its text, a check box
// whether it is ticked, a colour swatch its colour.
QString amosa(QWidget* control) {
  if (auto* edit = qobject_cast<QLineEdit*>(control)) return edit->text();
  if (auto* marca = qobject_cast<QCheckBox*>(control))
    return marca->isChecked() ? "marcada" : "sen marcar";
  return QRegularExpression("#[0-9a-f]{6}").match(control->styleSheet()).captured();
}

// The teacher's ways of setting a value on the tab.
Accion teclear(const char* onde, const QString& texto) {
  return [=](IdentifProba& f) {
    auto* edit = f.x.control<QLineEdit>(onde);
    edit->setFocus();
    edit->selectAll();
    for (const QChar letra : texto)
      QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, letra, Qt::NoModifier);
  };
}

Accion marcar(const char* onde) {
  return [=](IdentifProba& f) { f.x.control<QCheckBox>(onde)->click(); };
}

Accion soltar(int tipo, const char* arquivo, const char* onde) {
  return [=](IdentifProba& f) {
    f.elixir(tipo, arquivo);
    QVERIFY2(soltarEn(f.x.control(onde)), onde);
  };
}

Accion cor(const char* onde, QColor escollida) {
  return [=](IdentifProba& f) {
    f.x.dialogos->cores = {escollida};
    f.x.control<QPushButton>(onde)->click();
  };
}

Accion unhaTrasOutra(std::initializer_list<Accion> accions) {
  return [todas = std::vector<Accion>(accions)](IdentifProba& f) {
    for (const Accion& a : todas) a(f);
  };
}

// The background dropped on the page preview and dragged 40 pixels right
// and 10 up: the book keeps the place at full size.
const Accion kFondo = soltar(1, "fondo.png", "Panel19");
const Accion kFondoMovido = unhaTrasOutra(
    {kFondo, [](IdentifProba& f) { f.arrastrarFondo(QPoint(1, 1), QPoint(41, -9)); }});
const Accion kSon = soltar(2, "son.mp3", "soncontinuo");

struct Caso {
  QByteArray control;  // the control that shows the value
  Accion poner;        // as the teacher sets it
  QString amosado;     // what the control shows once the book is opened again
  QString publicado;   // what the published page's settings hold of it, if the book publishes it
};

std::vector<Caso> casos() {
  std::vector<Caso> c = {
      {"txttitulo", teclear("txttitulo", "Mates"), "Mates", R"("titulo":"Mates")"},
      {"txtsub", teclear("txtsub", "Sumas"), "Sumas", R"("subtitulo":"Sumas")"},
      {"txtautor", teclear("txtautor", "Ana"), "Ana", R"("autor":"Ana")"},
      {"txtiden", teclear("txtiden", "mt-4"), "mt-4", R"("iden":"mt-4")"},
      {"txtag", teclear("txtag", "mates"), "mates", R"("tag":"mates")"},
      {"txcaracter", teclear("txcaracter", "áñ"), "áñ", R"("caracteres":"áñ")"},
      {"tipolibro", teclear("tipolibro", "1"), "1", R"("modo":"1")"},
      {"txtenlacefinal", teclear("txtenlacefinal", "https://fin.example"), "https://fin.example",
       R"("final":"https://fin.example")"},
      {"txtdirrec",
       [](IdentifProba& f) {
         f.x.dialogos->cartafoles = {f.libro.filePath("recursos")};
         f.x.control<QToolButton>("SpeedButton19")->click();
       },
       "{recursos}/", ""},
      {"txtlogo", soltar(1, "estreita.png", "logo"), "estreita.png", R"("logo":"estreita.png")"},
      {"saltologo",
       unhaTrasOutra(
           {soltar(1, "estreita.png", "logo"), teclear("saltologo", "https://escola.example")}),
       "https://escola.example", R"("lnklogo":"https://escola.example")"},
      {"txtimaxe", kFondo, "fondo.png", R"("nome":"fondo.png")"},
      {"fondox", kFondoMovido, "80", R"("posx":"80")"},
      {"fondoy", kFondoMovido, "-20", R"("posy":"-20")"},
      {"trpf", unhaTrasOutra({kFondo, teclear("trpf", "40")}), "40", R"("trans":"40")"},
      {"nomimbarra", soltar(1, "barra.png", "nomimbarra"), "barra.png", R"("imbarra":"barra.png")"},
      {"skin1", soltar(1, "estreita.png", "skin1"), "estreita.png",
       R"("aspectosup":"estreita.png")"},
      {"skin2", soltar(1, "estreita.png", "skin2"), "estreita.png",
       R"("aspectoinf":"estreita.png")"},
      {"chskin1", marcar("chskin1"), "marcada", ""},
      {"chskin2", marcar("chskin2"), "marcada", ""},
      {"axuda", soltar(4, "axuda.htm", "axuda"), "axuda.htm", R"("axuda":"axuda.htm")"},
      {"axuda", teclear("axuda", "https://axuda.example/mates"), "https://axuda.example/mates",
       R"("axuda":"https://axuda.example/mates")"},
      {"soncontinuo", kSon, "son.mp3", R"("sonido":"son.mp3||100")"},
      {"sonvol", unhaTrasOutra({kSon, teclear("sonvol", "80")}), "80", R"("sonido":"son.mp3||80")"},
      {"chkrepiteson", unhaTrasOutra({kSon, marcar("chkrepiteson")}), "marcada",
       R"("sonido":"son.mp3||100||1")"},
      {"txtben", teclear("txtben", "Moi ben"), "Moi ben", R"("ben":"Moi ben")"},
      {"chkben", marcar("chkben"), "sen marcar", ""},
      {"benson", soltar(2, "son.mp3", "benson"), "son.mp3", R"("sonben":"son.mp3")"},
      {"txtmal", teclear("txtmal", "Outra vez"), "Outra vez", R"("mal":"Outra vez")"},
      {"chkmal", marcar("chkmal"), "sen marcar", ""},
      {"malson", soltar(2, "son.mp3", "malson"), "son.mp3", R"("sonmal":"son.mp3")"},
      {"desordenpax", marcar("desordenpax"), "marcada", R"("desordenar":"1")"},
      {"bmaxi", marcar("bmaxi"), "marcada", ""},
      {"bson", marcar("bson"), "marcada", ""},
      {"binfor", marcar("binfor"), "marcada", ""},
      {"pel", marcar("pel"), "marcada", ""},
      {"chhorizontal", marcar("chhorizontal"), "marcada", R"("modomenu":"1")"},
      {"chdereita", marcar("chdereita"), "marcada", R"("modomenu":"2")"},
      {"bcorfondo", cor("bcorfondo", QColor(0x84, 0xe1, 0xfd)), "#84e1fd",
       R"("corfondo":"84E1FD")"},
      {"bcortexto", cor("bcortexto", QColor(0x10, 0x20, 0x30)), "#102030",
       R"("cortexto":"102030")"},
      {"bcorbanda", cor("bcorbanda", QColor(0xaa, 0, 0)), "#aa0000", R"("corbanda":"AA0000")"},
      {"chbanda", marcar("chbanda"), "marcada", R"("corbanda":"ffffff")"},
      {"bcornave", cor("bcornave", QColor(0, 0xbb, 0)), "#00bb00", R"("cornavega":"00BB00")"},
      {"chbarra", marcar("chbarra"), "marcada", R"("cornavega":"ffffff")"},
      {"bcormensa", cor("bcormensa", QColor(0, 0, 0xcc)), "#0000cc", R"("cormensaxes":"0000CC")"},
  };
  // The menu links, filled from the top as the panel lists them.
  for (int k = 0; k < tovaru::kLigasMenu; ++k) {
    const Accion encher = [k](IdentifProba& f) {
      f.x.control<QToolButton>("btmenu")->click();
      for (int j = 0; j <= k; ++j) {
        teclear(qPrintable(QString("txmenu%1").arg(j)), QString("Tema %1").arg(j))(f);
        teclear(qPrintable(QString("txliga%1").arg(j)), QString::number(j + 1))(f);
      }
    };
    const QString publicado = QString(R"("Tema %1||%2")").arg(k).arg(k + 1);
    c.push_back({"txmenu" + QByteArray::number(k), encher, QString("Tema %1").arg(k), publicado});
    c.push_back({"txliga" + QByteArray::number(k), encher, QString::number(k + 1), publicado});
  }
  // A link typed in a later row, the rows above it empty, is the menu's
  // first; a target typed with no caption is no link.
  auto abrirMenu = [](IdentifProba& f) { f.x.control<QToolButton>("btmenu")->click(); };
  const Accion salteada =
      unhaTrasOutra({abrirMenu, teclear("txmenu5", "Tema"), teclear("txliga5", "6")});
  const QString menu = R"("menu":["Tema||6"])";
  for (const auto& [control, amosado] :
       {std::pair{"txmenu0", "Tema"}, {"txliga0", "6"}, {"txmenu5", ""}, {"txliga5", ""}})
    c.push_back({control, salteada, amosado, menu});
  c.push_back({"txliga0", unhaTrasOutra({abrirMenu, teclear("txliga0", "3")}), "", ""});
  // Each pair of boxes is one choice: of the two ticked in turn, the later
  // one holds.
  const struct {
    const char* primeira;
    const char* despois;
    const char* publicado;
  } escollas[] = {
      {"chhorizontal", "chdereita", R"("modomenu":"2")"},
      {"chdereita", "chhorizontal", R"("modomenu":"1")"},
      {"chskin1", "chskin2", ""},
      {"chskin2", "chskin1", ""},
  };
  for (const auto& e : escollas) {
    const Accion ambas = unhaTrasOutra({marcar(e.primeira), marcar(e.despois)});
    c.push_back({e.despois, ambas, "marcada", e.publicado});
    c.push_back({e.primeira, ambas, "sen marcar", e.publicado});
  }
  return c;
}

}  // namespace

class IdentifGardarTest : public QObject {
  Q_OBJECT

 private slots:
  // Every control of the settings tab: what the teacher sets in it is saved,
  // shows in it again when the book is opened, as it showed in the window
  // that saved it, and reaches the published page where the book publishes
  // it.
  void whatTheTeacherSetsIsSavedOpenedAgainAndPublished() {
    QSet<QString> probados;
    QStringList fallos;
    for (const Caso& caso : casos()) {
      const QString nome = QString::fromLatin1(caso.control);
      probados << nome;
      const GardaCartafolActual actual;
      IdentifProba f;
      f.x->tipaxinas()->seleccionar(XanelaPrincipal::kIdentif);
      f.x.control<QLineEdit>("txtlibro")->setText("Mates");
      caso.poner(f);
      f.x->SpeedButton11Click();  // a book publishes once it has a page
      f.x->iniciatipo(1);
      const QString arquivo = f.libro.filePath("mates.qobe");
      f.x.dialogos->arquivos = {arquivo};
      f.x->bgardars();

      QTemporaryDir destino;
      f.x->bgardarcomoClick();
      f.x.control<QLineEdit>("donde")->setText(destino.path());
      f.x.control<QToolButton>("SpeedButton83")->click();
      if (!ler(destino.filePath("mates.html")).contains(caso.publicado.toUtf8()))
        fallos << nome + " publishes no " + caso.publicado;

      XanelaProba aberta;
      aberta.dialogos->arquivos = {arquivo};
      aberta.control<QToolButton>("SpeedButton137")->click();
      const QString esperado =
          QString(caso.amosado).replace("{recursos}", f.libro.filePath("recursos"));
      const QString visto = amosa(aberta.control(caso.control.constData()));
      if (visto != esperado)
        fallos
            << QString("%1 shows \"%2\" once opened again, not \"%3\"").arg(nome, visto, esperado);
      const QString antes = amosa(f.x.control(caso.control.constData()));
      if (antes != esperado)
        fallos << QString("%1 shows \"%2\" in the window that saved it, not \"%3\"")
                      .arg(nome, antes, esperado);
    }
    QVERIFY2(fallos.isEmpty(), qPrintable("\n" + fallos.join("\n")));

    // No control that holds a setting is left out. The book's name is not
    // among them: it is the name of the book's file.
    IdentifProba f;
    QWidget* paxina = f.x->tipaxinas()->paxinaDe("identif");
    QStringList senCaso;
    for (QWidget* control : paxina->findChildren<QWidget*>()) {
      const bool garda = qobject_cast<QLineEdit*>(control) || qobject_cast<QCheckBox*>(control) ||
                         control->objectName().startsWith("bcor");
      if (garda && !probados.contains(control->objectName()) && control->objectName() != "txtlibro")
        senCaso << control->objectName();
    }
    QVERIFY2(senCaso.isEmpty(), qPrintable(senCaso.join(", ")));
  }
};

QTEST_MAIN(IdentifGardarTest)
#include "identif_gardar_test.moc"
