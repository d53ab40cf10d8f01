// The page-table moves behind the page list: insert, delete, clone and a new
// order. They work on the model only; the window selects the tabs around them.
#pragma once

#include <string>
#include <vector>

#include "book/libro.h"

namespace tovaru {

// Inserts n empty pages after the open one and makes the first of them the
// open page. Returns false, changing nothing, when n is below 1 or the book
// would reach 100 pages.
bool paxinanova(Libro& libro, int n);

// Removes the open page; the pages after it move up and the open page becomes
// the one before (page 1 stays open when it was deleted and pages remain).
void borrarpaxina(Libro& libro);

// Row destino becomes a copy of row orixe: 42 columns and six texts.
void copiarpaxina(Libro& libro, int orixe, int destino);

// The page-order list line of page i: two digits, " >" and the header text.
std::string entradaorde(const Libro& libro, int paxina);

// Page i becomes a copy of the old page orixes[i-1]; every copy is taken
// before any page is written. Sources outside the book count as page 1.
void aplicarorde(Libro& libro, const std::vector<int>& orixes);

// The source page number of an order-list line: its first two characters,
// 1 when they are not a number.
int orixedaentrada(const std::string& entrada);

}  // namespace tovaru
