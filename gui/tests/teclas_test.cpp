/*
 * Table-driven test of teclas::comandoDaTecla, which maps a Qt key code, whether a page panel is
 * shown and whether the focus is in a text to a Comando. Page keys and F6, F9, F10 and F11 give a
 * command only with the panel shown. F12, letters and arrows give Nada. In a text the page keys
 * give Nada while the function keys keep their commands.
 */
#include <QtTest>

#include "shell/teclas.h"

using teclas::Comando;

class TeclasTest : public QObject {
  Q_OBJECT
 private slots:
  void comandoDaTecla_data() {
    QTest::addColumn<int>("tecla");
    QTest::addColumn<bool>("panel");
    QTest::addColumn<bool>("notexto");
    QTest::addColumn<int>("comando");
    // notexto comes last with a default of false, so only the text rows give it. The columns above
    // are in a different order.
    struct Caso {
      const char* nome;
      int tecla;
      bool panel;
      Comando comando;
      bool notexto = false;
    };
    const Caso casos[] = {
        {"PageUp goes on", Qt::Key_PageUp, true, Comando::Seguinte},
        {"PageDown goes back", Qt::Key_PageDown, true, Comando::Anterior},
        {"End", Qt::Key_End, true, Comando::Ultima},
        {"Home", Qt::Key_Home, true, Comando::Primeira},
        {"PageUp without panel", Qt::Key_PageUp, false, Comando::Nada},
        {"Home without panel", Qt::Key_Home, false, Comando::Nada},
        {"F1", Qt::Key_F1, false, Comando::Axuda},
        {"F2", Qt::Key_F2, false, Comando::NovoLibro},
        {"F3", Qt::Key_F3, false, Comando::Abrir},
        {"F4", Qt::Key_F4, false, Comando::Gardar},
        {"F5", Qt::Key_F5, false, Comando::Exportar},
        {"F6", Qt::Key_F6, true, Comando::Propiedades},
        {"F7", Qt::Key_F7, false, Comando::Paxinas},
        {"F8", Qt::Key_F8, false, Comando::NovaPaxina},
        {"F9", Qt::Key_F9, true, Comando::Clonar},
        {"F10", Qt::Key_F10, true, Comando::Borrar},
        {"F11", Qt::Key_F11, true, Comando::Ordenar},
        {"F9 without panel", Qt::Key_F9, false, Comando::Nada},
        {"F11 without panel", Qt::Key_F11, false, Comando::Nada},
        {"F12", Qt::Key_F12, true, Comando::Nada},
        {"a letter", Qt::Key_A, true, Comando::Nada},
        {"Up", Qt::Key_Up, true, Comando::Nada},
        // In a text the keys that move through it are the text's; the
        // others keep their commands.
        {"PageUp in a text", Qt::Key_PageUp, true, Comando::Nada, true},
        {"PageDown in a text", Qt::Key_PageDown, true, Comando::Nada, true},
        {"End in a text", Qt::Key_End, true, Comando::Nada, true},
        {"Home in a text", Qt::Key_Home, true, Comando::Nada, true},
        {"F4 in a text", Qt::Key_F4, true, Comando::Gardar, true},
        {"F9 in a text", Qt::Key_F9, true, Comando::Clonar, true},
    };
    // Comando is carried as int, so the data column and the comparison in comandoDaTecla use plain
    // integers.
    for (const Caso& c : casos)
      QTest::newRow(c.nome) << c.tecla << c.panel << c.notexto << static_cast<int>(c.comando);
  }
  void comandoDaTecla() {
    QFETCH(int, tecla);
    QFETCH(bool, panel);
    QFETCH(bool, notexto);
    QFETCH(int, comando);
    QCOMPARE(static_cast<int>(teclas::comandoDaTecla(tecla, panel, notexto)), comando);
  }
};

QTEST_MAIN(TeclasTest)
#include "teclas_test.moc"
