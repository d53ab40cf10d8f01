// The editors of classifying and dragging activities.
#include <string>

#include "editors/descricions.h"
#include "text/texto.h"

namespace tovaru::editores {

namespace {

std::string n(const char* prefixo, int numero) {
  return prefixo + std::to_string(numero);
}

// A ticked "Ver destino" is the page's "0" in column 26, unticked its "1".
void verDestino(Descricion& d, const std::string& control) {
  Campo& ver = d.marca(control, col::modo);
  ver.marcadaSeIgual = false;
  ver.siMarcada = "0";
  ver.siNon = "1";
}

// Each item's box is a pair of radio buttons on its column: "2" is box 2,
// any other value box 1.
void caixas(Descricion& d, int columna, const std::string& caixa1, const std::string& caixa2) {
  d.radio("", columna, {{caixa1, "1"}, {caixa2, "2"}}).outro = caixa1;
}

// A box background's opacity in percent: three digits at most, "100" when
// the page has none.
void opacidade(Descricion& d, const std::string& control, int columna) {
  Campo& c = d.texto(control, columna);
  c.lonxitudeMaxima = 3;
  c.defecto = "100";
}

Descricion txtclasifica() {
  Descricion d(Tipo::txtclasifica);
  d.imaxe("caixaimx1", "etiquetaoculta", col::fondocaixa1, "SpeedButton88");
  d.imaxe("caixaimx2", "etiquetaoculta", col::fondocaixa2, "SpeedButton89");
  d.rotulo("GroupBox27", "caixaimx1");
  d.rotulo("GroupBox28", "caixaimx2");
  opacidade(d, "trp1", 27);
  opacidade(d, "trp2", 28);
  d.texto("nomcaixa1", 1);
  d.texto("nomcaixa2", 2);
  d.texto("Edit45", 3);
  d.textos("edit", 5, 4, 46);
  d.rotulo("Label25", "Edit45");
  d.rotulo("Label25", "edit");
  for (int item = 0; item < 6; ++item)
    caixas(d, 19 + item, n("checkbox", 5 + 2 * item), n("checkbox", 6 + 2 * item));
  verDestino(d, "chtxtcla");
  d.lendas({{"chtxtcla", "Ver destino"}});
  return d;
}

Descricion imgclasifica() {
  Descricion d(Tipo::imgclasifica);
  d.imaxe("caimclimx1", "etiquetaoculta", col::fondocaixa1, "SpeedButton90");
  d.imaxe("caimclimx2", "etiquetaoculta", col::fondocaixa2, "SpeedButton91");
  d.rotulo("GroupBox29", "caimclimx1");
  d.rotulo("GroupBox30", "caimclimx2");
  d.cor("imcorfondo", col::cfondo, "FFFFFF").corInicial = CorInicial::fondoLibro;
  opacidade(d, "trp3", 27);
  opacidade(d, "trp4", 28);
  d.texto("nomcaixaim1", 1);
  d.texto("nomcaixaim2", 2);
  static const char* const kBorrar[] = {"SpeedButton92", "SpeedButton93",  "SpeedButton94",
                                        "SpeedButton78", "SpeedButton105", "SpeedButton109"};
  for (int item = 1; item <= 6; ++item)
    d.imaxe(n("climx", item), "etiquetaoculta", 2 + item, kBorrar[item - 1]);
  // The first pair is (17, 18); the others name their box-2 button first.
  caixas(d, 19, "checkbox17", "checkbox18");
  for (int item = 2; item <= 6; ++item)
    caixas(d, 18 + item, n("checkbox", 16 + 2 * item), n("checkbox", 15 + 2 * item));
  d.marca("chimxclac", 11);
  verDestino(d, "chimxcla");
  d.lendas({{"imcorfondo", "Cor de fondo"}, {"chimxclac", "Ver cadros"}, {"chimxcla", "Ver destino"}});
  return d;
}

Descricion txtarrastra() {
  Descricion d(Tipo::txtarrastra);
  // (text to drag, fixed text it belongs to), row by row.
  static const char* const kFilas[][2] = {{"Edit35", "Edit38"},
                                          {"Edit37", "Edit36"},
                                          {"Edit39", "Edit40"},
                                          {"Edit42", "Edit41"},
                                          {"Edit44", "Edit43"}};
  for (int fila = 1; fila <= 5; ++fila) {
    d.texto(kFilas[fila - 1][0], fila).lonxitudeMaxima = 22;
    d.texto(kFilas[fila - 1][1], 5 + fila).lonxitudeMaxima = 22;
    d.rotulo("GroupBox52", kFilas[fila - 1][0]);
    d.rotulo("GroupBox51", kFilas[fila - 1][1]);
  }
  return d;
}

Descricion imgarrastra() {
  Descricion d(Tipo::imgarrastra);
  d.cor("bcarrastra", col::cfondo, "84E1FD").corInicial = CorInicial::actual;
  // arrimx1..3 are the fixed pictures, arrimx4..6 those dragged onto them.
  static const int kColumnas[] = {4, 5, 6, 1, 2, 3};
  static const char* const kBorrar[] = {"SpeedButton102", "SpeedButton85", "SpeedButton84",
                                        "SpeedButton82",  "SpeedButton86", "SpeedButton87"};
  for (int item = 1; item <= 6; ++item) {
    d.imaxe(n("arrimx", item), n("imarrtxt", item), kColumnas[item - 1], kBorrar[item - 1]);
    d.rotulo(item <= 3 ? "GroupBox53" : "GroupBox38", n("arrimx", item));
  }
  d.textos("txtarrastra", 3, 7);
  static const char* const kTocar[] = {"SpeedButton156", "SpeedButton158", "SpeedButton160"};
  static const char* const kQuitar[] = {"SpeedButton157", "SpeedButton159", "SpeedButton161"};
  for (int item = 1; item <= 3; ++item) {
    d.son(kTocar[item - 1], n("txtarson", item), 9 + item, kQuitar[item - 1]);
    d.rotulo("GroupBox53", kTocar[item - 1]);
  }
  d.lendas({{"bcarrastra", "Cor de fondo"}});
  return d;
}

// The category names live in column 1 joined by ",", which their edits
// therefore refuse: a name holding one would come back as two. A name
// keeps its place whatever the names before it hold, so the category
// digits of the words keep pointing at it; names past the fourth, which no
// edit shows, are kept; only empty names at the end are left out.
void cargarCategorias(Contexto& x) {
  const auto pezas = separartexto(',', x.fila[1]);
  for (int k = 1; k <= 4; ++k)
    x.estado[n("clasifica2catx", k)] =
        static_cast<size_t>(k) <= pezas.size() ? pezas[static_cast<size_t>(k - 1)] : "";
}

void gardarCategorias(Contexto& x) {
  auto pezas = separartexto(',', x.fila[1]);
  if (pezas.size() < 4) pezas.resize(4);
  for (int k = 1; k <= 4; ++k) pezas[static_cast<size_t>(k - 1)] = x.estado[n("clasifica2catx", k)];
  while (!pezas.empty() && pezas.back().empty()) pezas.pop_back();
  std::string columna;
  for (size_t k = 0; k < pezas.size(); ++k) columna += (k ? "," : "") + pezas[k];
  x.fila[1] = columna;
}

Descricion clasifica2() {
  Descricion d(Tipo::clasifica2);
  // The four edits are filled and read by the hook below; their rows only
  // bind them to the window.
  for (int k = 1; k <= 4; ++k) {
    Campo& categoria = d.texto(n("clasifica2catx", k), 1);
    categoria.condicion = [](const paxina&) { return false; };
    categoria.gardase = false;
    categoria.separador = ',';
  }
  d.gancho(cargarCategorias, gardarCategorias, {1});
  d.rotulo("labelgrupo", "clasifica2detx");
  d.textos("clasifica2paltx", 6, 3);
  for (int k = 1; k <= 6; ++k) d.texto(n("clasifica2detx", k), 18 + k).lonxitudeMaxima = 1;
  d.rotulo("palabras", "clasifica2paltx");
  return d;
}

}  // namespace

void engadirClasificar(Descricions& d) {
  for (auto describir : {txtclasifica, imgclasifica, txtarrastra, imgarrastra, clasifica2})
    d.push_back(describir());
}

}  // namespace tovaru::editores
