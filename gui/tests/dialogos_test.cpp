#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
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
    bool textoenteiro = false;      // the last line can be read in it
  };

  static Vista mirar(const std::function<void()>& abrir, const QString& ultimalina) {
    Vista vista;
    QTimer::singleShot(0, [&] {
      QWidget* caixa = QApplication::activeModalWidget();
      if (!caixa) return;
      vista.aberta = true;
      const QRect pantalla = caixa->screen()->availableGeometry();
      vista.napantalla = pantalla.contains(caixa->frameGeometry());
      const auto botons = caixa->findChildren<QAbstractButton*>();
      vista.botonsnapantalla = !botons.isEmpty();
      for (const QAbstractButton* boton : botons)
        if (boton->isVisible())
          vista.botonsnapantalla &=
              pantalla.contains(QRect(boton->mapToGlobal(QPoint(0, 0)), boton->size()));
      for (const QLabel* etiqueta : caixa->findChildren<QLabel*>())
        vista.textoenteiro |= etiqueta->isVisible() && etiqueta->text().contains(ultimalina);
      for (const QPlainTextEdit* texto : caixa->findChildren<QPlainTextEdit*>())
        vista.textoenteiro |= texto->isVisible() && texto->toPlainText().contains(ultimalina);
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

  void aShortTextIsAPlainMessageBox() {
    Dialogos dialogos;
    const Vista vista = mirar([&] { dialogos.aviso("Listo."); }, "Listo.");
    QVERIFY(vista.napantalla);
    QVERIFY(vista.textoenteiro);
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
