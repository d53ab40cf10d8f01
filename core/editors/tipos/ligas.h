// What the menu editor shares with the window: its six entries and the
// switch between them.
#pragma once

#include <array>
#include <string>

#include "book/libro.h"
#include "editors/campo.h"

namespace tovaru::editores {

constexpr int kEntradasMenu = 6;

// The button colour a new book gives the menu editor's panel.
inline constexpr char kCorBotonNovo[] = "84E1FD";

// Entry n (1..6) of a menu page: its caption, its rich text n and its image.
constexpr int columnaLendaMenu(int n) { return 6 + n; }
constexpr int columnaImaxeMenu(int n) { return 21 + n; }  // colimxmenu

// The selected entry (botonmenu) and the text its viewer shows, as the
// menu editor keeps them in its Estado.
inline constexpr char kBotonMenu[] = "botonmenu";
inline constexpr char kVisorMenu[] = "visormenu";

// The selected entry, 1..6, or 0 when none is.
int botonmenu(const Estado& estado);

// Selects entry n: the entry being left keeps the viewer's text in its own
// page text, and the viewer takes entry n's text.
void escollerEntrada(std::array<std::string, kTextos + 1>& textos, Estado& estado, int n);

}  // namespace tovaru::editores
