// The page-order list: rows 23 pixels high, dragged within the list itself.
// A row dropped on another takes its place; dropped below the last row it
// goes to the end.
#pragma once

#include <QListWidget>

class ListaOrde : public QListWidget {
  Q_OBJECT
 public:
  static constexpr int kAltoFila = 23;
  explicit ListaOrde(QWidget* parent = nullptr);

  // Moves the selected row as a drop at punto would.
  void moverSeleccionada(const QPoint& punto);

 protected:
  void dragEnterEvent(QDragEnterEvent* evento) override;
  void dragMoveEvent(QDragMoveEvent* evento) override;
  void dropEvent(QDropEvent* evento) override;
};
