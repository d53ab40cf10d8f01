#include "richtext/xuntar_partes.h"

#include <algorithm>
#include <string_view>

#include "richtext/acoutar_html.h"

namespace tovaru {
namespace {

bool baleiro(const Paragrafo& p) {
  return std::all_of(p.tramos.begin(), p.tramos.end(),
                     [](const Tramo& t) { return t.texto.empty(); });
}

// The run whose characters end, or start, the paragraph; nothing when it
// has none.
Tramo* ultimo(Paragrafo& p) {
  for (auto t = p.tramos.rbegin(); t != p.tramos.rend(); ++t)
    if (!t->texto.empty()) return &*t;
  return nullptr;
}
Tramo* primeiro(Paragrafo& p) {
  for (Tramo& t : p.tramos)
    if (!t.texto.empty()) return &t;
  return nullptr;
}

// Takes away the mark that ends, or starts, the paragraph.
void quitarfinal(Paragrafo& p) {
  Tramo* t = ultimo(p);
  t->texto.resize(t->texto.size() - kMarcaParte.size());
}
void quitarinicial(Paragrafo& p) {
  primeiro(p)->texto.erase(0, kMarcaParte.size());
}

// Joins cabeza, the paragraph a cut starts, to cola, the one it ends; both
// without their marks.
void xuntar(Paragrafo& cola, Paragrafo cabeza) {
  if (baleiro(cola)) {
    cola = std::move(cabeza);
    return;
  }
  Tramo* fin = ultimo(cola);
  Tramo* inicio = primeiro(cabeza);
  if (inicio && fin->texto.back() == ' ' && inicio->texto.front() == ' ') inicio->texto.erase(0, 1);
  cola.tramos.insert(cola.tramos.end(), cabeza.tramos.begin(), cabeza.tramos.end());
}

// Without marks, empty runs or two runs of one format side by side; true
// when it held marks and nothing else, which a cut leaves only where the
// reader left out the mark beside it.
bool limpar(Paragrafo& p) {
  bool marcas = false;
  std::vector<Tramo> tramos;
  for (Tramo& t : p.tramos) {
    for (std::size_t i = t.texto.find(kMarcaParte); i != std::string::npos;
         i = t.texto.find(kMarcaParte, i)) {
      t.texto.erase(i, kMarcaParte.size());
      marcas = true;
    }
    if (t.texto.empty()) continue;
    if (!tramos.empty() && tramos.back().fonte == t.fonte)
      tramos.back().texto += t.texto;
    else
      tramos.push_back(std::move(t));
  }
  p.tramos = std::move(tramos);
  return marcas && p.tramos.empty();
}

}  // namespace

DocumentoRico xuntarpartes(const std::vector<DocumentoRico>& partes) {
  DocumentoRico xunto;
  if (!partes.empty()) xunto.fonte = partes.front().fonte;
  for (const DocumentoRico& parte : partes) {
    for (const Paragrafo& p : parte.paragrafos) {
      Paragrafo cabeza = p;
      Tramo* fin = xunto.paragrafos.empty() ? nullptr : ultimo(xunto.paragrafos.back());
      Tramo* inicio = primeiro(cabeza);
      if (&p != &parte.paragrafos.front() || !fin || !fin->texto.ends_with(kMarcaParte) ||
          !inicio || !inicio->texto.starts_with(kMarcaParte)) {
        xunto.paragrafos.push_back(std::move(cabeza));
        continue;
      }
      Paragrafo& cola = xunto.paragrafos.back();
      quitarfinal(cola);
      quitarinicial(cabeza);
      // A cut between paragraphs leaves a mark alone on each side.
      if (baleiro(cola) && baleiro(cabeza))
        xunto.paragrafos.pop_back();
      else
        xuntar(cola, std::move(cabeza));
    }
  }
  std::erase_if(xunto.paragrafos, limpar);
  return xunto;
}

}  // namespace tovaru
