#include <QCheckBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>
#include <functional>

#include "editors/soltar.h"
#include "identif_proba.h"
#include "platform/edit_etiquetada.h"
#include "platform/pestanas.h"
#include "soltar_proba.h"

class IdentifTest : public QObject {
  Q_OBJECT

  using Fixture = IdentifProba;

 private slots:
  void editsAndBoxesWriteTheSettings() {
    Fixture f;
    QTest::keyClicks(f.x.control<QLineEdit>("txttitulo"), "Mates");
    f.x.control<QCheckBox>("desordenpax")->click();
    f.x.control<QLineEdit>("txmenu3")->setText("Inicio");
    QCOMPARE(f.config.txttitulo, std::string("Mates"));
    QVERIFY(f.config.desordenpax);
    QCOMPARE(f.config.txmenu[3], std::string("Inicio"));

    f.config.txtautor = "Ana";
    f.config.chkben = false;
    f.i->mostrar();
    QCOMPARE(f.x.control<QLineEdit>("txtautor")->text(), QString("Ana"));
    QVERIFY(!f.x.control<QCheckBox>("chkben")->isChecked());
  }

  void theBookNameGoesIntoTheWindowCaption() {
    Fixture f;
    f.x.control<QLineEdit>("txtlibro")->setText("Mates");
    QCOMPARE(f.x->windowTitle(), QString("Tovaru  v5.6.2      [ Mates ]"));
    QCOMPARE(f.x->libro().txtlibro, std::string("Mates"));
    f.x.control<QLineEdit>("txtlibro")->clear();
    QCOMPARE(f.x->windowTitle(), QString("Tovaru  v5.6.2      [  ]"));
  }

  void coloursAreStoredInUpperCase() {
    Fixture f;
    f.x.dialogos->cores = {QColor(0x84, 0xe1, 0xfd), QColor(0x0a, 0x0b, 0x0c)};
    f.x.control<QPushButton>("bcorfondo")->click();
    QCOMPARE(f.config.corfondo, std::string("84E1FD"));
    QCOMPARE(f.x.control("txtcabe")->palette().color(QPalette::Base), QColor(0x84, 0xe1, 0xfd));
    QCOMPARE(f.x.control("Panel19")->palette().color(QPalette::Window), QColor(0x84, 0xe1, 0xfd));

    // Choosing a band colour ticks the band, so the band is written.
    QVERIFY(!f.config.chbanda);
    f.x.control<QPushButton>("bcorbanda")->click();
    QCOMPARE(f.config.corbanda, std::string("0A0B0C"));
    QVERIFY(f.config.chbanda);
    // The dialog starts from the last colour chosen in it.
    QCOMPARE(f.x.dialogos->coresiniciais.value(1), QColor(0x84, 0xe1, 0xfd));

    // Cancelling changes nothing.
    f.x.control<QPushButton>("bcortexto")->click();
    QCOMPARE(f.config.cortexto, std::string("000000"));
  }

  void theBackgroundPreviewIsHalfSize() {
    Fixture f;
    const struct {
      const char* nome;
      QSize tamano;
    } casos[] = {{"fondo.png", {50, 30}}, {"estreita.png", {5, 100}}};
    for (const auto& caso : casos) {
      f.elixir(1, caso.nome);
      QVERIFY(soltarEn(f.i->imaxe));
      QCOMPARE(f.i->bimaxe->size(), caso.tamano);
      QCOMPARE(f.config.imaxefondo, f.camino(caso.nome));
    }

    // Dragging the preview stores the full-size position, negative too.
    f.i->bimaxe->move(0, 0);
    f.arrastrarFondo(QPoint(1, 1), QPoint(41, -9));
    QCOMPARE(f.i->bimaxe->pos(), QPoint(40, -10));
    QCOMPARE(f.config.fondox, std::string("80"));
    QCOMPARE(f.config.fondoy, std::string("-20"));

    f.x.control<QToolButton>("SpeedButton6")->click();
    QCOMPARE(f.config.fondox, std::string("0"));
    QCOMPARE(f.config.fondoy, std::string("0"));
    QCOMPARE(f.i->bimaxe->geometry(), QRect(0, 0, 0, 0));
    QVERIFY(f.config.imaxefondo.empty());
  }

  // Pictures are decoded no larger than they are shown: the logo fitted into
  // its box, the background at half its size, the bar at its control's size.
  void settingsPicturesAreDecodedAtTheSizeShown() {
    Fixture f;
    QImage grande(1000, 600, QImage::Format_RGB32);
    grande.fill(Qt::red);
    QVERIFY(grande.save(f.recurso("grande.jpg")));
    f.config.logo = f.camino("grande.jpg");
    f.config.imaxefondo = f.camino("grande.jpg");
    f.config.imbarra = f.camino("barra.png");
    f.i->mostrar();
    const QSize logo = f.i->logo->picture().size();
    QVERIFY(logo.width() <= 98 && logo.height() == 58 && logo.width() >= 96);
    QCOMPARE(f.i->imaxe->picture().size(), QSize(500, 300));
    QCOMPARE(f.i->bimaxe->size(), QSize(500, 300));
    QCOMPARE(f.i->Image53->size(), QSize(30, 100));
    QCOMPARE(f.i->Image53->picture().size(), QSize(30, 100));
    QCOMPARE(f.x.control<QLineEdit>("txtimaxe")->text(), QString("grande.jpg"));
  }

  void theLogoTakesPicturesOnly() {
    Fixture f;
    f.elixir(3, "anim.swf");
    QVERIFY(soltarEn(f.i->logo));  // the drag-over test lets animations through
    QVERIFY(f.config.logo.empty());
    f.elixir(1, "fondo.png");
    soltarEn(f.i->logo);
    QCOMPARE(f.config.logo, f.camino("fondo.png"));
    QCOMPARE(f.x.control<QLineEdit>("txtlogo")->text(), QString("fondo.png"));
    f.x.control<QToolButton>("SpeedButton5")->click();
    QVERIFY(f.config.logo.empty());
    QVERIFY(f.i->logo->picture().isNull());
  }

  // A picture cut short is one that cannot be read: the logo, the
  // background and the bar leave it out, as they leave out any such.
  void aPictureCutShortIsLeftOutAsOneThatCannotBeRead() {
    Fixture f;
    QVERIFY(degradado(120, 90).save(f.recurso("foto.jpg")));
    escribirMetade(f.recurso("foto.jpg"), f.recurso("cortada.jpg"));
    f.g->refresca();
    f.elixir(1, "cortada.jpg");
    for (QWidget* onde : {static_cast<QWidget*>(f.i->logo), static_cast<QWidget*>(f.i->imaxe),
                          static_cast<QWidget*>(f.i->nomimbarra)})
      soltarEn(onde);
    QVERIFY(f.config.logo.empty());
    QVERIFY(f.config.imaxefondo.empty());
    QVERIFY(f.config.imbarra.empty());
    for (Imaxe* imaxe : {f.i->logo, f.i->imaxe, f.i->Image53}) QVERIFY(imaxe->picture().isNull());
    f.elixir(1, "foto.jpg");
    soltarEn(f.i->logo);
    QCOMPARE(f.config.logo, f.camino("foto.jpg"));
  }

  void theBarImageIsKeptSmall() {
    Fixture f;
    f.elixir(1, "barra.png");
    soltarEn(f.i->nomimbarra);
    QCOMPARE(f.config.imbarra, f.camino("barra.png"));
    QCOMPARE(f.i->Image53->size(), QSize(30, 100));
  }

  void aTypedHelpTextReplacesTheDroppedFile() {
    Fixture f;
    f.elixir(4, "axuda.htm");
    soltarEn(f.i->axuda);
    QCOMPARE(f.config.axuda, f.camino("axuda.htm"));
    QTest::keyClicks(f.i->axuda, "x");
    QCOMPARE(f.config.axuda, std::string("axuda.htmx"));
  }

  // A new book keeps no help file, and the tab shows none.
  void aNewBookShowsNoHelpFile() {
    Fixture f;
    f.x->tipaxinas()->seleccionar(XanelaPrincipal::kIdentif);
    f.elixir(4, "axuda.htm");
    soltarEn(f.i->axuda);
    f.x->SpeedButton135Click();
    f.x->tipaxinas()->seleccionar(XanelaPrincipal::kPasar);
    f.x->tipaxinas()->seleccionar(XanelaPrincipal::kIdentif);
    QCOMPARE(f.i->axuda->text(), QString());
    QVERIFY(f.config.txtaxuda.empty());
  }

  // Closing the menu panel closes up its rows: the links with a caption
  // move up in order, each with its target, as the book keeps them; a
  // target with no caption is no link and goes.
  void closingTheMenuPanelClosesUpItsRows() {
    Fixture f;
    f.x->tipaxinas()->seleccionar(XanelaPrincipal::kIdentif);
    auto* btmenu = f.x.control<QToolButton>("btmenu");
    btmenu->click();
    const struct {
      size_t fila;
      const char* texto;
      const char* destino;
    } tecleadas[] = {{1, "", "9"}, {3, "Inicio", "1"}, {6, "Sumas", ""}, {8, "Restas", "3"}};
    for (const auto& t : tecleadas) {
      QTest::keyClicks(f.i->txmenu[t.fila], t.texto);
      QTest::keyClicks(f.i->txliga[t.fila], t.destino);
    }
    btmenu->click();

    const std::pair<const char*, const char*> filas[] = {
        {"Inicio", "1"}, {"Sumas", ""}, {"Restas", "3"}};
    for (size_t n = 0; n < tovaru::kLigasMenu; ++n) {
      const auto [texto, destino] = n < std::size(filas) ? filas[n] : std::pair{"", ""};
      QCOMPARE(f.i->txmenu[n]->text(), QString(texto));
      QCOMPARE(f.i->txliga[n]->text(), QString(destino));
      QCOMPARE(f.config.txmenu[n], std::string(texto));
      QCOMPARE(f.config.txliga[n], std::string(destino));
    }
  }

  // Leaving the tab to show another book there closes up the rows of that
  // book, not those the previous one left on show.
  void anotherBookKeepsItsOwnMenu() {
    const GardaCartafolActual actual;
    Fixture f;
    const QString arquivo = f.libro.filePath("menu.qobe");
    escribir(arquivo,
             "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<qob version=\"5.6\"><config>"
             "<liga ir=\"2\">Novo</liga></config><libro></libro></qob>");
    const struct {
      const char* como;
      std::function<void()> mostrar;
      const char* texto;
      const char* destino;
    } casos[] = {
        {"opened", [&] { QVERIFY(f.x->cargar(arquivo)); }, "Novo", "2"},
        {"new", [&] { f.x->SpeedButton135Click(); }, "", ""},
    };
    for (const auto& caso : casos) {
      f.x->tipaxinas()->seleccionar(XanelaPrincipal::kIdentif);
      f.x.control<QToolButton>("btmenu")->click();
      QTest::keyClicks(f.x.control<QLineEdit>("txmenu3"), "Vello");
      caso.mostrar();
      const std::pair<const char*, const char*> vistos[] = {
          {"txmenu0", caso.texto}, {"txliga0", caso.destino}, {"txmenu3", ""}};
      for (const auto& [control, esperado] : vistos)
        QVERIFY2(f.x.control<QLineEdit>(control)->text() == esperado, caso.como);
      QVERIFY2(f.config.txmenu[0] == caso.texto && f.config.txliga[0] == caso.destino, caso.como);
      QVERIFY2(f.config.txmenu[3].empty(), caso.como);
    }
  }

  // A book file may tick both boxes of a pair that holds one choice (two
  // modomenu elements; the lower skin built in, the upper not named): the
  // tab shows the one the book keeps when saved, whatever it showed before.
  void aBookThatTicksBothBoxesOfAChoiceShowsTheOneItKeeps() {
    const GardaCartafolActual actual;
    Fixture f;
    f.x.control<QCheckBox>("chhorizontal")->click();
    f.x.control<QCheckBox>("chskin1")->click();
    const QString arquivo = f.libro.filePath("ambas.qobe");
    escribir(arquivo,
             "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<qob version=\"5.6\"><config>"
             "<aspectoinf >2</aspectoinf><modomenu>1</modomenu><modomenu>2</modomenu>"
             "</config><libro></libro></qob>");
    QVERIFY(f.x->cargar(arquivo));
    for (const auto& [nome, marcada] : {std::pair{"chhorizontal", true},
                                        {"chdereita", false},
                                        {"chskin1", true},
                                        {"chskin2", false}})
      QVERIFY2(f.x.control<QCheckBox>(nome)->isChecked() == marcada, nome);
    QVERIFY(f.config.chhorizontal && !f.config.chdereita);
    QVERIFY(f.config.chskin1 && !f.config.chskin2);
  }

  void bookSounds() {
    Fixture f;
    f.elixir(1, "fondo.png");
    QVERIFY(!soltarEn(f.i->soncontinuo));
    f.elixir(2, "son.mp3");
    QVERIFY(soltarEn(f.i->benson));
    QCOMPARE(f.config.sonben, f.camino("son.mp3"));
    QVERIFY(f.i->bnson->isEnabled());
    f.x.control<QToolButton>("SpeedButton165")->click();
    QVERIFY(f.config.sonben.empty());
    QVERIFY(!f.i->bnson->isEnabled());
  }
};

QTEST_MAIN(IdentifTest)
#include "identif_test.moc"
