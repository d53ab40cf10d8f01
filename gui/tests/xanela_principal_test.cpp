/*
 * Checks the main window through XanelaProba, which builds each window in its own temporary folder
 * with its own tovaru.cfg and a DialogosProba that answers questions from a queue and records
 * them. Every slot makes its own windows, so no state crosses between tests. Answers must be
 * queued in dialogos->respostas before the action that asks, because an empty queue answers false.
 * The tests cover the start state, the folders, captions and language changes, keys, closing and
 * the page panel.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QtTest>

#include "book/catalogo.h"
#include "platform/edit_etiquetada.h"
#include "platform/pestanas.h"
#include "xanela_proba.h"

class XanelaPrincipalTest : public QObject {
  Q_OBJECT

 private slots:
  void startsOnTheStartPageWithNoBook() {
    XanelaProba x;
    QCOMPARE(x->tipaxinas()->seleccionada(), int(XanelaPrincipal::kInicio));
    QCOMPARE(x->minimumSize(), QSize(790, 560));
    // Centred once its size is known, but never with its title bar or tool
    // bar off the screen (the test screen is narrower than the window).
    const QRect pantalla = x->screen()->availableGeometry();
    QVERIFY(pantalla.contains(x->frameGeometry().topLeft()));
    QVERIFY(qAbs(x->frameGeometry().center().y() - pantalla.center().y()) <= 2);
    QCOMPARE(x->windowTitle(), QString("Tovaru  v5.6.2"));
    QCOMPARE(x.control<QLabel>("Label1")->text(), QString("Tovaru  v5.6.2"));
    // Until a book exists, its panels stay hidden and the buttons that act on a book are disabled.
    for (const char* oculto : {"Panel1", "sprspl", "pcab", "ptxtpe", "proppax", "panelsonavega"})
      QVERIFY2(x.control(oculto)->isHidden(), oculto);
    for (const char* boton : {"bgardar", "btinserir", "bgardarcomo", "bconf", "bpaxinas"})
      QVERIFY2(!x.control(boton)->isEnabled(), boton);
    // SpeedButton135 stays enabled so that a book can be started; it is captioned Novo or Nuevo
    // and is the first button novoLibroConPaxina clicks.
    QVERIFY(x.control("SpeedButton135")->isEnabled());
    QCOMPARE(x->libro().paxactual, 0);
    QCOMPARE(x->libro().numpaxinas, 0);
    // Every page type has its tab, captioned with the type's name.
    QCOMPARE(x->tipaxinas()->count(), 58);
    for (const tovaru::TipoPaxina& t : tovaru::catalogo())
      QCOMPARE(x->tipaxinas()->caption(t.tab), QString::fromUtf8(t.nome.data(), t.nome.size()));
  }

  // Both windows are destroyed as the inner block ends, so the last check sees the folder only
  // after its window is gone.
  void theTemporaryFolderIsPrivateToEachRunAndRemovedAtTheEnd() {
    QString primeiro;
    {
      XanelaProba a;
      XanelaProba b;
      primeiro = QString::fromStdString(a->cartafoles().dirtemporal);
      QVERIFY(QDir(primeiro).exists());
      // Two windows alive at once must get different folders, or one run's temporary files would
      // meet another's.
      QVERIFY(primeiro != QString::fromStdString(b->cartafoles().dirtemporal));
    }
    QVERIFY(!QDir(primeiro).exists());
  }

  // XanelaProba writes ESP to tovaru.cfg by default, so these captions come from the Spanish
  // texts; the list offers 12 languages.
  void spanishCaptionsGoOnTheirControls() {
    XanelaProba x("ESP");
    QCOMPARE(x.control<QToolButton>("bgardar")->text(), QString("GuardarXML"));
    QCOMPARE(x.control("SpeedButton13")->toolTip(), QString("GuardarXML"));
    QCOMPARE(x.control<QLabel>("precur")->text(), QString("   Recursos"));
    QCOMPARE(x.control<QToolButton>("SpeedButton137")->text(), QString("Abrir"));
    QCOMPARE(x.control<QLabel>("ALIMAXES")->text(), QString("  Imágenes"));
    QCOMPARE(x.control("txtcabe")->toolTip(), QString("Texto de cabecera"));
    QCOMPARE(x.control<QComboBox>("comboidiomas")->currentText(), QString("Español"));
    QCOMPARE(x.control<QComboBox>("comboidiomas")->count(), 12);
  }

  void theChoosingEditorTakesItsCaptionsThoughTheChooserTabHasItsName() {
    // "escoller" names both tab 1, the palette, and the editor of type 24.
    XanelaProba x("ESP");
    QWidget* editor = x->tipaxinas()->widget(tovaru::tipopaxina(24)->tab);
    // These controls are made by the test after the window exists, so the language change must
    // find them by their object names on the editor's tab.
    auto* texto1 = new EditEtiquetada(editor);
    texto1->setObjectName("txtescolle1");
    auto* fondo = new QLabel(editor);
    fondo->setObjectName("bcescolle");
    x->gardaridioma(1);
    QCOMPARE(texto1->etiqueta()->text(), x->texto(63));
    QCOMPARE(fondo->text(), x->texto(44));
  }

  void choosingALanguageRewritesCaptionsPaletteAndTheConfiguration() {
    XanelaProba x("ESP");
    const QString primeiro = x.control<QLabel>("btipo0")->text();
    QAction* galego = x.control<QMenu>("popm")->findChild<QAction*>("Galego1");
    QVERIFY(galego);
    galego->trigger();
    // Pending deleteLater calls run here, so the widgets the rebuild replaced are gone before
    // control() looks labels up by name.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(x.control<QLabel>("precur")->text(), QString("     Recursos"));
    QCOMPARE(x.control<QToolButton>("SpeedButton135")->text(), QString("Novo"));
    QCOMPARE(x.control<QComboBox>("comboidiomas")->currentText(), QString("Galego"));
    QCOMPARE(x->libro().idioma, 1);
    // The configuration is written back as the language code followed by CRLF, the same form
    // XanelaProba writes.
    QCOMPARE(ler(x.cartafol.filePath("tovaru.cfg")), QByteArray("GAL\r\n"));
    // The palette is rebuilt with the Galician captions.
    QCOMPARE(primeiro, QString("Actividad externa"));
    QCOMPARE(x.control<QLabel>("btipo0")->text(), QString("Actividade externa"));

    // The start page's list does the same.
    auto* lista = x.control<QComboBox>("comboidiomas");
    // setCurrentIndex alone does not emit activated, so the signal is emitted by hand, as a user's
    // choice would emit it; index 0 is Spanish.
    lista->setCurrentIndex(0);
    emit lista->activated(0);
    QCOMPARE(x.control<QToolButton>("SpeedButton135")->text(), QString("Nuevo"));
    QCOMPARE(ler(x.cartafol.filePath("tovaru.cfg")), QByteArray("ESP\r\n"));
  }

  void keysReachTheirCommandsOnlyWhenAllowed() {
    XanelaProba x;
    // F8 works on the start page, before any book exists.
    x->teclaPremida(Qt::Key_F8);
    QCOMPARE(x->tipaxinas()->seleccionada(), int(XanelaPrincipal::kEscoller));
    // So does F2: the new book opens on its settings.
    x->teclaPremida(Qt::Key_F2);
    QCOMPARE(x->tipaxinas()->seleccionada(), int(XanelaPrincipal::kIdentif));
    // A key typed into a control reaches the window as well.
    QWidget* destino = QApplication::focusWidget() ? QApplication::focusWidget() : x.xanela.get();
    QTest::keyClick(destino, Qt::Key_F8);
    QTRY_COMPARE(x->tipaxinas()->seleccionada(), int(XanelaPrincipal::kEscoller));
  }

  void aKeyWhoseQuestionMovesTheFocusRunsItsCommandOnce() {
    // A real question box gives the focus back where it likes; the key then
    // travels on up to the window, which must not take it a second time.
    struct FocoMovido : DialogosProba {
      // Set after construction; the window to move the focus to before answering.
      QWidget* xanela = nullptr;
      bool aceptarCancelar(const QString& texto) override {
        xanela->setFocus();
        return DialogosProba::aceptarCancelar(texto);
      }
    };
    XanelaProba x;
    // The raw pointer is kept in x.dialogos before ownership moves to the window, so the test can
    // still read its queues.
    auto d = std::make_unique<FocoMovido>();
    d->xanela = x.xanela.get();
    x.dialogos = d.get();
    x->ponerDialogos(std::move(d));
    x.novoLibroConPaxina(0);
    x->SpeedButton11Click();
    x->iniciatipo(0);
    // Two answers are queued, but only one question may be asked, so a second run of the command
    // would find an answer waiting.
    x.dialogos->respostas = {true, true};
    auto* cabeceira = x.control<QLineEdit>("txtcabe");
    x->activateWindow();
    // Focus and key delivery depend on the window being active.
    QVERIFY(QTest::qWaitForWindowActive(x.xanela.get()));
    cabeceira->setFocus();
    QTest::keyClick(cabeceira, Qt::Key_F10);
    QTRY_COMPARE(x.dialogos->preguntas.size(), 1);
    // Pending events run here, so a second delivery of F10 would show up as a second question in
    // the check below.
    QCoreApplication::processEvents();
    QCOMPARE(x.dialogos->preguntas.size(), 1);
    QCOMPARE(x->libro().numpaxinas, 1);
  }

  void closingAsksAndCancelKeepsTheWindow() {
    XanelaProba x;
    x.dialogos->respostas = {false};
    // close() returns false while the question is answered No, and the window stays visible.
    QVERIFY(!x->close());
    QVERIFY(x->isVisible());
    QCOMPARE(x.dialogos->preguntas.last(), QString("aceptarCancelar: ¿Cerrar Tovaru?"));
    x.dialogos->respostas = {true};
    QVERIFY(x->close());
  }

  void theVersionItemStoresAndGoesToTheStartPage() {
    XanelaProba x;
    x.novoLibroConPaxina(1);  // imaxetext
    x.control<QLineEdit>("txtcabe")->setText("Portada");
    // The header typed into txtcabe must be stored in page 1 before the start page is selected.
    x.control<QMenu>("popm")->findChild<QAction*>("Tovaruv270")->trigger();
    QCOMPARE(x->tipaxinas()->seleccionada(), int(XanelaPrincipal::kInicio));
    QCOMPARE(x->libro().paxinas[1][tovaru::col::cabeceira], std::string("Portada"));
    QVERIFY(x.control("panelsonavega")->isHidden());
    QVERIFY(x.control<QLabel>("titular")->text().isEmpty());
  }

  void helpWithoutItsDocumentOffersTheWebPage() {
    XanelaProba x;
    x.dialogos->respostas = {false};
    x->teclaPremida(Qt::Key_F1);
    QCOMPARE(x.dialogos->preguntas.size(), 1);
    QVERIFY(x.dialogos->preguntas.first().startsWith("siNon: "));
    // mid(7) drops the seven-character prefix "siNon: " that DialogosProba adds, leaving the
    // question's own text.
    QCOMPARE(x.dialogos->preguntas.first().mid(7), x->texto(159));
  }

  void thePagePropertiesButtonTogglesItsPanel() {
    XanelaProba x;
    x.novoLibroConPaxina(0);
    QVERIFY(x.control("proppax")->isHidden());
    // Each click toggles the panel, so two clicks bring it back to hidden.
    x.control<QToolButton>("btproppax")->click();
    QVERIFY(!x.control("proppax")->isHidden());
    x.control<QToolButton>("btproppax")->click();
    QVERIFY(x.control("proppax")->isHidden());
  }
};

QTEST_MAIN(XanelaPrincipalTest)
#include "xanela_principal_test.moc"
