/*
 * Tests the rich-text editor, the source editor and the HTML viewer through a full test window. A
 * viewer holds HTML; preparar copies it into the rich editor, the toolbar buttons format the
 * selection, SpeedButton5 writes the result back to the viewer and SpeedButton6 closes the dialog.
 * Changing the selected page type stores a viewer's text into the book. Each test builds its own
 * Fixture, so windows and editors start fresh, but the clipboard is shared by the whole
 * application. The modal dialogs are driven from a zero-delay timer, because the call that opens
 * them only returns once they close.
 */
#include <QClipboard>
#include <QComboBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextList>
#include <QTextTable>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "dialogs/editores_texto.h"
#include "dialogs/editortexto.h"
#include "dialogs/editorv.h"
#include "editors/galerias.h"
#include "languages/idiomas.h"
#include "languages/mensaxes.h"
#include "languages/taboa_idiomas.h"
#include "platform/memo.h"
#include "platform/pestanas.h"
#include "platform/visor_html.h"
#include "shell/medios.h"
#include "soltar_proba.h"
#include "xanela_proba.h"

namespace {

// The font tag that opens applied text which was never given another font: black Arial at 12.
// Expected strings are built by joining it to the rest.
const QString kArial12 = "<font color=\"#000000\" face=\"Arial\" size=\"12\">";

// Holds one window and handles into it: e is the window's text-editors object and visor is the
// viewer named visortexto.
struct Fixture {
  XanelaProba x;
  EditoresTexto& e;
  VisorHtml* visor;
  // x is declared first, so it is built before e and visor read from it; moving it below them
  // would read an unbuilt window.
  Fixture() : e(x->medios().editorestexto()), visor(x.control<VisorHtml>("visortexto")) {}

  EditorVisual& feditor1() { return e.feditor1(); }
  QTextEdit* editorrtf() { return feditor1().editorrtf(); }
  // Looks up a named child of type T, a tool button by default. A missing one stops the whole run
  // with qFatal, so callers can use the result without a null check.
  template <typename T = QToolButton>
  T* en(QWidget* dialogo, const char* nome) {
    T* c = dialogo->findChild<T*>(nome);
    if (!c) qFatal("no control %s", nome);
    return c;
  }
  void premer(const char* nome) { en(&feditor1(), nome)->click(); }
  // Selects from desde to ata by character position, with the anchor at desde. On "Hola mundo",
  // (0, 4) selects "Hola". The editor's cursor is replaced, so the next button acts on this range.
  void seleccionar(int desde, int ata) {
    QTextCursor c(editorrtf()->document());
    c.setPosition(desde);
    c.setPosition(ata, QTextCursor::KeepAnchor);
    editorrtf()->setTextCursor(c);
  }
};

// What the teacher sees of the editor's text: each line's alignment, its
// list and whether it stands in a table, and each run of characters with
// its font, size, colour, styles and link; a picture by its source.
QString vista(const QTextDocument& documento) {
  QStringList linas;
  for (QTextBlock bloque = documento.begin(); bloque.isValid(); bloque = bloque.next()) {
    // Only the horizontal bits are kept, with AlignAbsolute dropped, so an absolute left alignment
    // shows the same as a plain one.
    const Qt::Alignment alinamento =
        bloque.blockFormat().alignment() & Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute;
    QString lina = QString("align %1").arg(int(alinamento));
    if (const QTextList* lista = bloque.textList())
      lina += QString(" list %1").arg(int(lista->format().style()));
    // A cursor placed in the block reports whether the block lies in a table cell.
    if (QTextCursor(bloque).currentTable()) lina += " table";
    for (auto i = bloque.begin(); !i.atEnd(); ++i) {
      const QTextCharFormat formato = i.fragment().charFormat();
      const QFont fonte = formato.font();
      QString texto = i.fragment().text();
      // A picture is one object-replacement character; writing its source in its place tells two
      // pictures apart.
      if (formato.isImageFormat())
        texto.replace(QChar::ObjectReplacementCharacter,
                      "<img " + formato.toImageFormat().name() + ">");
      const QString estilos = QString(fonte.bold() ? "b" : "") + (fonte.italic() ? "i" : "") +
                              (fonte.underline() ? "u" : "");
      // Each run becomes [text|family size colour styles href]. A bold black 12-point Arial "Hola"
      // with no link gives "[Hola|Arial 12 #000000 b ]".
      lina += " [" + texto + "|" + fonte.family() + " " + QString::number(fonte.pointSizeF()) +
              " " + formato.foreground().color().name() + " " + estilos + " " +
              (formato.isAnchor() ? formato.anchorHref() : QString()) + "]";
    }
    linas << lina;
  }
  return linas.join('\n');
}

}  // namespace

class EditoresTextoTest : public QObject {
  Q_OBJECT
 private slots:
  void formattingReachesThePageTextAsTheWritersHtml() {
    Fixture f;
    // Index 1 selects type 2, as novoLibroConPaxina takes the type less one.
    f.x.novoLibroConPaxina(1);  // imaxetext
    // Loads the viewer into the editor; typing before this would go into a dialog that preparar
    // then refills.
    f.feditor1().preparar(f.visor);
    QTest::keyClicks(f.editorrtf(), "Hola mundo");
    f.seleccionar(0, 4);
    f.premer("btneg");
    QVERIFY(f.en(&f.feditor1(), "btneg")->isChecked());
    // Selects "mundo" and queues red as the answer of the colour dialog the next button opens.
    f.seleccionar(5, 10);
    f.x.dialogos->cores.push_back(Qt::red);
    f.premer("SpeedButton8");
    // The dialog is opened on the selection's current colour, which is black.
    QCOMPARE(f.x.dialogos->coresiniciais.value(0), QColor(Qt::black));
    auto* cbtamano = f.en<QComboBox>(&f.feditor1(), "cbtamano");
    cbtamano->setEditText("20");
    // The size is typed as edit text, so the handler is called directly to apply it to the
    // selection.
    f.feditor1().cbtamanoSelect();
    // Centring acts on the whole paragraph, not only on the selection.
    f.premer("btcentro");
    QVERIFY(f.en(&f.feditor1(), "btcentro")->isChecked());

    // The space after "Hola" stays in the default Arial run, and only "mundo" gets its own red
    // size-20 font tag.
    const QString html =
        "\r\n<p align=\"center\">\r\n" + kArial12 +
        "<b>Hola</b> </font><font color=\"#FF0000\" face=\"Arial\" size=\"20\">mundo</font>"
        "</p>\r\n";
    f.premer("SpeedButton5");
    QCOMPARE(f.visor->texto(), html);
    // Applying again loads the same text; the dialog keeps its content.
    f.premer("SpeedButton5");
    QCOMPARE(f.visor->texto(), html);
    QCOMPARE(f.editorrtf()->toPlainText(), QString("Hola mundo"));
    f.premer("SpeedButton6");
    // Moving to another page type stores the viewer's text as text 1 of page 1.
    f.x->tipaxinas()->seleccionar(XanelaPrincipal::kPasar);
    QCOMPARE(QString::fromStdString(f.x->libro().textospax[1][1]), html);
  }

  void opensTheViewersTextWithItsFormatAndLinks() {
    Fixture f;
    const QString texto =
        "<p align=\"right\"><font color=\"#0000FF\" face=\"Verdana\" size=\"14\"><i>Ola</i> "
        "&amp; <a href=\"http://x.gal\"  >liga</a></font>";
    // Note the two spaces before the link's closing bracket; the applied text below keeps them.
    f.visor->cargar(texto);
    f.feditor1().preparar(f.visor);
    // The editor shows a link as [[address][text]] and decodes &amp; to a plain ampersand.
    QCOMPARE(f.editorrtf()->toPlainText(), QString("Ola & [[http://x.gal][liga]]"));
    QCOMPARE(f.editorrtf()->textCursor().position(), 0);
    // The toolbar shows the format at the cursor, which stands at the start: Verdana, 14, italic,
    // right-aligned and not bold.
    QCOMPARE(f.en<QComboBox>(&f.feditor1(), "combofuentes")->currentText(), QString("Verdana"));
    QCOMPARE(f.en<QComboBox>(&f.feditor1(), "cbtamano")->currentText(), QString("14"));
    QVERIFY(f.en(&f.feditor1(), "btital")->isChecked());
    QVERIFY(f.en(&f.feditor1(), "btdereita")->isChecked());
    QVERIFY(!f.en(&f.feditor1(), "btneg")->isChecked());

    // Closing after an edit without applying leaves the viewer alone.
    QTest::keyClicks(f.editorrtf(), "xx");
    f.premer("SpeedButton6");
    QCOMPARE(f.visor->texto(), texto);

    // Preparing again reloads from the viewer, so the typed "xx" is gone.
    f.feditor1().preparar(f.visor);
    f.premer("SpeedButton5");
    QCOMPARE(f.visor->texto(),
             QString("\r\n<p align=\"right\">\r\n<font color=\"#0000FF\" face=\"Verdana\" "
                     "size=\"14\"><i>Ola</i> &amp; <a href=\"http://x.gal\"  >liga</a></font>"
                     "</p>\r\n"));
  }

  void anEmptyViewerOpensAnEmptyEditorThatUndoCannotFill() {
    Fixture f;
    // Content is loaded first so that the empty load that follows has something to replace.
    f.visor->cargar("<b>antes</b>");
    f.feditor1().preparar(f.visor);
    f.visor->cargar(QString());
    f.feditor1().preparar(f.visor);
    QCOMPARE(f.editorrtf()->toPlainText(), QString());
    // SpeedButton1, called undo by the test's name, must not bring back the earlier bold text.
    f.premer("SpeedButton1");
    QCOMPARE(f.editorrtf()->toPlainText(), QString());
    f.premer("SpeedButton5");
    // Even an empty editor applies as one left-aligned paragraph with the default font.
    QCOMPARE(f.visor->texto(), "\r\n<p align=\"left\">\r\n" + kArial12 + "</font></p>\r\n");
  }

  void bulletsToggleOnAndOff() {
    Fixture f;
    f.feditor1().preparar(f.visor);
    QTest::keyClicks(f.editorrtf(), "uno");
    f.premer("btpuntos");
    QVERIFY(f.en(&f.feditor1(), "btpuntos")->isChecked());
    QTest::keyClick(f.editorrtf(), Qt::Key_Return);
    QTest::keyClicks(f.editorrtf(), "dous");
    f.premer("SpeedButton5");
    // Each item becomes an li element, items are joined by CRLF, and all of them sit inside one
    // paragraph.
    QCOMPARE(f.visor->texto(), "\r\n<p align=\"left\">\r\n" + kArial12 +
                                   "<li>uno</li>\r\n<li>dous</li></font></p>\r\n");
    // The cursor stands on "dous", so only that line leaves the list: "uno" stays an item and
    // "dous" becomes a paragraph of its own.
    f.premer("btpuntos");
    QVERIFY(!f.en(&f.feditor1(), "btpuntos")->isChecked());
    f.premer("SpeedButton5");
    QCOMPARE(f.visor->texto(), "\r\n<p align=\"left\">\r\n" + kArial12 +
                                   "<li>uno</li>\r\n</font></p>\r\n<p align=\"left\">\r\n" +
                                   kArial12 + "dous</font></p>\r\n");
  }

  // Formatted text pasted shows only what applying keeps: headings by their
  // size, links and pictures with an address as the codes the editor shows
  // them by, table cells and numbered items as lines and bullets; pictures
  // without an address are left out.
  void aPasteShowsWhatApplyingKeeps() {
    const struct {
      const char* html;
      QString amosado;  // the editor's text once pasted
      QString gardado;  // what the applied text holds of it
    } casos[] = {
        {"<h1>T\xc3\xadtulo</h1>", "Título", "size=\"24\"><b>Título</b>"},
        {"<p>Ver <a href=\"https://exemplo.org/a?b=1&amp;c=2\">o <b>sitio</b></a>.</p>",
         "Ver [[https://exemplo.org/a?b=1&c=2][o sitio]].",
         "<a href=\"https://exemplo.org/a?b=1&amp;c=2\"  >o <b>sitio</a>"},
        {"<a href='https://x.example/?q=\"a\"[1]{2}'>x</a>",
         "[[https://x.example/?q=%22a%22%5B1%5D%7B2%7D][x]]",
         "<a href=\"https://x.example/?q=%22a%22%5B1%5D%7B2%7D\"  >x</a>"},
        {"<p>a<img src=\"https://exemplo.org/foto.png\">b</p>",
         "a{{https://exemplo.org/foto.png}}b", "a<img src=\"https://exemplo.org/foto.png\"   >b"},
        {"<p>a<img src=\"data:image/png;base64,iVBORw0KGgo=\">b</p>", "ab", ">ab</font>"},
        {"<table><tr><td>a</td><td>b</td></tr></table>", "a\nb", "a<br>"},
        {"<ol><li>un</li><li>dous</li></ol>", "un\ndous", "<li>un</li>\r\n<li>dous</li>"},
    };
    // Failures are collected so that one run reports every case, not just the first.
    QStringList fallos;
    for (const auto& caso : casos) {
      Fixture f;
      f.feditor1().preparar(f.visor);
      // The plain-text part "llano" matches no expected text, so a paste that fell back to plain
      // text would fail every case. The clipboard takes ownership of this object.
      auto* pegado = new QMimeData;
      pegado->setHtml(QString::fromUtf8(caso.html));
      pegado->setText("llano");
      QGuiApplication::clipboard()->setMimeData(pegado);
      QTest::keyClick(f.editorrtf(), Qt::Key_V, Qt::ControlModifier);
      // The view right after pasting, compared below with the view after applying and reloading.
      const QString visto = vista(*f.editorrtf()->document());
      if (f.editorrtf()->toPlainText() != caso.amosado)
        fallos << caso.html + QString(" shows ") + f.editorrtf()->toPlainText();

      f.premer("SpeedButton5");
      if (!f.visor->texto().contains(caso.gardado))
        fallos << caso.html + QString(" is kept as ") + f.visor->texto();
      f.feditor1().preparar(f.visor);
      // If the view differs after the round trip, the paste showed something that applying does
      // not keep.
      if (vista(*f.editorrtf()->document()) != visto)
        fallos << caso.html + QString(" showed\n") + visto + "\nand shows once applied\n" +
                      vista(*f.editorrtf()->document());
    }
    for (const QString& fallo : fallos) qInfo().noquote() << fallo;
    QVERIFY(fallos.isEmpty());
  }

  void aClickOnAViewerOpensTheRichTextEditorModally() {
    Fixture f;
    f.visor->cargar("<b>Ola</b>");
    QWidget* modal = nullptr;
    // Runs once the modal dialog's event loop is running, since the click below does not return
    // until the dialog closes.
    QTimer::singleShot(0, &f.feditor1(), [&] {
      modal = QApplication::activeModalWidget();
      QTest::keyClicks(f.editorrtf(), "!");
      f.premer("SpeedButton5");
      f.premer("SpeedButton6");
    });
    // A release, not a press, is what the viewport gets for the click.
    QMouseEvent clic(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(f.visor->viewport(), &clic);
    QCOMPARE(modal, static_cast<QWidget*>(&f.feditor1()));
    // Typed at the start of a bold line, the text is bold.
    QVERIFY(!f.feditor1().isVisible());
    QCOMPARE(f.visor->texto(),
             "\r\n<p align=\"left\">\r\n" + kArial12 + "<b>!Ola</b></font></p>\r\n");
  }

  void theSourceEditorShowsBreaksAsLinesAndAppliesWithoutClosing() {
    Fixture f;
    EditorTexto& fuente = f.e.feditortexto();
    auto* memo = f.en<QPlainTextEdit>(&fuente, "editortexto");
    // CRLF framing around the paragraph, and a br followed by CRLF inside it.
    f.visor->cargar("\r\n<p align=\"left\">\r\n<font size=\"3\">uno<br>\r\ndous</font></p>\r\n");
    bool aberto = false;
    QTimer::singleShot(0, &fuente, [&] {
      // The source editor drops the CRLF framing and shows br plus CRLF as a single newline.
      QCOMPARE(memo->toPlainText(),
               QString("<p align=\"left\"><font size=\"3\">uno\ndous</font></p>"));
      // The bytes C2 A0 are a UTF-8 no-break space.
      memo->setPlainText(
          "a\xC2\xA0"
          "b\nc");
      f.en(&fuente, "SpeedButton5")->click();
      // Read before closing: applying leaves the source editor open.
      aberto = fuente.isVisible();
      f.en(&fuente, "SpeedButton6")->click();
    });
    f.e.abrireditortexto(f.visor);
    QVERIFY(aberto);
    // The newline comes back as br, the no-break space stays a character, and the text is wrapped
    // in a size-12 font tag.
    QCOMPARE(f.visor->texto(), QString("<font size=\"12\">a\u00A0b<br>c</font>"));
    QCOMPARE(fuente.textoeditado(), f.visor->texto());
  }

  void characterReferencesAreDecodedOnceThroughBothEditors_data() {
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("texto");     // what the rich-text editor shows
    QTest::addColumn<QString>("mostrado");  // the source editor's view after applying it
    // Builds the source editor's view: a left-aligned paragraph in the default font, without CRLF
    // framing.
    const auto enarial = [](const QString& texto) {
      return "<p align=\"left\">" + kArial12 + texto + "</font></p>";
    };
    QTest::newRow("letters") << "Caf&eacute; a&ntilde;o &Aacute;"
                             << "Café año Á" << enarial("Café año Á");
    QTest::newRow("signs") << "5&euro; &copy; e&hellip;"
                           << "5€ © e…" << enarial("5€ © e…");
    QTest::newRow("no-break space") << "a&nbsp;b"
                                    << "a\u00A0b" << enarial("a\u00A0b");
    // With no semicolon, &copy is decoded but &euro is not; the source view then writes that
    // ampersand as &amp;.
    QTest::newRow("without semicolon") << "&copy 2024 &euro 5"
                                       << "© 2024 &euro 5" << enarial("© 2024 &amp;euro 5");
    // Per the row: &#150 becomes an en dash, &#0 becomes the replacement character, and &#1 stays
    // a control character that is written back as &#1;.
    QTest::newRow("numbers") << "&#150; &#233 &#0;&#1;"
                             << "\u2013 \u00E9 \uFFFD\u0001" << enarial("\u2013 \u00E9 \uFFFD&#1;");
    // An unknown reference stays literal, so both forms are written back as &amp;foo;.
    QTest::newRow("unknown") << "&foo; &amp;foo;"
                             << "&foo; &foo;" << enarial("&amp;foo; &amp;foo;");
    QTest::newRow("link") << "<a href=\"p.html?a=1&section=2&copy;\"  >ver&nbsp;&sect;2</a>"
                          << "[[p.html?a=1&section=2©][ver\u00A0§2]]"
                          << enarial("<a href=\"p.html?a=1&amp;section=2©\"  >ver\u00A0§2</a>");
    QTest::newRow("font face") << "<font face=\"Caf&eacute;\">x</font>"
                               << "x"
                               << "<p align=\"left\"><font color=\"#000000\" face=\"Café\" "
                                  "size=\"12\">x</font></p>";
  }

  void characterReferencesAreDecodedOnceThroughBothEditors() {
    QFETCH(QString, html);
    QFETCH(QString, texto);
    QFETCH(QString, mostrado);
    Fixture f;
    f.visor->cargar(html);
    f.feditor1().preparar(f.visor);
    // toRawText keeps U+00A0, which toPlainText would turn into an ordinary space.
    QCOMPARE(f.editorrtf()->document()->toRawText(), texto);
    f.premer("SpeedButton5");
    const QString gardado = f.visor->texto();

    // The source editor shows the saved text and applies it untouched.
    EditorTexto& fuente = f.e.feditortexto();
    QString visto;
    QTimer::singleShot(0, &fuente, [&] {
      visto = f.en<QPlainTextEdit>(&fuente, "editortexto")->document()->toRawText();
      // Applies the source text unchanged, so the viewer should not change.
      f.en(&fuente, "SpeedButton5")->click();
      f.en(&fuente, "SpeedButton6")->click();
    });
    f.e.abrireditortexto(f.visor);
    QCOMPARE(visto, mostrado);

    // A second pass through the rich-text editor changes nothing.
    f.feditor1().preparar(f.visor);
    // Showing the same text as the first pass proves that no reference was decoded twice.
    QCOMPARE(f.editorrtf()->document()->toRawText(), texto);
    f.premer("SpeedButton5");
    QCOMPARE(f.visor->texto(), gardado);
  }

  void eachEditorsSourceButtonOpensTheSourceEditorOnItsViewer_data() {
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("boton");
    QTest::addColumn<QString>("visor");
    QTest::newRow("imaxetext") << 2 << "editar"
                               << "visortexto";
    QTest::newRow("liga") << 9 << "SpeedButton69"
                          << "visormenu";
    QTest::newRow("menu") << 15 << "SpeedButton98"
                          << "visormenu";
    QTest::newRow("plantilla") << 38 << "SpeedButton104"
                               << "visorplantilla";
  }

  void eachEditorsSourceButtonOpensTheSourceEditorOnItsViewer() {
    QFETCH(int, tipo);
    QFETCH(QString, boton);
    QFETCH(QString, visor);
    Fixture f;
    // Opens a page of the row's type; the argument is the type less one.
    f.x.novoLibroConPaxina(tipo - 1);
    auto* v = f.x.control<VisorHtml>(visor.toUtf8().constData());
    v->cargar("uno<br>dous");
    EditorTexto& fuente = f.e.feditortexto();
    QString mostrado;
    QWidget* modal = nullptr;
    QTimer::singleShot(0, &fuente, [&] {
      modal = QApplication::activeModalWidget();
      mostrado = f.en<QPlainTextEdit>(&fuente, "editortexto")->toPlainText();
      f.en(&fuente, "SpeedButton6")->click();
    });
    f.x.control<QAbstractButton>(boton.toUtf8().constData())->click();
    QCOMPARE(modal, static_cast<QWidget*>(&fuente));
    // The viewer's br shows as a newline in the source editor.
    QCOMPARE(mostrado, QString("uno\ndous"));
  }

  void theViewerShowsFontSizesInPointsAndGivesBackItsText() {
    Fixture f;
    const QString texto =
        "<font color=\"#000000\" face=\"Arial\" size=\"20\">a</font>"
        "<FONT SIZE=9>b</FONT>";
    f.visor->cargar(texto);
    // The viewer gives back exactly the string it loaded, uppercase unquoted tag included.
    QCOMPARE(f.visor->texto(), texto);
    QTextCursor c(f.visor->document());
    // A cursor at position p reports the format of the character before p, so 1 reads "a" and 2
    // reads "b". Both sizes are read as points.
    c.setPosition(1);
    QCOMPARE(c.charFormat().fontPointSize(), 20.0);
    c.setPosition(2);
    QCOMPARE(c.charFormat().fontPointSize(), 9.0);
  }

  void aTextFileDroppedReplacesTheTextAndAFailedOneSaysWhy() {
    Fixture f;
    QTemporaryDir libro;
    QDir(libro.path()).mkdir("media");
    const QString texto = libro.filePath("media/t.txt");
    // The byte F1 is not valid UTF-8; the expected result below shows it read as ñ.
    escribir(texto,
             "uno\r\nca\xF1"
             "a");
    escribir(libro.filePath("media/b.mp3"), "x");
    // The book folder and its resources folder tell the galleries where to list files.
    f.x->cartafoles().dirlibro = libro.path().toStdString();
    f.x->libro().config.txtdirrec = "media";
    Galerias& g = f.x->medios().galerias();
    g.ponrecursos();
    // Opens the gallery of the given type and selects the item whose name matches exactly; the
    // drop is made from that selection.
    auto elixir = [&](int tipo, const char* lista, const char* nome) {
      g.ALIMAXESClick(tipo);
      auto* l = f.x.control<QListWidget>(lista);
      l->setCurrentItem(l->findItems(nome, Qt::MatchExactly).value(0));
    };

    f.visor->cargar("antes");
    elixir(2, "flsons", "b.mp3");
    // A sound file dropped on the text viewer is refused and leaves its text as it was.
    QVERIFY(!soltarEn(f.visor->viewport()));
    QCOMPARE(f.visor->texto(), QString("antes"));

    elixir(4, "fltextos", "t.txt");
    QVERIFY(soltarEn(f.visor->viewport()));
    // The file replaces the text: the CRLF becomes br and the whole text is wrapped in a size-12
    // font tag.
    QCOMPARE(f.visor->texto(), QString("<font size=\"12\">uno<br>caña</font>"));

    Memo memo;
    memo.cargar("vello", f.x->mensaxes());
    // Hands the memo to the text editors so that drops on it are handled the same way.
    f.e.ponermemo(&memo);
    QVERIFY(soltarEn(memo.viewport()));
    // Unlike the viewer, the memo keeps the file's CRLF.
    QCOMPARE(memo.texto(), QString("uno\r\ncaña"));

    // A file that cannot be read leaves the texts as they were and says
    // why: its path, then the reason in the author's language.
    const struct {
      bool cartafol;  // a folder stands at the file's name
      tovaru::Mensaxe motivo;
    } casos[] = {
        {false, tovaru::Mensaxe::motivoArquivoNonExiste},
        {true, tovaru::Mensaxe::motivoECartafol},
    };
    // Each case removes the file; the folder case then puts a directory at the same path. The
    // gallery selection is still t.txt.
    for (const auto& caso : casos) {
      QFile::remove(texto);
      if (caso.cartafol) QDir(libro.path()).mkdir("media/t.txt");
      for (int idioma = 0; idioma < tovaru::kNumIdiomas; ++idioma) {
        f.x->idiomas().ponidioma(idioma);
        f.x.dialogos->avisos.clear();
        f.visor->cargar("antes");
        memo.cargar("vello", f.x->mensaxes());
        // The drop itself is still accepted; only the texts stay as they were.
        QVERIFY(soltarEn(f.visor->viewport()));
        QVERIFY(soltarEn(memo.viewport()));
        QCOMPARE(f.visor->texto(), QString("antes"));
        QCOMPARE(memo.texto(), QString("vello"));
        const QString aviso =
            texto + "\n" + QString::fromStdString(tovaru::mensaxe(idioma, caso.motivo));
        // One warning for each of the two drops, both with the same path and reason.
        QCOMPARE(f.x.dialogos->avisos, QStringList({aviso, aviso}));
      }
    }
  }

  void aMemoKeepsDragsOfItsOwnText() {
    Fixture f;
    QPlainTextEdit memo;
    f.e.ponermemo(&memo);
    QMimeData texto;
    texto.setText("palabra");
    // A plain-text drag entering the memo's viewport must be accepted.
    QDragEnterEvent entrar(QPoint(2, 2), Qt::CopyAction, &texto, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(memo.viewport(), &entrar);
    QVERIFY(entrar.isAccepted());
  }
};

QTEST_MAIN(EditoresTextoTest)
#include "editores_texto_test.moc"
