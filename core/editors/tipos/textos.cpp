// The editors of text and presentation pages: a text with a picture placed
// by the mouse, an embedded external activity, a plain text, a template
// page and an outline.
#include "editors/descricions.h"
#include "editors/tipos/textos.h"
#include "text/texto.h"

namespace tovaru::editores {

namespace {

// Column 30: the page has a background colour of its own; without it the
// background column takes the book's colour on every load.
constexpr int kFondoPropio = 30;

void coresPaxina(Descricion& d, const std::string& fondo, const std::string& marca,
                 const std::string& texto) {
  Campo& f = d.cor(fondo, col::cfondo, "FFFFFF");
  f.corInicial = CorInicial::fondoLibro;
  f.columnaPropia = kFondoPropio;
  f.marcaPropia = marca;
  d.cor(texto, col::ctexto, "000000").corInicial = CorInicial::textoLibro;
  d.marca(marca, kFondoPropio);
}

Descricion imaxetext() {
  Descricion d(Tipo::imaxetext);
  d.imaxe("Image3", "txtimtxt", col::imaxe, "SpeedButton22");
  d.marca("autoimx", 15);
  d.texto("altimtx", col::imaxealt);
  // The frames sit where the page says; an empty or unreadable position is
  // written with its default so that the page row and the preview agree.
  struct Lugar {
    const char* control;
    Eixo eixo;
    int columna;
    int defecto;
    int minimo;
  };
  const Lugar lugares[] = {
      {"bimax", Eixo::Left, col::imaxeposx, 0, INT_MIN},
      {"bimax", Eixo::Top, col::imaxeposy, 0, INT_MIN},
      {"basetext", Eixo::Left, 8, 50, INT_MIN},
      {"basetext", Eixo::Top, 9, 50, INT_MIN},
      {"basetext", Eixo::Height, 10, 200, kMinimoCaixaTexto},
      {"basetext", Eixo::Width, 11, 200, kMinimoCaixaTexto},
  };
  for (const Lugar& l : lugares) {
    Campo& c = d.posicion(l.control, l.eixo, l.columna, l.defecto);
    c.minimo = l.minimo;
    c.escribeDefecto = true;
  }
  // The position edits show the frames' place; the frames are stored.
  for (auto [control, columna] : {std::pair{"imtextox", col::imaxeposx},
                                  {"imtextoy", col::imaxeposy}, {"textx", 8}, {"texty", 9}})
    d.texto(control, columna).gardase = false;
  d.visor("visortexto", 1);
  coresPaxina(d, "ctfondo", "snfd", "cttexto");
  // The text is always HTML: the box is ticked and cannot be changed.
  d.gancho({}, [](Contexto& x) { x.fila[col::chtml] = "1"; }, {col::chtml});
  d.lendas({{"altimtx", "Alt"}, {"shtml", "HTML"}});
  return d;
}

Descricion externa() {
  Descricion d(Tipo::externa);
  // As designed, the teacher sees neither the activity's file, which no book
  // file holds, nor its variables and alternative text, which pages still
  // keep as a book brings them. The file is written by its drop, typing and
  // clear handlers.
  Campo& ficheiro = d.texto("txtext", 1);
  ficheiro.gardase = false;
  ficheiro.oculto = true;
  d.texto("Edit53", 2).oculto = true;
  d.texto("Edit54", 3).oculto = true;
  d.texto("altimxexterna", col::imaxealt).oculto = true;
  d.texto("dimxexterna", 17).lonxitudeMaxima = 4;
  d.texto("dimyexterna", col::imfondo).lonxitudeMaxima = 3;
  d.memoColumna("txexterna", 18);
  d.rotulo("Label75", "txexterna");
  d.lendas({{"dimxexterna", "X"}, {"dimyexterna", "Y"}, {"altimxexterna", "Alt"}});
  return d;
}

Descricion textos() {
  Descricion d(Tipo::textos);
  d.rotulo("Label48", "txdicta");
  d.memo("txdicta", 1);
  coresPaxina(d, "Panel48", "sfdicta", "Panel56");
  // The same box also says whether the page keeps its colours (column 21).
  d.gancho(
      {}, [](Contexto& x) { x.fila[col::chtml] = x.estado["sfdicta"] == "1" ? "1" : "0"; },
      {col::chtml});
  Campo& modo = d.radio("GroupBox81", col::modo,
                        {{"moddicta1", "0"}, {"moddicta2", "1"}, {"moddicta3", "2"}});
  modo.porEnteiro = true;
  d.texto("tamtextos", col::forma).defecto = "16";
  return d;
}

Descricion plantilla() {
  Descricion d(Tipo::plantilla);
  d.rotulo("labelplan", "visorplantilla");
  d.visor("visorplantilla", 1);
  d.texto("resplan", 2);
  d.imaxe("planimx", "txplanimx", col::imaxe, "btplanimx");
  coresPaxina(d, "corfondoplan", "scorfondoplan", "cortexplan");
  d.radio("", col::forma,
          {{"opplan1", "0"}, {"opplan2", "1"}, {"opplan3", "2"}, {"opplan4", "3"}});
  d.texto("altimxplantilla", col::imaxealt);
  // The button's text and target, each beside a caption that says which,
  // are named by the box's.
  d.rotulo("labelboton", "botonplantillatx");
  d.rotulo("labelboton", "botonplantillair");
  d.texto("botonplantillatx", 20);
  d.texto("botonplantillair", 3);
  d.lendas({{"resplan", "Resposta"}, {"altimxplantilla", "Alt"}});
  return d;
}

Descricion esquema() {
  Descricion d(Tipo::esquema);
  d.gancho([](Contexto& x) { converterEsquema(x.fila, x.textos[1]); }, {},
           {kEsquemaConvertido, -1});
  // A "|" would come back from the book file as a line break.
  d.memo("textoesq", 1).separador = '|';
  Campo& forma = d.radio("gresquema", col::forma,
                         {{"rbesq1", "0"}, {"rbesq2", "1"}, {"rbesq3", "2"}});
  forma.porEnteiro = true;
  d.lendas({{"rbesq1", "1"}, {"rbesq2", "2"}, {"rbesq3", "3"}});
  return d;
}

}  // namespace

void converterEsquema(paxina& fila, std::string& texto) {
  if (fila[kEsquemaConvertido] == "1") return;
  texto = Cambia(texto, "|", "\n");
  fila[kEsquemaConvertido] = "1";
}

void engadirTextos(Descricions& d) {
  for (auto describir : {imaxetext, externa, textos, plantilla, esquema}) d.push_back(describir());
}

}  // namespace tovaru::editores
