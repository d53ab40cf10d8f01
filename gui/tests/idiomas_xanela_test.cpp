// Starts the main window in each of the twelve interface languages and checks
// that the window, the start page and the palette speak that language, and
// that a switch while a tab is shown leaves every label readable.
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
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

// The labelled edits on screen whose label does not show its whole text.
QStringList etiquetasCortadas(XanelaPrincipal& xanela) {
  QStringList cortadas;
  for (EditEtiquetada* e : xanela.findChildren<EditEtiquetada*>()) {
    const QLabel* etiqueta = e->etiqueta();
    if (!e->isVisible() || etiqueta->text().isEmpty()) continue;
    const QSize precisa = etiqueta->sizeHint();
    const QRect enPai = etiqueta->parentWidget()->rect();
    if (!etiqueta->isVisible() || etiqueta->width() < precisa.width() ||
        etiqueta->height() < precisa.height() || !enPai.contains(etiqueta->geometry()))
      cortadas << QString("%1 \"%2\" (%3 of %4 wide)")
                      .arg(e->objectName(), etiqueta->text())
                      .arg(etiqueta->width())
                      .arg(precisa.width());
  }
  return cortadas;
}

// The captions the window shows at this moment: of its labels, buttons and
// boxes, each with the control that shows it.
QList<std::pair<QString, QString>> captionsVisibles(QWidget* xanela) {
  QList<std::pair<QString, QString>> captions;
  for (QWidget* w : xanela->findChildren<QWidget*>()) {
    if (!w->isVisible()) continue;
    QString texto;
    if (auto* l = qobject_cast<QLabel*>(w)) texto = l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) texto = b->text();
    if (auto* g = qobject_cast<QGroupBox*>(w)) texto = g->title();
    texto = texto.trimmed();
    if (std::any_of(texto.begin(), texto.end(), [](QChar c) { return c.isLetter(); }))
      captions.append({w->objectName(), texto});
  }
  return captions;
}

}  // namespace

class IdiomasXanelaTest : public QObject {
  Q_OBJECT
 private slots:
  void startsInEveryLanguage_data() { unhaFilaPorIdioma(); }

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

  // Each tab with labelled edits, shown as the teacher reaches it, stays
  // shown while the title bar's menu goes through every language.
  void labelsFollowTheirTextWhenTheLanguageChangesWhileShown_data() {
    QTest::addColumn<int>("tipo");  // the page type whose editor is shown, or a tab below
    QTest::addColumn<QString>("boton");  // the tool bar button that shows the tab
    QTest::newRow("settings") << 0 << "bconf";
    QTest::newRow("export") << 0 << "bgardarcomo";
    QTest::newRow("import") << 0 << "btinserir";
    for (const tovaru::TipoPaxina& t : tovaru::catalogo())
      QTest::newRow(qPrintable(QString("%1 %2").arg(t.tipo).arg(q(t.nome)))) << t.tipo << QString();
  }

  void labelsFollowTheirTextWhenTheLanguageChangesWhileShown() {
    QFETCH(int, tipo);
    QFETCH(QString, boton);
    XanelaProba x;
    x.novoLibroConPaxina(tipo == 0 ? 0 : tipo - 1);
    if (!boton.isEmpty()) x.control<QToolButton>(qPrintable(boton))->click();
    // The page properties lie over every editor.
    if (tipo != 0) x.control<QToolButton>("btproppax")->click();
    const int pestana = x->tipaxinas()->seleccionada();
    QCoreApplication::processEvents();
    QCOMPARE(etiquetasCortadas(*x), QStringList());
    const QList<QAction*> idiomas = x.control<QMenu>("popm")->actions().mid(0, tovaru::kNumIdiomas);
    // Spanish last: the window started in it.
    for (int i = 1; i <= tovaru::kNumIdiomas; ++i) {
      idiomas[i % tovaru::kNumIdiomas]->trigger();
      QCoreApplication::processEvents();
      QCOMPARE(x->tipaxinas()->seleccionada(), pestana);
      const QStringList cortadas = etiquetasCortadas(*x);
      QVERIFY2(cortadas.isEmpty(), qPrintable(q(tovaru::codigosidioma[i % tovaru::kNumIdiomas]) +
                                               ": " + cortadas.join(", ")));
    }
  }

  void everyCaptionIsTheLanguagesOwnWhereItHasOne_data() { unhaFilaPorIdioma(); }

  // Every caption shown on every tab, on the panels around them and on the
  // page editors, in each language: none is a word of the window's design
  // (an entry of the caption table in Galician or Spanish) where the
  // language has a text of its own for it.
  void everyCaptionIsTheLanguagesOwnWhereItHasOne() {
    QFETCH(int, indice);
    XanelaProba x(QByteArray(tovaru::codigosidioma[indice].data()));
    QSet<QString> propios;
    for (const std::string& t : textosde(indice)) propios << q(t).trimmed();
    for (int m = 0; m < tovaru::kNumMensaxes; ++m)
      propios << q(tovaru::mensaxe(indice, static_cast<tovaru::Mensaxe>(m))).trimmed();
    // The design's words, by their entry of the caption table.
    QMap<QString, size_t> deseno;
    for (int lingua : {0, 1}) {
      const tovaru::TextosIdioma t = textosde(lingua);
      for (size_t n = 0; n < t.size(); ++n) deseno[q(t[n]).trimmed()] = n;
    }
    const tovaru::TextosIdioma seus = textosde(indice);
    QStringList alleas;
    const auto ler = [&] {
      const QString pestana = x->tipaxinas()->caption(x->tipaxinas()->seleccionada());
      for (const auto& [control, texto] : captionsVisibles(x.xanela.get()))
        if (deseno.contains(texto) && !propios.contains(texto))
          alleas << QString("%1: %2 \"%3\" for \"%4\"")
                        .arg(pestana, control.isEmpty() ? "a label" : control, texto,
                             q(seus[deseno[texto]]).trimmed());
    };
    x.novoLibroConPaxina(0);
    x.control<QToolButton>("btproppax")->click();
    for (const tovaru::TipoPaxina& t : tovaru::catalogo()) {
      x->iniciatipo(t.tipo - 1);
      ler();
    }
    for (int pestana : {XanelaPrincipal::kInicio, XanelaPrincipal::kEscoller,
                        XanelaPrincipal::kCambiarorde, XanelaPrincipal::kIdentif,
                        XanelaPrincipal::kExporta, XanelaPrincipal::kEngadir}) {
      x->tipaxinas()->seleccionar(pestana);
      ler();
    }
    alleas.removeDuplicates();
    QVERIFY2(alleas.isEmpty(), qPrintable(alleas.join("\n")));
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
