// The six clock faces an author chooses from on a clock page, drawn by the
// program: 1 numbers, 2 Roman numbers, 3 the four quarters, 4 marks only,
// 5 numbers and minute marks, 6 a digital clock.
#pragma once

#include <QPixmap>

QPixmap esferaReloxo(int forma, int lado);
