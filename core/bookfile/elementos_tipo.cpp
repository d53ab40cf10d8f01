#include "bookfile/elementos_tipo.h"

#include <array>
#include <set>
#include <string>

#include "book/catalogo.h"
#include "bookfile/escrita_paxina.h"

namespace tovaru {

namespace {

struct Elementos {
  std::array<std::set<std::string, std::less<>>, kNumTipos + 1> dotipo;
  std::set<std::string, std::less<>> todos;
};

// The element names that open the lines of a written page.
void engadirnomes(const std::string& texto, std::set<std::string, std::less<>>& nomes) {
  size_t inicio = 0;
  while (inicio < texto.size()) {
    size_t fin = texto.find('\n', inicio);
    if (fin == std::string::npos) fin = texto.size();
    size_t i = texto.find_first_not_of(' ', inicio);
    if (i < fin && texto[i] == '<' && i + 1 < fin && texto[i + 1] != '/') {
      size_t nome = i + 1;
      size_t ate = texto.find_first_of(" >/\r", nome);
      if (ate > fin) ate = fin;
      nomes.emplace(texto, nome, ate - nome);
    }
    inicio = fin + 1;
  }
}

// The writers choose their lines only by whether a column is empty, names a
// medium, or equals "0" or "1" (the mode column also "2", "3" or "7"): rows
// filled alike with each such value, in each mode, reach every line a type
// can write.
Elementos calcular() {
  Elementos elementos;
  const char* valores[] = {"", "0", "1", "x.png"};
  const char* modos[] = {"", "0", "1", "2", "3", "7"};
  Escritura escritura;
  escritura.referencia = [](std::string_view ruta) { return std::string(ruta); };
  std::array<std::string, kTextos + 1> textos;
  textos.fill("[o]");  // an outline writes its mode when its text holds "[o]"
  for (FormaLibro forma : {FormaLibro::gardar, FormaLibro::publicar}) {
    escritura.forma = forma;
    for (int tipo = 1; tipo <= kNumTipos; ++tipo)
      for (const char* valor : valores)
        for (const char* modo : modos) {
          paxina fila;
          fila.fill(valor);
          fila[col::modo] = modo;
          fila[col::tipo] = std::to_string(tipo);
          Linas linas;
          EscritaPaxina(fila, textos, escritura, linas).escribir(1);
          engadirnomes(linas.texto(), elementos.dotipo[tipo]);
        }
  }
  for (const auto& nomes : elementos.dotipo) elementos.todos.insert(nomes.begin(), nomes.end());
  elementos.todos.erase("paxina");
  return elementos;
}

}  // namespace

bool elementodotipo(std::string_view elemento, int tipo) {
  static const Elementos elementos = calcular();
  if (tipo < 1 || tipo > kNumTipos || !elementos.todos.contains(elemento)) return true;
  return elementos.dotipo[tipo].contains(elemento);
}

}  // namespace tovaru
