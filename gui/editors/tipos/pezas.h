// Small builders the classifying, picture and label editors lay their tabs
// out with: named edits, picture slots, clear buttons and boxes.
#pragma once

#include <QColor>
#include <QGroupBox>
#include <QString>
#include <QToolButton>

#include "editors/imaxe.h"
#include "platform/edit_etiquetada.h"

class QGridLayout;

namespace pezas {

inline QString n(const char* prefixo, int numero) {
  return prefixo + QString::number(numero);
}

// An edit whose label a layout places; maximo limits typing.
EditEtiquetada* edit(QWidget* pai, const QString& nome, const QString& lenda = {},
                     int maximo = 0);
// A read-only edit that shows a slot's file name.
EditEtiquetada* nomeRanura(QWidget* pai, const QString& nome, const QString& lenda = {});
Imaxe* imaxe(QWidget* pai, const QString& nome, int ancho = 96, int alto = 72);
QToolButton* quitar(QWidget* pai, const QString& nome);
QGroupBox* caixa(QWidget* pai, const QString& nome, const QString& titulo);
// The edit's label and the edit on one row of a grid.
void fila(QGridLayout* grade, int fila, EditEtiquetada* e, int columna = 0);
// A box painted in a colour (the item boxes that follow a colour panel).
void pintar(QWidget* caixa, const QColor& cor);

}  // namespace pezas
