#include "languages/lendas_xanela.h"

#include <gtest/gtest.h>

#include <string>

namespace tovaru {
namespace {

// Two captions joined by a blank read with one blank between them, whether
// the second brings a blank of its own (as every built-in language's
// " llevando" does) or not (as a caption file may give it).
TEST(Compor, TwoCaptionsJoinedByABlankKeepOneBlankBetweenThem) {
  const struct {
    const char* segundo;
    const char* medio;
    const char* lese;
  } casos[] = {
      {" llevando", " ", "Suma llevando"},
      {"llevando", " ", "Suma llevando"},
      {"   with regrouping", " ", "Suma with regrouping"},
      {" llevando", "", "Suma llevando"},
      {"exacta", " ", "Suma exacta"},
      {"", " ", "Suma "},
  };
  for (const auto& c : casos) {
    const Composicion composicion{"", 177, c.medio, 182, ""};
    const auto texto = [&](int n) { return std::string(n == 177 ? "Suma" : c.segundo); };
    EXPECT_EQ(compor(composicion, texto), c.lese) << '"' << c.segundo << '"';
  }
}

}  // namespace
}  // namespace tovaru
