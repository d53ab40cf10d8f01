/*
 * A list whose rows are reordered by dragging inside it; drags from elsewhere are refused, and the
 * move is made by hand with takeItem and insertItem.
 */
#include "shell/lista_orde.h"

#include <QDropEvent>

ListaOrde::ListaOrde(QWidget* parent) : QListWidget(parent) {
  setDragEnabled(true);
  setAcceptDrops(true);
  setDragDropMode(QAbstractItemView::DragDrop);
  setDefaultDropAction(Qt::MoveAction);
  setUniformItemSizes(true);
  setStyleSheet(QStringLiteral("QListWidget::item { height: %1px; }").arg(kAltoFila));
}

void ListaOrde::moverSeleccionada(const QPoint& punto) {
  const int orixe = currentRow();
  if (orixe < 0) return;
  const QModelIndex baixo = indexAt(punto);
  // With no row under the point the row goes last: with 5 rows, row 1 dropped on empty space gives
  // destino 4 and ends at the end.
  const int destino = baixo.isValid() ? baixo.row() : count() - 1;
  if (destino == orixe) return;
  QListWidgetItem* fila = takeItem(orixe);
  insertItem(destino, fila);
  setCurrentRow(destino);
}

void ListaOrde::dragEnterEvent(QDragEnterEvent* evento) {
  dragMoveEvent(evento);
}

void ListaOrde::dragMoveEvent(QDragMoveEvent* evento) {
  if (evento->source() == this)
    evento->acceptProposedAction();
  else
    evento->ignore();
}

void ListaOrde::dropEvent(QDropEvent* evento) {
  if (evento->source() != this) return evento->ignore();
  moverSeleccionada(evento->position().toPoint());
  // The move is done here; Qt must not remove the dragged row afterwards.
  evento->setDropAction(Qt::CopyAction);
  evento->accept();
}
