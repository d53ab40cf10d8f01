// Reading a number a book holds as text: any count of digits is read without
// an overflow, and the range decides what a number beyond it gives.
#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "text/numeros.h"

namespace tovaru {
namespace {

// The expected result of a reader that gives no number.
constexpr std::optional<int> kNingun = std::nullopt;

// One text and what each reader gives for it when the range is -100..100.
struct Caso {
  const char* texto;
  std::optional<int> acoutado;  // within -100..100
  std::optional<int> entre;     // within -100..100
};

// An optional sign, then digits, with leading zeros allowed, and "-0" gives 0. Beyond the range,
// enteiroAcoutado gives the nearer bound and enteiroEntre gives none. A text with blanks, letters,
// a second sign, a point or nothing after the sign gives none from both.
TEST(Numeros, WholeNumbersOfAnyLengthWithinARange) {
  const Caso casos[] = {
      {"7", 7, 7},
      {"+7", 7, 7},
      {"-7", -7, -7},
      {"007", 7, 7},
      {"-0", 0, 0},
      {"100", 100, 100},
      {"101", 100, kNingun},
      {"-101", -100, kNingun},
      {"2147483647", 100, kNingun},
      {"-2147483648", -100, kNingun},
      {"2147483648", 100, kNingun},
      {"999999999", 100, kNingun},
      {"100000000000000000000000", 100, kNingun},
      {"-100000000000000000000000", -100, kNingun},
      {"", kNingun, kNingun},
      {"+", kNingun, kNingun},
      {"-", kNingun, kNingun},
      {" 7", kNingun, kNingun},
      {"7 ", kNingun, kNingun},
      {"7a", kNingun, kNingun},
      {"1e3", kNingun, kNingun},
      {"0x10", kNingun, kNingun},
      {"--7", kNingun, kNingun},
      {"7.5", kNingun, kNingun},
  };
  for (const Caso& c : casos) {
    // Streaming the text names the failing case in the failure message.
    EXPECT_EQ(enteiroAcoutado(c.texto, -100, 100), c.acoutado) << c.texto;
    EXPECT_EQ(enteiroEntre(c.texto, -100, 100), c.entre) << c.texto;
  }
}

// "2147483648" is one past INT_MAX, so with the range at the int limits only the range check
// rejects it.
TEST(Numeros, TheWholeRangeOfAnInt) {
  EXPECT_EQ(enteiroEntre("2147483647", INT_MIN, INT_MAX), INT_MAX);
  EXPECT_EQ(enteiroEntre("-2147483648", INT_MIN, INT_MAX), INT_MIN);
  EXPECT_EQ(enteiroEntre("2147483648", INT_MIN, INT_MAX), kNingun);
  EXPECT_EQ(enteiroEntre("-2147483649", INT_MIN, INT_MAX), kNingun);
  // A twenty-digit text clamps to INT_MAX rather than overflowing.
  EXPECT_EQ(enteiroAcoutado("99999999999999999999", INT_MIN, INT_MAX), INT_MAX);
  EXPECT_EQ(enteiroAcoutado("-99999999999999999999", INT_MIN, INT_MAX), INT_MIN);
}

}  // namespace
}  // namespace tovaru
