// The page control: a stack of pages without a visible tab strip, selected
// by index. Selecting another page runs the old page's hide handler before
// the new page's show handler, and selecting the shown page runs nothing.
// The handlers are ours, not Qt's hide/show events, which also fire when the
// window is minimised and would then store or load a page by accident.
#pragma once

#include <QStackedWidget>
#include <functional>
#include <vector>

class Pestanas : public QStackedWidget {
  Q_OBJECT
 public:
  using Manexador = std::function<void()>;

  explicit Pestanas(QWidget* parent = nullptr);

  // Adds a page whose caption is its name (the "pasar", "identif" ... of
  // the program); returns its index.
  int engadir(QWidget* paxina, const QString& caption);
  void ponerManexadores(int indice, Manexador ao_amosar, Manexador ao_ocultar);

  void seleccionar(int indice);
  int seleccionada() const { return currentIndex(); }
  QString caption(int indice) const;
  // The first page whose caption is given, or nullptr.
  QWidget* paxinaDe(const QString& caption) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 private:
  struct Pestana {
    QString caption;
    Manexador ao_amosar;
    Manexador ao_ocultar;
  };
  std::vector<Pestana> pestanas_;
};
