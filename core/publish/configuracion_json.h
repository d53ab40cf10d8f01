// The book-wide texts of the HTML5 page: the settings JSON ("[[confqob]]")
// and the book menu ("[[menu]]").
#pragma once

#include <string>

#include "book/libro.h"
#include "publish/enderezos.h"

namespace tovaru {

// The settings JSON. Like the book-file writers it fills the two message
// texts ("CORRECTO", "INCORRECTO") and an empty help path from the help
// edit, so the book changes as it does when it is saved.
std::string configuracionjson(Libro& libro, const Enderezos& enderezos);

// The book menu as a list of links, or "" when the menu is horizontal or its
// first link has no caption.
std::string menuhtml(const Config& config);

}  // namespace tovaru
