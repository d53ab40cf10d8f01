// The pictures beside choices whose words alone do not tell them apart,
// drawn by the program so that each shows what it asks: the two kinds of a
// text to put in order (its words, its letters), the four layouts of a
// template page (picture above the text, side by side, a wide picture beside
// it, the text above the picture) and the four divisions of a random
// operation (on one line or set out in a box, leaving a remainder or exact).
#pragma once

#include <QPixmap>

QPixmap mostraOrdenar(int tipo, int ancho, int alto);
QPixmap mostraPlantilla(int forma, int ancho, int alto);
// An exact division shows 8 and 2, another 7 and 2: its dividend first, then
// "÷" on one line, or in a box the divisor on the right over its bar.
QPixmap mostraDivision(bool exacta, bool enCaixa, int ancho, int alto);
