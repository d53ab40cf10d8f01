// The captions, labels and hints the caption table gives the main window's
// controls, found by their names; applied each time a language is applied.
#pragma once

#include <QString>
#include <functional>

class Pestanas;
class QWidget;

// textos(n) is caption n of the current language.
void ponerTextosXanela(QWidget* xanela, const Pestanas& tipaxinas,
                       const std::function<QString(int)>& textos);
