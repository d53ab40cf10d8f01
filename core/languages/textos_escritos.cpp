#include "languages/textos_escritos.h"

#include <iterator>

#include "languages/taboa_idiomas.h"

namespace tovaru {
namespace {

constexpr const char* kEsp[] = {
#include "languages/textos/esp.inc"
};
constexpr const char* kGal[] = {
#include "languages/textos/gal.inc"
};

static_assert(std::size(kEsp) == kNumTextos);
static_assert(std::size(kGal) == kNumTextos);

// Languages whose texts are not written yet show Spanish, so that no caption
// is ever empty.
constexpr TextosEscritos kPorIdioma[kNumIdiomas] = {kEsp, kGal, kEsp, kEsp, kEsp, kEsp,
                                                    kEsp, kEsp, kEsp, kEsp, kEsp, kEsp};

}  // namespace

TextosEscritos textosescritos(int indice) {
  return kPorIdioma[indice];
}

}  // namespace tovaru
