// What the text and presentation editors share with the window.
#pragma once

#include <string>

#include "book/libro.h"

namespace tovaru::editores {

// The smallest side of the imaxetext text frame a page keeps; a smaller one
// loads as 200.
constexpr int kMinimoCaixaTexto = 30;

// Column 10 of an esquema page: "1" once its text holds line breaks rather
// than the "|" separators of the book file.
constexpr int kEsquemaConvertido = 10;

// Turns the "|" separators of an outline into line breaks, once.
void converterEsquema(paxina& fila, std::string& texto);

}  // namespace tovaru::editores
