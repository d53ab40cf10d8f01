// Puts on the main window's controls, found by their names, the captions,
// labels and hints the core's tables give them (languages/lendas_xanela.h);
// applied each time a language is applied.
#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "languages/mensaxes.h"

class Pestanas;
class QWidget;

// A caption target: the caption of its tab (empty: the window outside the
// tabs) and the control's name.
struct DestinoTexto {
  QString pestana;
  QString control;
};

// The targets of the caption table that name no control of the right kind
// (a label target must be a labelled edit): the controls of editors not
// built yet.
std::vector<DestinoTexto> destinosSenControl(QWidget* xanela, const Pestanas& tipaxinas);

// textos(n) is caption n of the current language, mensaxes(m) message m in it.
void ponerTextosXanela(QWidget* xanela, const Pestanas& tipaxinas,
                       const std::function<QString(int)>& textos,
                       const std::function<QString(tovaru::Mensaxe)>& mensaxes);
