// The page-type palette of the chooser tab: six category buttons down the
// left edge and one button per page type, sorted by caption in three
// columns. Built again, unhighlighted, whenever the captions change.
#pragma once

#include <QString>
#include <functional>
#include <vector>

class PanelBoton;
class QWidget;

// The type buttons in palette order: (caption, type index 0..50) pairs
// sorted by caption ignoring letter case, equal captions by type. Each pair
// keeps its type, so no caption is ever looked up again.
std::vector<std::pair<QString, int>> ordenarTipos(const std::function<QString(int)>& textos);

class Paleta {
 public:
  static constexpr int kCategorias = 6;

  // textos(n) is caption n of the caption table; ao_escoller receives the
  // type index (type - 1) of a pressed type button.
  Paleta(QWidget* paneltipos, std::function<QString(int)> textos,
         std::function<void(int)> ao_escoller);
  ~Paleta();

  void crearpaneltipos();
  void liberarpaneltipos();
  void desmarcartipos();
  void marcarcategoria(int categoria);

  const std::vector<PanelBoton*>& botonestipo() const { return botonestipo_; }
  const std::vector<PanelBoton*>& botonescategoria() const { return botonescategoria_; }

 private:
  QWidget* paneltipos_;
  std::function<QString(int)> textos_;
  std::function<void(int)> ao_escoller_;
  std::vector<PanelBoton*> botonescategoria_;
  std::vector<PanelBoton*> botonestipo_;  // index = type - 1
};
