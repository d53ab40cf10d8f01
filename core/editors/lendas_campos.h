// The words the window shows a control of a page-type editor by: the
// caption of a check box, a radio group or a colour panel, the label beside
// an edit or beside a slot's file name, as the caption table, the
// program's own messages or the window's design give it; for a control
// without one of its own, the label beside it or heading its numbered
// family. A caption without a letter (an item's number, an arrow) names
// nothing.
#pragma once

#include <optional>

#include "editors/descricion.h"
#include "languages/lendas_xanela.h"

namespace tovaru::editores {

std::optional<Lenda> lendacampo(const Descricion& d, const Campo& c);

}  // namespace tovaru::editores
