// The words the window shows a control of a page-type editor by: the
// caption of a check box, a radio group or a colour panel, the label beside
// an edit or beside a slot's file name, as the caption table, the
// program's own messages or the window's design give it; for a radio group
// without one, the captions of its buttons; for a control without one of
// its own, the label beside it or heading its numbered family, or the
// title of the box it lies in. A caption without a letter (an item's
// number, an arrow) names nothing.
#pragma once

#include <optional>

#include "editors/descricion.h"
#include "languages/lendas_xanela.h"

namespace tovaru::editores {

std::optional<Lenda> lendacampo(const Descricion& d, const Campo& c);

// The same for a column the tab's handlers write (see
// Descricion::columnasManexadores): the label of the edit that shows it.
std::optional<Lenda> lendamanexador(const Descricion& d, int columna);

}  // namespace tovaru::editores
