// The editors of the galleries and of the pairs and memory pages: numbered
// media items with captions, and their colours.
#include "editors/tipos/galerias.h"

#include <cctype>
#include <climits>

#include "editors/descricions.h"
#include "text/numeros.h"

namespace tovaru::editores {

namespace {

std::string n(const char* prefixo, int numero) {
  return prefixo + std::to_string(numero);
}

// The gallery's display flag: ticked unless column 29 is "0".
void marcaVerLendas(Descricion& d, const std::string& control) {
  Campo& ver = d.marca(control, col::ctapa);
  ver.clave = "0";
  ver.marcadaSeIgual = false;
}

// A memory game's colours: a background the book's unless the page has
// one, and a card back that starts as the panel shows it (black at first).
void coresXogo(Descricion& d, const std::string& fondo, const std::string& tapa) {
  d.cor(fondo, col::cfondo, "FFFFFF").corInicial = CorInicial::fondoLibro;
  d.cor(tapa, col::ctapa, "000000").corInicial = CorInicial::actual;
}

Descricion galeriaimax() {
  Descricion d(Tipo::Galeriaimax);
  static const char* const kBorrar[] = {"SpeedButton29", "SpeedButton31", "SpeedButton33",
                                        "SpeedButton57", "SpeedButton55", "SpeedButton53"};
  for (int i = 1; i <= 6; ++i) {
    d.imaxe(n("gimax", i), "etiquetaoculta", i, kBorrar[i - 1]);
    // The large image: its drop and clear buttons write the column.
    d.nome(n("txtimaxg", i), 6 + i);
    d.texto(n("txtgimax", i), 18 + i);
  }
  // The sounds, columns 13..18, are the imxgaleria family of sound slots.
  d.columnasManexadores({13, 14, 15, 16, 17, 18}, "imxgaleriatx");
  marcaVerLendas(d, "chvercimaxe");
  return d;
}

Descricion caras() {
  Descricion d(Tipo::caras);
  static const char* const kBorrar[] = {"SpeedButton1",  "SpeedButton16",  "SpeedButton20",
                                        "SpeedButton99", "SpeedButton100", "SpeedButton101"};
  for (int i = 1; i <= 6; ++i) d.imaxe(n("caraim", i), n("cara", i), i, kBorrar[i - 1]);
  d.texto("caratempo", col::tempo);
  d.rotulo("Label33", "caratempo");
  coresXogo(d, "caracol", "caratapa");
  return d;
}

Descricion galeriasons() {
  Descricion d(Tipo::galeriasons);
  struct Item {
    const char* borrarImaxe;
    const char* tocar;
    const char* borrarSon;
  };
  static const Item kItems[] = {{"SpeedButton58", "SpeedButton35", "SpeedButton34"},
                                {"SpeedButton59", "SpeedButton37", "SpeedButton36"},
                                {"SpeedButton60", "SpeedButton39", "SpeedButton38"},
                                {"SpeedButton61", "SpeedButton45", "SpeedButton44"},
                                {"SpeedButton62", "SpeedButton43", "SpeedButton42"},
                                {"SpeedButton63", "SpeedButton41", "SpeedButton40"}};
  for (int i = 1; i <= 6; ++i) {
    const Item& item = kItems[i - 1];
    d.imaxe(n("sonimx", i), "etiquetaoculta", i, item.borrarImaxe);
    d.texto(n("txtsonimx", i), 18 + i);
    d.son(item.tocar, n("txtson", i), 12 + i, item.borrarSon);
  }
  marcaVerLendas(d, "chvercsons");
  return d;
}

Descricion parellas2() {
  Descricion d(Tipo::parellas2);
  Campo& sons = d.marca("chparson", col::modo);
  sons.clave = "2";
  sons.siMarcada = "2";
  sons.siNon = "1";
  // The twelve columns hold pictures or sounds by the mode; the sounds
  // are the parson family of sound slots.
  for (int i = 1; i <= 12; ++i) {
    Campo& imaxe = d.imaxe(n("par2imx", i), n("par2label", i), i, n("par2bot", i));
    imaxe.condicion = [](const paxina& p) { return !modoSons(p); };
  }
  // Loaded in both modes: the store writes them in both.
  d.textos("par2tx", 6, kPrimeiroTextoParella);
  d.texto("tempopar2", col::tempo);
  d.rotulo("Label65", "tempopar2");
  coresXogo(d, "fondopar2", "carapar2");
  d.lendas({{"chparson", "Sonidos"}});
  return d;
}

Descricion cadros2() {
  Descricion d(Tipo::cadros2);
  d.imaxe("cadros2imx1", "cadros2imxtx1", 4, "cadros2imxbt1");
  d.imaxe("cadros2imx2", "cadros2imxtx2", 5, "cadros2imxbt2");
  // Columns 1 and 2 say an image was dropped; a clear keeps them.
  d.columnasManexadores({1, 2});
  d.texto("cadros2txnumero", col::valor).lonxitudeMaxima = 2;
  d.marca("cdr_visible", 11);
  d.marca("chcadros2numeros", col::forma);
  d.marca("chcadros2alea", col::modo);
  d.rotulo("labelcadros2", "cadros2imx1");
  d.rotulo("labelcadros2c", "cadros2imx2");
  d.rotulo("cadros2txlabel", "cadros2txnumero");
  d.lendas({{"cdr_visible", "Visible"},
            {"chcadros2numeros", "Con números"},
            {"chcadros2alea", "Aleatorio"}});
  return d;
}

bool dixito(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

NomeRanura partirNome(const std::string& nome) {
  NomeRanura partes;
  const size_t l = nome.size();
  if (l < 4) return partes;
  const size_t cifras = dixito(nome[l - 2]) ? 2 : 1;
  partes.prefixo = nome.substr(0, l - 2 - cifras);
  partes.numero = nome.substr(l - cifras);
  partes.columna = enteiroEntre(partes.numero, 0, INT_MAX).value_or(0);
  return partes;
}

int columnaTocar(const std::string& nome) {
  for (size_t cifras : {size_t{2}, size_t{1}})
    if (nome.size() >= cifras)
      if (const auto columna = enteiroEntre(nome.substr(nome.size() - cifras), 1, INT_MAX))
        return *columna;
  return 0;
}

std::string nomeIrman(const NomeRanura& nome, const char* papel) {
  return nome.prefixo + papel + nome.numero;
}

bool modoSons(const paxina& fila) {
  return fila[col::modo] == "2";
}

void cambiarModoParellas(paxina& fila, bool sons) {
  for (int i = 1; i <= 12; ++i) fila[static_cast<size_t>(i)].clear();
  if (!sons)
    for (int i = 0; i < 6; ++i) fila[static_cast<size_t>(kPrimeiroTextoParella + i)].clear();
  fila[col::modo] = sons ? "2" : "1";
}

void engadirGalerias(Descricions& d) {
  for (auto describir : {galeriaimax, caras, galeriasons, parellas2, cadros2})
    d.push_back(describir());
}

}  // namespace tovaru::editores
