/*
 * Maps keys to main-window commands through a fixed table and decides when a key belongs to a text
 * control instead. comandoDaTecla uses the first row whose key matches, editaTexto recognises text
 * controls, and focoForaDoTexto pulls the focus away from a text after a command that a key
 * started.
 */
#include "shell/teclas.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <Qt>
#include <array>

namespace teclas {
namespace {

struct Fila {
  int tecla;
  bool so_con_panel;  // only while the navigation panel is set visible
  bool do_texto;      // moves through a text: the text's while one has the focus
  Comando comando;
};

// The four page-moving keys need the panel shown and no text focus. F9 to F11 need only the panel,
// and F1 to F8 always apply.
constexpr std::array<Fila, 15> kTaboa = {{
    {Qt::Key_PageUp, true, true, Comando::Seguinte},
    {Qt::Key_PageDown, true, true, Comando::Anterior},
    {Qt::Key_End, true, true, Comando::Ultima},
    {Qt::Key_Home, true, true, Comando::Primeira},
    {Qt::Key_F1, false, false, Comando::Axuda},
    {Qt::Key_F2, false, false, Comando::NovoLibro},
    {Qt::Key_F3, false, false, Comando::Abrir},
    {Qt::Key_F4, false, false, Comando::Gardar},
    {Qt::Key_F5, false, false, Comando::Exportar},
    {Qt::Key_F6, false, false, Comando::Propiedades},
    {Qt::Key_F7, false, false, Comando::Paxinas},
    {Qt::Key_F8, false, false, Comando::NovaPaxina},
    {Qt::Key_F9, true, false, Comando::Clonar},
    {Qt::Key_F10, true, false, Comando::Borrar},
    {Qt::Key_F11, true, false, Comando::Ordenar},
}};

}  // namespace

// Examples: PageUp with the panel shown and no text focus gives Seguinte, but with a text focused
// it gives Nada. F10 with the panel hidden gives Nada, and a key not in the table gives Nada.
Comando comandoDaTecla(int tecla, bool panelsonavega, bool notexto) {
  for (const Fila& f : kTaboa)
    if (f.tecla == tecla)
      return (!f.so_con_panel || panelsonavega) && !(f.do_texto && notexto) ? f.comando
                                                                             : Comando::Nada;
  return Comando::Nada;
}

// A combo box counts only when it is editable. The other classes are matched with qobject_cast, so
// subclasses count too, and a null control gives false.
bool editaTexto(const QWidget* control) {
  if (const auto* lista = qobject_cast<const QComboBox*>(control)) return lista->isEditable();
  return qobject_cast<const QLineEdit*>(control) || qobject_cast<const QPlainTextEdit*>(control) ||
         qobject_cast<const QTextEdit*>(control) || qobject_cast<const QAbstractSpinBox*>(control);
}

// Does nothing unless the widget that has the focus now is a text control.
void focoForaDoTexto(QWidget* antes, QWidget* paxina) {
  if (!editaTexto(QApplication::focusWidget())) return;
  if (antes && antes->isVisible() && antes->isEnabled())
    antes->setFocus();
  else if (paxina)
    paxina->setFocus();
}

}  // namespace teclas
