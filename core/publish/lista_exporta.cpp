#include "publish/lista_exporta.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "book/catalogo.h"
#include "publish/nomes.h"
#include "text/arquivos.h"

namespace tovaru {

namespace {

using Tramo = std::pair<int, int>;  // columns a..b

// The media columns of each type besides the page image and sound; types 4,
// 20 and 31 have conditions of their own.
const std::vector<Tramo>& columnasdotipo(int tipo) {
  static const std::vector<Tramo> ningunha;
  static const std::vector<std::vector<Tramo>> taboa = [] {
    std::vector<std::vector<Tramo>> t(kNumTipos + 1);
    t[3] = {{6, 6}, {5, 5}};
    t[4] = {{18, 25}};
    t[5] = {{6, 6}};
    t[6] = {{9, 10}};
    t[7] = {{3, 10}};
    t[8] = {{7, 9}};
    t[9] = {{8, 8}};
    t[11] = {{1, 5}};
    t[12] = {{1, 18}};
    t[14] = {{1, 6}, {10, 12}};
    t[15] = {{22, 27}};
    t[17] = {{1, 9}};
    t[21] = {{1, 6}, {13, 18}};
    t[22] = {{1, 5}, {18, 22}};
    t[23] = {{1, 6}};
    t[24] = {{19, 24}};
    t[27] = {{1, 8}};
    t[31] = {{19, 22}};
    t[32] = {{1, 4}};
    t[35] = {{1, 5}};
    t[39] = {{1, 12}};
    t[44] = {{1, 3}, {18, 20}};
    t[45] = {{9, 9}};
    t[48] = {{7, 11}, {19, 23}};
    t[50] = {{4, 6}, {10, 12}};
    t[51] = {{4, 5}};
    return t;
  }();
  return tipo >= 1 && tipo <= kNumTipos ? taboa[tipo] : ningunha;
}

}  // namespace

void ListaExporta::copiarec(const std::string& arquivo) {
  if (arquivo.empty() || nomesimple(arquivo).empty()) return;
  // Paths that differ in letter case are two files.
  auto posicion = std::lower_bound(arquivos_.begin(), arquivos_.end(), arquivo);
  if (posicion != arquivos_.end() && *posicion == arquivo) return;
  arquivos_.insert(posicion, arquivo);
}

void ListaExporta::retirar(const std::string& arquivo) {
  const auto posicion = std::lower_bound(arquivos_.begin(), arquivos_.end(), arquivo);
  if (posicion != arquivos_.end() && *posicion == arquivo) arquivos_.erase(posicion);
}

void recursosconfig(const Config& c, ListaExporta& lista) {
  // The list is kept sorted, so the order of collection does not show.
  for (const std::string* medio : {&c.logo, &c.imaxefondo, &c.imbarra, &c.aspectosup, &c.aspectoinf,
                                   &c.sonben, &c.sonmal, &c.sonido})
    lista.copiarec(*medio);
  if (!c.txtaxuda.empty()) lista.copiarec(c.axuda);
}

void recursospaxina(const paxina& p, ListaExporta& lista) {
  lista.copiarec(p[col::imaxe]);
  lista.copiarec(p[col::son]);
  const int tipo = tipodecolumna(p[col::tipo]);
  if (tipo == 4 && p[26] != "2") return;
  // On a select page a label may be a picture: its path is the label. A
  // label of words is no file to look for.
  if (tipo == 20 && p[col::modo] == "7")
    for (int j = 1; j <= 6; ++j)
      if (esimaxe(p[static_cast<size_t>(j)])) lista.copiarec(p[static_cast<size_t>(j)]);
  for (const auto& [a, b] : columnasdotipo(tipo))
    for (int j = a; j <= b; ++j)
      if (tipo != 31 || !p[j - 18].empty()) lista.copiarec(p[j]);
}

}  // namespace tovaru
