// Drag and drop from the resource galleries onto the editors. A drag
// carries the gallery selection under a MIME type of our own; whether a
// target takes it is decided from that selection alone, never from where
// the drag came from.
#pragma once

#include <QPoint>
#include <functional>

class QWidget;

inline constexpr char kMimeRecurso[] = "application/x-tovaru-recurso";

// Makes destino a drop target: acepta is its drag-over test, soltar its drop
// handler. Drags of anything else (text, files from outside) are refused.
void aceptarSoltar(QWidget* destino, std::function<bool()> acepta, std::function<void()> soltar);
// The same for a drop that needs where it fell, in the target's own
// coordinates (pictures placed where they are dropped).
void aceptarSoltar(QWidget* destino, std::function<bool()> acepta,
                   std::function<void(QPoint)> soltar);

// The same for a target that takes drags of its own (a memo moving its
// text): only drags from the galleries are judged here, others are left to
// destino.
void aceptarSoltarDaGaleria(QWidget* destino, std::function<bool()> acepta,
                            std::function<void()> soltar);
