/*
 * Builds all editor descriptions once, on first use, by running each group's adder into one
 * vector, then indexes them by type number so that lookups are direct. The index holds pointers
 * into that vector, which is never changed afterwards.
 */
#include "editors/descricions.h"

#include <array>
#include <memory>

namespace tovaru::editores {

namespace {

struct Taboa {
  Descricions todas;
  // One slot more than kNumTipos lets a type number index directly; slot 0 and types no group adds
  // stay nullptr.
  std::array<const Descricion*, kNumTipos + 1> portipo{};
};

const Taboa& taboa() {
  // A function-local static is initialised once, even when first reached from several threads.
  static const std::unique_ptr<Taboa> t = [] {
    auto t = std::make_unique<Taboa>();
    for (auto engadir : {engadirEleccion, engadirTextos, engadirLigas, engadirGalerias,
                         engadirClasificar, engadirImaxes, engadirPalabras, engadirEtiquetas,
                         engadirMatematicas})
      engadir(t->todas);
    // Addresses are taken only after every adder has run, because a growing vector would move its
    // elements; a repeated type keeps the later description.
    for (const Descricion& d : t->todas) t->portipo[static_cast<size_t>(numero(d.tipo()))] = &d;
    return t;
  }();
  return *t;
}

}  // namespace

const Descricion* descricion(int tipo) {
  // Out-of-range types return before the array is indexed.
  if (tipo < 1 || tipo > kNumTipos) return nullptr;
  return taboa().portipo[static_cast<size_t>(tipo)];
}

std::vector<const Descricion*> descricions() {
  std::vector<const Descricion*> todas;
  for (int tipo = 1; tipo <= kNumTipos; ++tipo)
    if (const Descricion* d = descricion(tipo)) todas.push_back(d);
  return todas;
}

}  // namespace tovaru::editores
