// Small makers of the controls the word and maths editors lay out
// themselves, named as the page's description names them.
#pragma once

#include <QString>

class EditEtiquetada;
class Imaxe;
class QToolButton;
class QWidget;

// An edit whose label the layout places. The page's description limits
// what may be typed into it (EditorTipo::ponerLimites).
EditEtiquetada* editNomeado(QWidget* pai, const QString& nome);
// A picture slot's picture.
Imaxe* imaxeNomeada(QWidget* pai, const QString& nome, int ancho = 96, int alto = 72);
// A small button: clear ("✕") or play ("▶", disabled until a sound is set).
QToolButton* botonNomeado(QWidget* pai, const QString& nome, const QString& texto);
