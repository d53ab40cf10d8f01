// Starts the main window in each of the twelve interface languages and checks
// that the window, the start page and the palette speak that language.
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include "book/catalogo.h"
#include "languages/idiomas.h"
#include "languages/taboa_idiomas.h"
#include "languages/textos_idioma.h"
#include "platform/edit_etiquetada.h"
#include "platform/panel_boton.h"
#include "platform/pestanas.h"
#include "shell/paleta.h"
#include "xanela_proba.h"

namespace {

QString q(const std::string& texto) {
  return QString::fromStdString(texto);
}
QString q(std::string_view texto) {
  return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
}

tovaru::TextosIdioma textosde(int indice) {
  tovaru::TextosIdioma textos;
  int idioma = 0;
  tovaru::encheridioma(indice, textos, idioma);
  return textos;
}

QStringList paleta(XanelaProba& x) {
  QStringList captions;
  for (PanelBoton* b : x->paleta().botonestipo()) captions << b->text();
  return captions;
}

// The captions of the main tool bar.
QStringList barra(XanelaProba& x) {
  QStringList captions;
  for (const char* nome :
       {"SpeedButton137", "SpeedButton135", "bgardar", "bgardarcomo", "bconf", "bpaxinas"}) {
    captions << x.control<QToolButton>(nome)->text();
  }
  return captions;
}

}  // namespace

class IdiomasXanelaTest : public QObject {
  Q_OBJECT
 private slots:
  void startsInEveryLanguage_data() {
    QTest::addColumn<int>("indice");
    for (int i = 0; i < tovaru::kNumIdiomas; ++i) {
      QTest::newRow(tovaru::codigosidioma[i].data()) << i;
    }
  }

  void startsInEveryLanguage() {
    QFETCH(int, indice);
    const tovaru::TextosIdioma t = textosde(indice);
    XanelaProba x(QByteArray(tovaru::codigosidioma[indice].data()));

    QCOMPARE(x.control<QComboBox>("comboidiomas")->currentText(), q(tovaru::nomesidioma[indice]));
    QCOMPARE(x->libro().idioma, tovaru::kIdiomas[indice].idioma);
    QCOMPARE(x.control<QToolButton>("SpeedButton137")->text(), q(t[0]));
    QCOMPARE(x.control<QToolButton>("SpeedButton135")->text(), q(t[1]));
    QCOMPARE(x.control<QToolButton>("bgardar")->text(), q(t[tovaru::texto::sgardar]) + "XML");
    QCOMPARE(x.control<QLabel>("precur")->text(), "   " + q(t[32]));
    QCOMPARE(x.control<QLabel>("Label36")->text(), q(t[130]));
    QCOMPARE(x.control<QLabel>("Label45")->text(), q(t[162]));

    // Every type button shows its own type's name in this language.
    const auto& tipos = tovaru::catalogo();
    for (int k = 0; k < tovaru::kNumTipos; ++k) {
      QCOMPARE(x->paleta().botonestipo()[k]->text(), q(t[tipos[k].lenda]));
    }
    QCOMPARE(x->paleta().botonescategoria()[4]->text(), q(t[211]));
  }

  void qtsOwnButtonsFollowTheLanguage() {
    // Qt's Yes and No speak the interface language where Qt ships a
    // translation for it, else its nearest relative's, at start-up and after
    // every switch. The translations named are those Debian's Qt ships: none
    // for Galician, Basque, Asturian or European Portuguese, nor Valencian.
    const QString cartafol = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    QVERIFY2(QFileInfo::exists(cartafol + "/qtbase_es.qm"),
             "Qt's translations are missing: install qt6-translations-l10n");
    const struct {
      const char* codigo;
      const char* traducion;
    } casos[] = {
        {"DEU", "de"}, {"ESP", "es"}, {"GAL", "es"}, {"CAT", "ca"},
        {"EUS", "es"}, {"POR", "pt_BR"}, {"ENG", "en"}, {"FRA", "fr"},
        {"ITA", "it"}, {"AST", "es"}, {"BRA", "pt_BR"}, {"VAL", "ca"},
    };
    auto botons = [] {
      QMessageBox caixa;
      caixa.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      return QStringList{caixa.button(QMessageBox::Yes)->text(),
                         caixa.button(QMessageBox::No)->text()};
    };
    auto esperados = [&cartafol](const char* nome) {
      QTranslator traducion;
      const QString arquivo = cartafol + "/qtbase_" + nome + ".qm";
      if (!traducion.load(arquivo)) qFatal("cannot read %s", qPrintable(arquivo));
      QStringList palabras;
      for (const char* palabra : {"&Yes", "&No"}) {
        const QString traducida = traducion.translate("QPlatformTheme", palabra);
        palabras << (traducida.isEmpty() ? QString(palabra) : traducida);
      }
      return palabras;
    };
    XanelaProba x(casos[0].codigo);
    QCOMPARE(botons(), esperados(casos[0].traducion));
    QVERIFY(botons() != QStringList({"&Yes", "&No"}));
    for (const auto& c : casos) {
      int indice = 0;
      while (tovaru::codigosidioma[indice] != c.codigo) ++indice;
      x->gardaridioma(indice);
      QVERIFY2(botons() == esperados(c.traducion),
               qPrintable(QString(c.codigo) + ": " + botons().join(" / ")));
    }
  }

  void theProgramsOwnCaptionsAndHintsSpeakTheInterfaceLanguage() {
    using tovaru::Mensaxe;
    enum Onde { kCaption, kEtiqueta, kAxuda };
    const struct {
      const char* pestana;  // nullptr: outside the tabs
      const char* control;
      Onde onde;
      Mensaxe texto;
    } casos[] = {
        {"imaxetext", "autoimx", kCaption, Mensaxe::tamanoReal},
        {"textos", "tamtextos", kEtiqueta, Mensaxe::tamanoLetra},
        {"Galeriaimax", "txtgimax1", kEtiqueta, Mensaxe::lendaElemento},
        {"galeriasons", "txtsonimx6", kEtiqueta, Mensaxe::lendaElemento},
        {"identif", "tipolibro", kEtiqueta, Mensaxe::modoLibro},
        {"identif", "skin1", kEtiqueta, Mensaxe::aspectoSuperior},
        {"identif", "skin2", kEtiqueta, Mensaxe::aspectoInferior},
        {"identif", "binfor", kCaption, Mensaxe::informe},
        {"identif", "bmaxi", kCaption, Mensaxe::maximizar},
        {"identif", "bson", kCaption, Mensaxe::botonSon},
        {"identif", "chkrepiteson", kCaption, Mensaxe::repetirSon},
        {"identif", "chhorizontal", kCaption, Mensaxe::menuHorizontal},
        {"identif", "chdereita", kCaption, Mensaxe::menuDereita},
        {nullptr, "SpeedButton2", kAxuda, Mensaxe::axustarImaxe},
        {nullptr, "SpeedButton3", kAxuda, Mensaxe::actualizarListas},
        {nullptr, "SpeedButton4", kAxuda, Mensaxe::borrarArquivo},
        {nullptr, "btraer", kAxuda, Mensaxe::importarArquivo},
    };
    XanelaProba x;
    for (int idioma = 0; idioma < tovaru::kNumIdiomas; ++idioma) {
      x->gardaridioma(idioma);
      for (const auto& c : casos) {
        QWidget* pai = c.pestana ? x->tipaxinas()->paxinaDe(c.pestana) : x.xanela.get();
        QWidget* control = pai->findChild<QWidget*>(c.control);
        QVERIFY2(control, c.control);
        QString texto = control->toolTip();
        if (c.onde == kEtiqueta) texto = qobject_cast<EditEtiquetada*>(control)->etiqueta()->text();
        if (c.onde == kCaption) texto = qobject_cast<QAbstractButton*>(control)->text();
        QCOMPARE(texto, q(tovaru::mensaxe(idioma, c.texto)));
      }
    }
  }

  void everyLanguageChangesThePaletteAndTheToolBar() {
    XanelaProba espanol("ESP");
    for (int i = 1; i < tovaru::kNumIdiomas; ++i) {
      XanelaProba x(QByteArray(tovaru::codigosidioma[i].data()));
      QVERIFY2(paleta(x) != paleta(espanol), tovaru::codigosidioma[i].data());
      QVERIFY2(barra(x) != barra(espanol), tovaru::codigosidioma[i].data());
    }
  }
};

QTEST_MAIN(IdiomasXanelaTest)
#include "idiomas_xanela_test.moc"
