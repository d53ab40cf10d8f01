// The pictures beside choices that have no words of their own, drawn by the
// program so that each shows what it asks: the two kinds of a text to put
// in order (its words, its letters) and the four layouts of a template page
// (picture above the text, side by side, a wide picture beside it, the text
// above the picture).
#pragma once

#include <QPixmap>

QPixmap mostraOrdenar(int tipo, int ancho, int alto);
QPixmap mostraPlantilla(int forma, int ancho, int alto);
