// Which columns of each page type hold a whole number: positions, sizes,
// opacities, times, counts. Every other column a type uses holds a text, a
// flag, a colour, a medium or a choice, as its book lines say. The page
// editors take only digits into an edit of a number column.
#pragma once

namespace tovaru {

// Whether column columna of a page of type tipo holds a whole number;
// false for an unknown type or column.
bool columnadenumero(int tipo, int columna);

}  // namespace tovaru
