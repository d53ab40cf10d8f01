// What the classifying, picture and label editors add to the shared
// control makers: edits with their design labels, boxes and colours.
#pragma once

#include <QColor>
#include <QGroupBox>
#include <QString>
#include <QToolButton>

#include "editors/imaxe.h"
#include "editors/tipos/controis.h"
#include "platform/edit_etiquetada.h"

class QGridLayout;

namespace pezas {

inline QString n(const char* prefixo, int numero) {
  return prefixo + QString::number(numero);
}

// An edit with its design label, placed by a layout; maximo limits typing.
EditEtiquetada* edit(QWidget* pai, const QString& nome, const QString& lenda = {},
                     int maximo = 0);
// A read-only edit that shows a slot's file name.
EditEtiquetada* nomeRanura(QWidget* pai, const QString& nome, const QString& lenda = {});
// A slot's clear button.
QToolButton* quitar(QWidget* pai, const QString& nome);
QGroupBox* caixa(QWidget* pai, const QString& nome, const QString& titulo);
// The edit's label and the edit on one row of a grid.
void fila(QGridLayout* grade, int fila, EditEtiquetada* e, int columna = 0);
// A box painted in a colour (the item boxes that follow a colour panel).
void pintar(QWidget* caixa, const QColor& cor);

// A picture inside a preview takes its picture's size, or baleira while it
// has none.
void axustar(Imaxe* imaxe, QSize baleira);

}  // namespace pezas
