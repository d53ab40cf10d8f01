// The program's name and version as the window, the splash and the version
// menu item show it.
#pragma once

#include <QString>

inline const QString kTituloVersion = QStringLiteral("Tovaru  v5.6.2");
