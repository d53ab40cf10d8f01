// The book settings tab and the export tab as a teacher sees them, in every
// interface language: every control fits in the page area of the window at
// its default size, no text is cut, and no control covers another.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QtTest>

#include "languages/taboa_idiomas.h"
#include "platform/pestanas.h"
#include "xanela_proba.h"

namespace {

// The page area of the window at its default size, on a small screen too.
const QRect kAreaPaxina(0, 0, 720, 570);

struct Control {
  QString nome;
  QRect lugar;  // in the tab's coordinates
  QWidget* widget;
};

bool visibleNaPestana(QWidget* w, QWidget* pestana) {
  for (QWidget* p = w; p && p != pestana; p = p->parentWidget())
    if (p->isHidden()) return false;
  return true;
}

QString nome(QWidget* w) {
  if (!w->objectName().isEmpty()) return w->objectName();
  // The label of a labelled edit is named after its edit.
  if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy())
    return l->buddy()->objectName() + " label";
  return w->metaObject()->className();
}

// What shows text or takes input; group boxes count by their title only,
// as the controls they frame lie over them.
QList<Control> controis(QWidget* pestana) {
  QList<Control> lista;
  for (QWidget* w : pestana->findChildren<QWidget*>()) {
    if (!visibleNaPestana(w, pestana) || w->width() <= 0 || w->height() <= 0) continue;
    const QRect lugar(w->mapTo(pestana, QPoint(0, 0)), w->size());
    if (auto* g = qobject_cast<QGroupBox*>(w)) {
      if (g->title().isEmpty()) continue;
      const QFontMetrics fm(g->font());
      lista.push_back(
          {nome(w) + " title",
           QRect(lugar.topLeft(), QSize(fm.horizontalAdvance(g->title()) + 16, fm.height())), w});
      continue;
    }
    if (auto* l = qobject_cast<QLabel*>(w); l && l->text().isEmpty() && l->pixmap().isNull())
      continue;
    if (qobject_cast<QLabel*>(w) || qobject_cast<QLineEdit*>(w) ||
        qobject_cast<QAbstractButton*>(w) || qobject_cast<QProgressBar*>(w) ||
        (qobject_cast<QAbstractItemView*>(w)))
      lista.push_back({nome(w), lugar, w});
  }
  return lista;
}

bool dentroDe(QWidget* w, QWidget* outro) {
  return w != outro && outro->isAncestorOf(w);
}

}  // namespace

class DisposicionTest : public QObject {
  Q_OBJECT

  static void comprobar(QWidget* pestana) {
    const QList<Control> lista = controis(pestana);
    QVERIFY(lista.size() > 10);
    for (const Control& c : lista) {
      QVERIFY2(kAreaPaxina.contains(c.lugar),
               qPrintable(QString("%1 lies outside the page area at %2,%3 %4x%5")
                              .arg(c.nome)
                              .arg(c.lugar.x())
                              .arg(c.lugar.y())
                              .arg(c.lugar.width())
                              .arg(c.lugar.height())));
      // Check boxes, buttons and labels show their whole caption.
      auto* etiqueta = qobject_cast<QLabel*>(c.widget);
      const bool texto = etiqueta || qobject_cast<QAbstractButton*>(c.widget);
      // A small tool button shows its one symbol within its frame.
      if (auto* b = qobject_cast<QToolButton*>(c.widget))
        QVERIFY2(b->fontMetrics().horizontalAdvance(b->text()) <= c.lugar.width() - 4,
                 qPrintable(c.nome + " cuts its symbol"));
      else if (texto && !(etiqueta && etiqueta->wordWrap()))
        QVERIFY2(c.widget->sizeHint().width() <= c.lugar.width() + 1,
                 qPrintable(QString("%1 cuts its text: needs %2, has %3")
                                .arg(c.nome)
                                .arg(c.widget->sizeHint().width())
                                .arg(c.lugar.width())));
    }
    for (int i = 0; i < lista.size(); ++i)
      for (int j = i + 1; j < lista.size(); ++j) {
        const Control& a = lista[i];
        const Control& b = lista[j];
        if (dentroDe(a.widget, b.widget) || dentroDe(b.widget, a.widget)) continue;
        QVERIFY2(!a.lugar.intersects(b.lugar),
                 qPrintable(QString("%1 and %2 overlap").arg(a.nome, b.nome)));
      }
  }

 private slots:
  void tabsFitWithoutOverlapsInEveryLanguage_data() { unhaFilaPorIdioma(); }

  void tabsFitWithoutOverlapsInEveryLanguage() {
    QFETCH(int, indice);
    XanelaProba x(QByteArray(tovaru::codigosidioma[indice].data()));
    x.novoLibroConPaxina(1);
    auto* rolo = x.control<QScrollArea>("modelos");

    x->bconfClick();
    QCoreApplication::processEvents();
    comprobar(x->tipaxinas()->paxinaDe("identif"));
    QVERIFY2(!rolo->horizontalScrollBar()->isVisible(),
             qPrintable(QString("page area %1 wide").arg(rolo->viewport()->width())));

    x->bgardarcomoClick();
    QCoreApplication::processEvents();
    comprobar(x->tipaxinas()->paxinaDe("exporta"));
    QVERIFY2(!rolo->horizontalScrollBar()->isVisible(),
             qPrintable(QString("page area %1 wide").arg(rolo->viewport()->width())));
  }
};

QTEST_MAIN(DisposicionTest)
#include "disposicion_test.moc"
