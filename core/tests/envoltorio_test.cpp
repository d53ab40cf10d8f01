/*
 * Checks en64 and de64: en64 writes standard base64 after a "[*]" mark, and de64 drops the first
 * three characters, skips line breaks and spaces, and undoes en64 for any text.
 */
#include <gtest/gtest.h>

#include "bookfile/envoltorio.h"

namespace tovaru {
namespace {

TEST(Envoltorio, EncodesAndDecodesLikeStandardBase64) {
  EXPECT_EQ(en64("abc"), "[*]YWJj");
  EXPECT_EQ(en64(""), "[*]");
  EXPECT_EQ(en64("ab"), "[*]YWI=");
  EXPECT_EQ(en64("a"), "[*]YQ==");
  EXPECT_EQ(en64("\xc3\xb1\xff"), "[*]w7H/");
  EXPECT_EQ(de64("[*]YWJj"), "abc");
  EXPECT_EQ(de64("xxxYWJj"), "abc");  // the first three characters are dropped unread
  EXPECT_EQ(de64("[*]YW\r\nJ j"), "abc");
  EXPECT_EQ(de64("[*]"), "");
  EXPECT_EQ(de64(""), "");
  for (std::string texto : {"", "a", "ab", "abc", "abcd", "<qob>\r\n\xc3\xa1</qob>\r\n"})
    EXPECT_EQ(de64(en64(texto)), texto) << texto;
}

}  // namespace
}  // namespace tovaru
