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
constexpr const char* kEng[] = {
#include "languages/textos/eng.inc"
};
constexpr const char* kFra[] = {
#include "languages/textos/fra.inc"
};
constexpr const char* kIta[] = {
#include "languages/textos/ita.inc"
};
constexpr const char* kDeu[] = {
#include "languages/textos/deu.inc"
};

static_assert(std::size(kEsp) == kNumTextos);
static_assert(std::size(kGal) == kNumTextos);
static_assert(std::size(kEng) == kNumTextos);
static_assert(std::size(kFra) == kNumTextos);
static_assert(std::size(kIta) == kNumTextos);
static_assert(std::size(kDeu) == kNumTextos);

// Languages whose texts are not written yet show Spanish, so that no caption
// is ever empty.
constexpr TextosEscritos kPorIdioma[kNumIdiomas] = {kEsp, kGal, kEsp, kEsp, kEsp, kEng,
                                                    kFra, kIta, kEsp, kDeu, kEsp, kEsp};

}  // namespace

TextosEscritos textosescritos(int indice) {
  return kPorIdioma[indice];
}

}  // namespace tovaru
