// Small pieces the text, link and gallery editors lay out their tabs with:
// named edits, labels, picture and sound slots, colour panels.
#pragma once

#include <QColor>
#include <QPalette>
#include <QSize>
#include <QString>
#include <functional>
#include <string>

class EditEtiquetada;
class EditorTipo;
class Imaxe;
class PanelCor;
class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QToolButton;
class QWidget;

namespace presentacion {

QString n(const char* prefixo, int numero);

// A labelled edit whose label a layout places (added beside it to fila).
EditEtiquetada* edit(QWidget* pai, const QString& nome, QBoxLayout* fila = nullptr,
                     const QString& lenda = {});
QLabel* rotulo(QWidget* pai, const QString& nome, const QString& texto = {});
QToolButton* borrar(QWidget* pai, const QString& nome);
QToolButton* tocar(QWidget* pai, const QString& nome);
Imaxe* imaxe(QWidget* pai, const QString& nome, int ancho = 96, int alto = 72);
// Picture, read-only name edit (none when nome is empty) and clear button.
QHBoxLayout* ranuraImaxe(QWidget* pai, const QString& imaxe, const QString& nome,
                         const QString& borrar, QSize tamano = {96, 72});
// Play button, read-only name edit and clear button.
QHBoxLayout* ranuraSon(QWidget* pai, const QString& tocar, const QString& nome,
                       const QString& borrar, const QString& lenda = {});
PanelCor* panelCor(QWidget* pai, const QString& nome, const QString& texto, const QColor& cor);

// The window's hidden picture that drops on edits pass to the slot routine.
Imaxe* temimx(EditorTipo& e);

// The button opens the HTML source editor on the viewer's text.
void abrirFonte(EditorTipo& e, const char* boton, const char* visor);

// What a new or opened book does to the tab: cores paints the panels'
// design colours again, visores empties its texts.
void aoReiniciar(EditorTipo& e, std::function<void()> cores, std::function<void()> visores = {});

// Runs feito whenever the mouse button is released over w (after the
// handlers that w had before).
void alSoltar(QWidget* w, std::function<void()> feito);

// The colour as the page keeps it (RRGGBB).
std::string corhtml(const QColor& cor);
void pintar(QWidget* w, QPalette::ColorRole papel, const QColor& cor);
// The colour dialog on the panel's colour; the chosen colour, now the
// panel's, or an invalid one when the author cancelled.
QColor escollerCor(EditorTipo& e, PanelCor* panel);

}  // namespace presentacion
