#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "platform/dialogos.h"

class DialogosTest : public QObject {
  Q_OBJECT

  // What the dialog an action opened showed, looked at once it is up.
  struct Vista {
    bool aberta = false;
    bool napantalla = false;        // the whole dialog lies on the screen
    bool botonsnapantalla = false;  // and so does every button
    bool textoenteiro = false;      // the last line can be read in it, whole
    bool caixasimple = false;       // a plain message box
  };

  // A label shows its text whole when the text laid out at the label's width
  // (a word longer than that width sticks out) fits inside the label.
  static bool enteira(const QLabel* etiqueta) {
    const int ancho = etiqueta->contentsRect().width();
    const QRect necesita = etiqueta->fontMetrics().boundingRect(
        QRect(0, 0, ancho, QWIDGETSIZE_MAX), etiqueta->wordWrap() ? Qt::TextWordWrap : 0,
        etiqueta->text());
    return necesita.width() <= ancho && necesita.height() <= etiqueta->contentsRect().height();
  }

  // A text box lets every character be reached: it scrolls up and down, and
  // breaks a line anywhere or scrolls sideways.
  static bool enteira(const QPlainTextEdit* texto) {
    const bool partelinas = texto->lineWrapMode() != QPlainTextEdit::NoWrap &&
                            (texto->wordWrapMode() == QTextOption::WrapAnywhere ||
                             texto->wordWrapMode() == QTextOption::WrapAtWordBoundaryOrAnywhere);
    return texto->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff &&
           (partelinas || texto->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff);
  }

  static Vista mirar(const std::function<void()>& abrir, const QString& ultimalina) {
    Vista vista;
    QTimer::singleShot(0, [&] {
      QWidget* caixa = QApplication::activeModalWidget();
      if (!caixa) return;
      vista.aberta = true;
      vista.caixasimple = qobject_cast<QMessageBox*>(caixa) != nullptr;
      const QRect pantalla = caixa->screen()->availableGeometry();
      vista.napantalla = pantalla.contains(caixa->frameGeometry());
      const auto botons = caixa->findChildren<QAbstractButton*>();
      vista.botonsnapantalla = !botons.isEmpty();
      for (const QAbstractButton* boton : botons)
        if (boton->isVisible())
          vista.botonsnapantalla &=
              pantalla.contains(QRect(boton->mapToGlobal(QPoint(0, 0)), boton->size()));
      for (const QLabel* etiqueta : caixa->findChildren<QLabel*>())
        vista.textoenteiro |=
            etiqueta->isVisible() && etiqueta->text().contains(ultimalina) && enteira(etiqueta);
      for (const QPlainTextEdit* texto : caixa->findChildren<QPlainTextEdit*>())
        vista.textoenteiro |=
            texto->isVisible() && texto->toPlainText().contains(ultimalina) && enteira(texto);
      caixa->close();
    });
    abrir();
    return vista;
  }

 private slots:
  // The end of a publication can list hundreds of files: every dialog keeps
  // its buttons on the screen and lets the whole text be read.
  void aLongTextScrollsAndTheButtonsStayOnTheScreen() {
    QStringList linas{"Estes arquivos:"};
    for (int i = 1; i <= 239; ++i) linas << QString("  /home/mestre/fotos/foto_%1.png").arg(i);
    const QString texto = linas.join('\n');
    Dialogos dialogos;
    const std::pair<const char*, std::function<void()>> casos[] = {
        {"aviso", [&] { dialogos.aviso(texto); }},
        {"aceptarCancelar", [&] { dialogos.aceptarCancelar(texto); }},
        {"siNon", [&] { dialogos.siNon(texto); }},
    };
    for (const auto& [nome, abrir] : casos) {
      const Vista vista = mirar(abrir, linas.last());
      QVERIFY2(vista.aberta, nome);
      QVERIFY2(vista.napantalla, nome);
      QVERIFY2(vista.botonsnapantalla, nome);
      QVERIFY2(vista.textoenteiro, nome);
    }
  }

  // Few lines that the box itself lays out long: many long paths, which
  // wrap into far more lines than they count, and one word longer than any
  // line, which cannot wrap at a blank.
  void aTextLongOnceLaidOutStaysOnTheScreenAndWhole() {
    QStringList rutas{"Estes arquivos:"};
    for (int i = 1; i <= 16; ++i)
      rutas << "  /home/mestre/" + QString("cartafol_%1/").arg(i).repeated(70) + "foto.png";
    const QString palabra = "/" + QString("abcdefghij").repeated(374);
    Dialogos dialogos;
    const struct {
      const char* nome;
      QString texto;
      std::function<void(const QString&)> abrir;
    } casos[] = {
        {"paths, siNon", rutas.join('\n'), [&](const QString& t) { dialogos.siNon(t); }},
        {"paths, aviso", rutas.join('\n'), [&](const QString& t) { dialogos.aviso(t); }},
        {"word, aviso", "Non se pode ler:\n" + palabra, [&](const QString& t) { dialogos.aviso(t); }},
        {"word, aceptarCancelar", palabra,
         [&](const QString& t) { dialogos.aceptarCancelar(t); }},
    };
    for (const auto& caso : casos) {
      const Vista vista = mirar([&] { caso.abrir(caso.texto); }, caso.texto.split('\n').last());
      QVERIFY2(vista.aberta, caso.nome);
      QVERIFY2(vista.napantalla, caso.nome);
      QVERIFY2(vista.botonsnapantalla, caso.nome);
      QVERIFY2(vista.textoenteiro, caso.nome);
    }
  }

  // A notice of a sentence or two, a path in it, is a plain message box.
  void aShortTextIsAPlainMessageBox() {
    Dialogos dialogos;
    for (const QString& texto :
         {QString("Listo."),
          QString("Non se puido crear o cartafol do libro.\n/home/mestre/libros/mates/recursos\n"
                  "Non ten permiso para escribir aí, así que o libro non se publicou.")}) {
      const Vista vista = mirar([&] { dialogos.aviso(texto); }, texto.split('\n').last());
      QVERIFY2(vista.caixasimple, qPrintable(texto));
      QVERIFY2(vista.napantalla, qPrintable(texto));
      QVERIFY2(vista.textoenteiro, qPrintable(texto));
    }
  }

  void theDefaultAnswerOfALongYesNoQuestionIsNo() {
    QStringList linas;
    for (int i = 1; i <= 100; ++i) linas << QString("/tmp/%1").arg(i);
    Dialogos dialogos;
    QTimer::singleShot(0,
                       [] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Return); });
    QVERIFY(!dialogos.siNon(linas.join('\n')));
  }
};

QTEST_MAIN(DialogosTest)
#include "dialogos_test.moc"
