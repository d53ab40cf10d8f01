// tovaru-probe captions CODE: the caption table of one interface language.
#include <iostream>
#include <stdexcept>

#include "languages/idiomas.h"
#include "probe_command.h"

namespace {

// Picks the interface language whose entry in codigosidioma equals CODE; if codes repeat, the last
// match wins, and no match throws, which main reports as "error: ..." with exit 1.
int captions(const std::vector<std::string>& args) {
  if (args.size() != 1) {
    std::cerr << "usage: tovaru-probe captions CODE\n";
    return 2;
  }
  int indice = -1;
  for (int i = 0; i < tovaru::kNumIdiomas; ++i) {
    if (tovaru::codigosidioma[i] == args[0]) indice = i;
  }
  if (indice < 0) throw std::runtime_error("unknown language code: " + args[0]);
  int idioma = 0;
  tovaru::Idiomas idiomas(idioma, {}, {});
  // ponidioma is given the index into codigosidioma, not the code, and the captions printed are
  // the ones textosidioma returns after that call.
  idiomas.ponidioma(indice);
  for (const std::string& texto : idiomas.textosidioma()) std::cout << probe::escape(texto) << "\n";
  std::cout << "idioma=" << idioma << "\n";
  return 0;
}

const probe::ProbeCommand registro("captions", "captions CODE", captions);

}  // namespace
