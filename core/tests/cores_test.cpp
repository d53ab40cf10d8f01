/*
 * Checks conversion between Cor values and hex text. ColorToHtml writes red, green and blue as six
 * uppercase digits with no hash. HtmlToColor reads hex in either case, with or without a hash, and
 * gives no colour for anything else. The two must round-trip.
 */
#include <gtest/gtest.h>

#include "text/cores.h"

namespace tovaru {
namespace {

TEST(ColorToHtml, WritesRedGreenBlueInUpperCase) {
  // 132, 225 and 253 are 84, E1 and FD in hex, written in red, green, blue order.
  EXPECT_EQ(ColorToHtml(corrgb(132, 225, 253)), "84E1FD");
  EXPECT_EQ(ColorToHtml(corrgb(0, 0, 255)), "0000FF");
  EXPECT_EQ(ColorToHtml(corrgb(255, 0, 0)), "FF0000");
  // Bits above the 24 colour bits are ignored, so only the low three bytes are written.
  EXPECT_EQ(ColorToHtml(0xFF000000u | corrgb(1, 2, 3)), "010203");  // top byte unused
}

TEST(HtmlToColor, ReadsEitherCaseWithOrWithoutHash) {
  struct Caso {
    const char* texto;
    Cor cor;
  };
  for (auto [texto, cor] : {
           // Fewer than six digits fill from the right, so "ff" lands in the blue byte.
           Caso{"#0000ff", corrgb(0, 0, 255)}, Caso{"84E1FD", corrgb(132, 225, 253)},
           Caso{"84e1fd", corrgb(132, 225, 253)}, Caso{"ffffff", corrgb(255, 255, 255)},
           Caso{"000000", corrgb(0, 0, 0)},
           Caso{"ff", corrgb(0, 0, 255)},               // a short number is blue first
           Caso{"12345678", corrgb(0x34, 0x56, 0x78)},  // eight digits: the top byte is dropped
       }) {
    const std::optional<Cor> lida = HtmlToColor(texto);
    ASSERT_TRUE(lida.has_value()) << texto;
    EXPECT_EQ(*lida, cor) << texto;
  }
}

TEST(HtmlToColor, GivesNoColourForTextsAFileMayHoldByMistake) {
  // Eight digits are accepted, but nine are rejected, as are an empty string, a lone hash, spaces,
  // a "0x" prefix, signs and non-hex letters.
  for (const char* texto : {"", "#", "red", "12 34", "0x1234", "#-12", "123456789", "ffffffg"})
    EXPECT_FALSE(HtmlToColor(texto).has_value()) << texto;
}

TEST(HtmlToColor, ReadsBackWhatColorToHtmlWrites) {
  for (Cor cor : {corrgb(0, 0, 0), corrgb(1, 128, 254), corrgb(255, 255, 255)})
    EXPECT_EQ(HtmlToColor(ColorToHtml(cor)), cor);
}

}  // namespace
}  // namespace tovaru
