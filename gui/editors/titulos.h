// The title each page type's editor writes into the title bar.
#pragma once

#include <QString>
#include <functional>

// textos(n) is caption n of the caption table. Types outside 1..51 have none.
QString tituloTipo(int tipo, const std::function<QString(int)>& textos);
