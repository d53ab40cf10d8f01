// Which columns of each page type hold a whole number: positions, sizes,
// opacities, times, counts. Every other column a type uses holds a text, a
// flag, a colour, a medium or a choice, as its book lines say. The page
// editors take only digits into an edit of a number column.
//
// And which columns mean what they mean only in their own place: the
// numbers of one operation.
#pragma once

namespace tovaru {

// Whether column columna of a page of type tipo holds a whole number;
// false for an unknown type or column.
bool columnadenumero(int tipo, int columna);

// Whether column columna of a page of type tipo is a place of its own: an
// operand, a numerator, a denominator, whose value one place further on is
// another number of the operation. The items of a list (answers, pairs,
// labels) are no such places: one place up they mean the same.
bool columnadelugar(int tipo, int columna);

}  // namespace tovaru
