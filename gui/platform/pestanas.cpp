/*
 * A stacked widget whose pages are added with a caption. Optional show and hide handlers are kept
 * in pestanas_ at the same index as their page. seleccionar runs these handlers around the index
 * change, and both size hints follow only the current page.
 */
#include "platform/pestanas.h"

#include <QLayout>

Pestanas::Pestanas(QWidget* parent) : QStackedWidget(parent) {
  // Only the shown page decides the control's size, so one large editor does
  // not give every other page scroll bars.
  layout()->setSizeConstraint(QLayout::SetNoConstraint);
  // The hints depend on which page is shown, so each change of page asks the layout to read them
  // again.
  connect(this, &QStackedWidget::currentChanged, this, &QWidget::updateGeometry);
}

QSize Pestanas::sizeHint() const {
  const QWidget* p = currentWidget();
  return p ? p->sizeHint().expandedTo(p->minimumSize()) : QStackedWidget::sizeHint();
}

QSize Pestanas::minimumSizeHint() const {
  const QWidget* p = currentWidget();
  return p ? p->minimumSizeHint().expandedTo(p->minimumSize()) : QSize();
}

int Pestanas::engadir(QWidget* paxina, const QString& caption) {
  pestanas_.push_back({caption, {}, {}});
  return addWidget(paxina);
}

void Pestanas::ponerManexadores(int indice, Manexador ao_amosar, Manexador ao_ocultar) {
  // at() throws on an index that engadir never returned.
  Pestana& p = pestanas_.at(static_cast<size_t>(indice));
  p.ao_amosar = std::move(ao_amosar);
  p.ao_ocultar = std::move(ao_ocultar);
}

void Pestanas::seleccionar(int indice) {
  if (indice < 0 || indice >= count() || indice == currentIndex()) return;
  const int vella = currentIndex();
  // vella is -1 before any page has been shown, and then no hide handler runs.
  if (vella >= 0 && pestanas_[static_cast<size_t>(vella)].ao_ocultar)
    pestanas_[static_cast<size_t>(vella)].ao_ocultar();
  setCurrentIndex(indice);
  if (pestanas_[static_cast<size_t>(indice)].ao_amosar)
    pestanas_[static_cast<size_t>(indice)].ao_amosar();
}

QString Pestanas::caption(int indice) const {
  if (indice < 0 || indice >= count()) return {};
  return pestanas_[static_cast<size_t>(indice)].caption;
}

QWidget* Pestanas::paxinaDe(const QString& caption) const {
  for (size_t i = 0; i < pestanas_.size(); ++i)
    if (pestanas_[i].caption == caption) return widget(static_cast<int>(i));
  return nullptr;
}
