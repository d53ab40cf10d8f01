/*
 * Compiles each language's written texts into a pointer array from its own .inc file and checks at
 * build time that every array holds exactly kNumTextos entries. It then lists the arrays in
 * language-table order, so textosescritos can return one language's array by index. Entry N sits
 * at the same position in every language, which is how encheridioma reads and fills the caption
 * table.
 */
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
constexpr const char* kCat[] = {
#include "languages/textos/cat.inc"
};
constexpr const char* kEus[] = {
#include "languages/textos/eus.inc"
};
constexpr const char* kPor[] = {
#include "languages/textos/por.inc"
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
constexpr const char* kAst[] = {
#include "languages/textos/ast.inc"
};
constexpr const char* kDeu[] = {
#include "languages/textos/deu.inc"
};
constexpr const char* kBra[] = {
#include "languages/textos/bra.inc"
};
constexpr const char* kVal[] = {
#include "languages/textos/val.inc"
};

// One missing or extra entry in any .inc file would shift every later position and let readers run
// past the array, so the build stops here instead.
static_assert(std::size(kEsp) == kNumTextos);
static_assert(std::size(kGal) == kNumTextos);
static_assert(std::size(kCat) == kNumTextos);
static_assert(std::size(kEus) == kNumTextos);
static_assert(std::size(kPor) == kNumTextos);
static_assert(std::size(kEng) == kNumTextos);
static_assert(std::size(kFra) == kNumTextos);
static_assert(std::size(kIta) == kNumTextos);
static_assert(std::size(kAst) == kNumTextos);
static_assert(std::size(kDeu) == kNumTextos);
static_assert(std::size(kBra) == kNumTextos);
static_assert(std::size(kVal) == kNumTextos);

// In the order of the language table.
constexpr TextosEscritos kPorIdioma[kNumIdiomas] = {kEsp, kGal, kCat, kEus, kPor, kEng,
                                                    kFra, kIta, kAst, kDeu, kBra, kVal};

}  // namespace

// There is no range check, so indice must be 0..kNumIdiomas-1, the same index kIdiomas takes.
TextosEscritos textosescritos(int indice) {
  return kPorIdioma[indice];
}

}  // namespace tovaru
