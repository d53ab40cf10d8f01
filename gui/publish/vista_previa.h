// The preview of the book in the browser (btmirar): the HTML5 page
// temp_qob.html written into the run's private temporary folder, with the
// media addressed where they lie, and opened with the default browser.
#pragma once

#include <QUrl>
#include <functional>

#include "book/libro.h"
#include "publish/vista_publicar.h"

class Pestanas;

// Stores the open page through tab 2, writes the preview, shows the editor
// tab again whatever happened, and opens the page only when it was written.
// Returns whether the page was written.
bool btmirarClick(tovaru::Libro& libro, const tovaru::Cartafoles& cartafoles, Pestanas& tipaxinas,
                  tovaru::VistaPublicar& vista, const std::function<bool(const QUrl&)>& abrir);
