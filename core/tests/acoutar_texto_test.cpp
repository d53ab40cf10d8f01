#include "richtext/acoutar_texto.h"

#include <gtest/gtest.h>

#include <string>

namespace tovaru {
namespace {

const std::string kSinal(kSinalCorte);

TEST(Acoutartexto, TextsWithinTheLimitsAreShownAsTheyAre) {
  std::string linas;
  while (linas.size() < 900 * 1024) linas += "Unha liña dun texto como os que se escriben.\r\n";
  for (const std::string& texto : {std::string(), std::string("Unha palabra"), linas,
                                   std::string(64 * 1024, 'x') + "\n" + std::string(64 * 1024, 'y'),
                                   std::string(1024 * 1024, '\n')})
    EXPECT_EQ(acoutartexto(texto), texto) << texto.substr(0, 80);
}

TEST(Acoutartexto, ShowsTheStartWhereALimitIsPassed) {
  struct Caso {
    const char* que;
    std::string texto;
    LimitesTexto limites;
    std::string visto;
  };
  for (const Caso& c : {
           Caso{"a long line at its last blank",
                "unha dúas tres",
                {.lina = 12},
                "unha dúas" + kSinal},
           Caso{"each line counts apart",
                "unha dúas\r\nunha dúas tres",
                {.lina = 12},
                "unha dúas\r\nunha dúas" + kSinal},
           Caso{"a lone CR ends a line",
                "unha dúas\runha dúas",
                {.lina = 10},
                "unha dúas\runha dúas"},
           Caso{"at a line break", "a\nxxxxxxxx", {.lina = 4}, "a" + kSinal},
           Caso{"never inside a character", "ñññññ", {.lina = 5}, "ññ" + kSinal},
           Caso{"the whole text", "un\ndous\ntres\ncatro", {.texto = 10}, "un\ndous" + kSinal},
           Caso{"line breaks count in the whole text",
                std::string(8, '\n'),
                {.texto = 5},
                std::string(4, '\n') + kSinal},
           Caso{"a line long from its start",
                std::string(15 << 20, 'x'),
                {},
                std::string(64 * 1024, 'x') + kSinal},
       })
    EXPECT_EQ(acoutartexto(c.texto, c.limites), c.visto) << c.que;
}

}  // namespace
}  // namespace tovaru
