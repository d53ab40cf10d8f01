#include "languages/textos_idioma.h"

#include <string_view>

#include "languages/taboa_idiomas.h"
#include "languages/textos_escritos.h"

namespace tovaru {
namespace {

// Entries built from other entries of the same language: the first source,
// the joining text and, for one entry, a second source.
struct Formula {
  int entrada;
  int fonte;
  std::string_view unir;
  int segundafonte = -1;
};

constexpr Formula kFormulas[] = {
    {texto::sligas2, texto::sligas, "-2"},
    {texto::setiquetas2, texto::setiquetas, "-2"},
    {texto::sfraccions2, texto::sfraccions, "-2"},
    {texto::sidentificarimaxes2, texto::sidentificarimaxes, "-2"},
    {texto::soperacions2, texto::soperacions, "-2"},
    {texto::sordenarimaxes, texto::sordenar, " ", texto::simaxes},
    {texto::sparellas2, texto::sparellas, "-2 "},
    {texto::sfrases2, texto::sfrases, "-2"},
};

// Asturian and Valencian name the second pairs type without the trailing blank.
std::string_view unirparellas2(int indice) {
  const std::string_view codigo = kIdiomas[indice].codigo;
  return codigo == "AST" || codigo == "VAL" ? "-2" : "-2 ";
}

}  // namespace

void encheridioma(int indice, TextosIdioma& textos, int& idioma) {
  const TextosEscritos escritos = textosescritos(indice);
  for (int n = 0; n < kNumTextos; ++n) textos[n] = escritos[n] ? escritos[n] : "";
  for (const Formula& formula : kFormulas) {
    // Some languages give the link and label variants names of their own.
    if (escritos[formula.entrada]) continue;
    std::string_view unir = formula.unir;
    if (formula.entrada == texto::sparellas2) unir = unirparellas2(indice);
    std::string construido = textos[formula.fonte];
    construido += unir;
    if (formula.segundafonte >= 0) construido += textos[formula.segundafonte];
    textos[formula.entrada] = construido;
  }
  textos[texto::snomeaxuda] = kIdiomas[indice].axuda;
  idioma = kIdiomas[indice].idioma;
}

}  // namespace tovaru
