// What a teacher's click reaches: on every page type's editor and on the
// book settings tab, in the window at its designed size, each edit, button,
// check box, radio button and drop-down list takes a click at its centre and
// just inside its four corners, once the page area has scrolled that point
// into view. A label, panel or box lying unseen over it would take the click.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QtTest>

#include "book/catalogo.h"
#include "platform/pestanas.h"
#include "xanela_proba.h"

namespace {

// The window as designed, on a screen where it is not laid out for small screens.
const QSize kXanela(889, 640);

bool visibleNaPestana(QWidget* w, QWidget* pestana) {
  for (QWidget* p = w; p && p != pestana; p = p->parentWidget())
    if (p->isHidden()) return false;
  return true;
}

QList<QWidget*> controis(QWidget* pestana) {
  QList<QWidget*> lista;
  for (QWidget* w : pestana->findChildren<QWidget*>()) {
    if (!visibleNaPestana(w, pestana) || w->width() <= 2 || w->height() <= 2) continue;
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractButton*>(w) ||
        qobject_cast<QComboBox*>(w))
      lista << w;
  }
  return lista;
}

QString describir(QWidget* w) {
  if (!w) return "nothing";
  return QString("%1 (%2)").arg(w->objectName(), w->metaObject()->className());
}

// Every control of the shown tab takes the clicks at its centre and corners;
// the first one that does not is named.
QString primeiroSenClic(XanelaPrincipal& xanela, QWidget* pestana) {
  auto* rolo = xanela.findChild<QScrollArea*>("modelos");
  for (QWidget* control : controis(pestana)) {
    const QRect dentro = control->rect().adjusted(1, 1, -1, -1);
    for (const QPoint punto : {dentro.center(), dentro.topLeft(), dentro.topRight(),
                               dentro.bottomLeft(), dentro.bottomRight()}) {
      const QPoint enPestanas = control->mapTo(rolo->widget(), punto);
      rolo->ensureVisible(enPestanas.x(), enPestanas.y(), 2, 2);
      QCoreApplication::processEvents();
      QWidget* atopado = xanela.childAt(control->mapTo(&xanela, punto));
      if (atopado != control && !control->isAncestorOf(atopado))
        return QString("%1 at %2,%3 of its %4x%5 takes no click: %6 lies there")
            .arg(describir(control))
            .arg(punto.x())
            .arg(punto.y())
            .arg(control->width())
            .arg(control->height())
            .arg(describir(atopado));
    }
  }
  return {};
}

}  // namespace

class CliquesTest : public QObject {
  Q_OBJECT

 private slots:
  void everyControlTakesItsClicks_data() {
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("antes");  // a button the teacher clicks first
    QTest::newRow("settings") << 0 << QString();
    for (const tovaru::TipoPaxina& t : tovaru::catalogo())
      QTest::newRow(qPrintable(QString("%1 %2").arg(t.tipo).arg(t.nome.data()))) << t.tipo << QString();
    QTest::newRow("15 menu, entry 2 chosen") << 15 << "boton2";
    QTest::newRow("26 opera, minus chosen") << 26 << "chopera2";
  }

  void everyControlTakesItsClicks() {
    QFETCH(int, tipo);
    QFETCH(QString, antes);
    XanelaProba x;
    x->resize(kXanela);
    QCoreApplication::processEvents();
    QCOMPARE(x->size(), kXanela);
    x.novoLibroConPaxina(tipo == 0 ? 0 : tipo - 1);
    if (tipo == 0) x->bconfClick();
    if (!antes.isEmpty()) x.control<QAbstractButton>(qPrintable(antes))->click();
    QCoreApplication::processEvents();
    QWidget* pestana = x->tipaxinas()->currentWidget();
    QCOMPARE(x->tipaxinas()->currentIndex(),
             tipo == 0 ? int(XanelaPrincipal::kIdentif) : tovaru::tipopaxina(tipo)->tab);
    const QString fallo = primeiroSenClic(*x, pestana);
    QVERIFY2(fallo.isEmpty(), qPrintable(fallo));
  }
};

// The offscreen screen is smaller than the window by default, which would lay
// the window out for small screens; a screen of ordinary size is asked for.
int main(int argc, char** argv) {
  QTemporaryDir cartafol;
  if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
    const QString config = cartafol.filePath("pantalla.json");
    escribir(config, R"({"screens": [{"name": "proba", "x": 0, "y": 0, "width": 1280,
                         "height": 1024, "logicalDpi": 96}]})");
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toUtf8());
  }
  QApplication app(argc, argv);
  CliquesTest proba;
  return QTest::qExec(&proba, argc, argv);
}

#include "cliques_test.moc"
