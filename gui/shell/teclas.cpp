#include "shell/teclas.h"

#include <Qt>
#include <array>

namespace teclas {
namespace {

struct Fila {
  int tecla;
  bool so_con_panel;  // only while the navigation panel is set visible
  Comando comando;
};

constexpr std::array<Fila, 15> kTaboa = {{
    {Qt::Key_PageUp, true, Comando::Seguinte},
    {Qt::Key_PageDown, true, Comando::Anterior},
    {Qt::Key_End, true, Comando::Ultima},
    {Qt::Key_Home, true, Comando::Primeira},
    {Qt::Key_F1, false, Comando::Axuda},
    {Qt::Key_F2, false, Comando::NovoLibro},
    {Qt::Key_F3, false, Comando::Abrir},
    {Qt::Key_F4, false, Comando::Gardar},
    {Qt::Key_F5, false, Comando::Exportar},
    {Qt::Key_F6, false, Comando::Propiedades},
    {Qt::Key_F7, false, Comando::Paxinas},
    {Qt::Key_F8, false, Comando::NovaPaxina},
    {Qt::Key_F9, true, Comando::Clonar},
    {Qt::Key_F10, true, Comando::Borrar},
    {Qt::Key_F11, true, Comando::Ordenar},
}};

}  // namespace

Comando comandoDaTecla(int tecla, bool panelsonavega) {
  for (const Fila& f : kTaboa)
    if (f.tecla == tecla) return (!f.so_con_panel || panelsonavega) ? f.comando : Comando::Nada;
  return Comando::Nada;
}

}  // namespace teclas
