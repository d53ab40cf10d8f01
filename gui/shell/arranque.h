// Start-up as the program does it: the splash while the main window is made,
// then the book named on the command line.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "shell/xanela_principal.h"

// Makes and shows the main window with the data folder dirprograma; when
// argumentos (the program's, its name first) name a book, opens it on its
// first page.
std::unique_ptr<XanelaPrincipal> arrancar(const QString& dirprograma, const QStringList& argumentos);
