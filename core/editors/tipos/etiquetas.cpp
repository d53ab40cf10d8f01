// The editors of labels and movable images: the author places points,
// labels and pictures on a picture with the mouse.
#include <string>

#include "editors/descricions.h"
#include "editors/tipos/etiquetas.h"

namespace tovaru::editores {

namespace {

std::string n(const char* prefixo, int numero) {
  return prefixo + std::to_string(numero);
}

// Left from columns 7..12 and Top from 19..24 of six controls.
void posicions(Descricion& d, const char* prefixo, int primeiro, int x, const int (&y)[6],
               bool escribeDefecto) {
  for (int k = 0; k < 6; ++k)
    d.posicion(n(prefixo, primeiro + k), Eixo::Left, 7 + k, x).escribeDefecto = escribeDefecto;
  for (int k = 0; k < 6; ++k)
    d.posicion(n(prefixo, primeiro + k), Eixo::Top, 19 + k, y[k]).escribeDefecto = escribeDefecto;
}

Descricion etiquetas() {
  Descricion d(Tipo::etiquetas);
  d.imaxe("Imxetiq", "nomimxetiq", col::imaxe, "borraimxetiq");
  d.textos("etiq", 6, 1);
  d.rotulo("GroupBox34", "etiq");
  posicions(d, "punto", 1, 400, {10, 40, 90, 130, 170, 210}, true);
  // An empty kind is the first; a kind no button stands for keeps the
  // button selected before.
  d.gancho(
      [](Contexto& x) {
        if (!x.fila[col::modo].empty()) return;
        for (int k = 1; k <= 9; ++k) x.estado[n("modoetiq", k)] = k == 1 ? "1" : "0";
      },
      {});
  std::vector<std::pair<std::string, std::string>> modos;
  for (int k = 1; k <= 9; ++k) modos.emplace_back(n("modoetiq", k), std::to_string(k));
  d.radio("GroupBox55", col::modo, std::move(modos));
  d.lendas({{"modoetiq1", " Mostrar información"},
            {"modoetiq2", " Escribir textos"},
            {"modoetiq3", " Arrastrar etiquetas"},
            {"modoetiq4", " Reproducir son"},
            {"modoetiq5", " Pasar rato"},
            {"modoetiq6", " Texto"},
            {"modoetiq7", " Seleccionar"},
            {"modoetiq8", " Enlace"},
            {"modoetiq9", " Unir"}});
  return d;
}

// The three options of a moveimx page share column 26: "1" shows the
// targets, "2" takes any order, "3" places freely.
constexpr const char* kOpcions[] = {"movimxver", "senorde", "libre"};

Descricion moveimx() {
  Descricion d(Tipo::moveimx);
  for (int k = 0; k < 3; ++k) {
    Campo& opcion = d.marca(kOpcions[k], col::modo);
    opcion.clave = std::to_string(k + 1);
    opcion.gardase = false;
  }
  d.gancho({},
           [](Contexto& x) {
             std::string modo = "0";
             for (int k = 0; k < 3; ++k)
               if (x.estado[kOpcions[k]] == "1") modo = std::to_string(k + 1);
             x.fila[col::modo] = modo;
           },
           {col::modo});
  d.imaxe("imxmov", "imxmovnom", col::imaxe, "SpeedButton81");
  for (int k = 1; k <= 6; ++k) d.imaxe(n("imxmov", k), "etiquetaoculta", k, "");
  // A picture the page lacks starts from its own place, whatever its
  // position columns held.
  d.gancho(
      [](Contexto& x) {
        for (int k = 1; k <= 6; ++k) {
          if (!x.fila[static_cast<size_t>(k)].empty()) continue;
          x.fila[static_cast<size_t>(6 + k)] = std::to_string(kPosxImxMov);
          x.fila[static_cast<size_t>(18 + k)] = std::to_string(posyImxMov(k));
        }
      },
      {}, {7, 8, 9, 10, 11, 12, 19, 20, 21, 22, 23, 24});
  posicions(d, "imxmov", 1, 400, {50, 100, 150, 200, 250, 300}, false);
  d.lendas({{"movimxver", "Ver destino"}, {"senorde", "Sen orde"}, {"libre", "Libre "},
            {"GroupBox69", " Opcións "}});
  return d;
}

Descricion etiquetas2() {
  Descricion d(Tipo::etiquetas2);
  d.imaxe("imxetiq2", "nomimxetiq2", col::imaxe, "SpeedButton173");
  // The picture's place is stored from the two edits, which follow it.
  for (Eixo eixo : {Eixo::Left, Eixo::Top}) {
    Campo& sitio = d.posicion("imxetiq2", eixo, eixo == Eixo::Left ? col::imaxeposx : col::imaxeposy, 0);
    sitio.escribeDefecto = true;
    sitio.gardase = false;
  }
  d.texto("imxetiq2x", col::imaxeposx);
  d.texto("imxetiq2y", col::imaxeposy);
  d.textos("Edit", 6, 1, 18);
  posicions(d, "Panel", 49, 470, {50, 90, 130, 170, 210, 250}, false);
  d.texto("etq2tam", col::valor).lonxitudeMaxima = 2;
  Campo& modo = d.radio("GroupBox82", col::modo, {{"chetiq21", "0"}, {"chetiq23", "1"}, {"chetiq22", "2"}});
  modo.porEnteiro = true;
  d.lendas({{"imxetiq2x", "X"}, {"imxetiq2y", "Y"}, {"chetiq21", " Mostrar Información"},
            {"chetiq23", " Escribir"}, {"chetiq22", " Arrastrar"}});
  return d;
}

}  // namespace

void engadirEtiquetas(Descricions& d) {
  for (auto describir : {etiquetas, moveimx, etiquetas2}) d.push_back(describir());
}

}  // namespace tovaru::editores
