#include <gtest/gtest.h>

#include "text/codigos_html.h"

namespace tovaru {
namespace {

TEST(Cambiaramemo, TurnsOnlyExactBreaksIntoLineFeeds) {
  EXPECT_EQ(cambiaramemo("a<br>b<BR>c<br/>d"), "a\nb<BR>c<br/>d");
}

TEST(Cambiarcaracteres, WrapsUnlessSizeIsThereAndTurnsLineFeedsIntoBreaks) {
  EXPECT_EQ(cambiarcaracteres("a\r\nb"), "<font size=\"12\">a\r<br>b</font>");
  EXPECT_EQ(cambiarcaracteres("<font size=\"3\">a\nb</font>"), "<font size=\"3\">a<br>b</font>");
  EXPECT_EQ(cambiarcaracteres("the size of it"), "the size of it");
  EXPECT_EQ(cambiarcaracteres("SIZE"), "<font size=\"12\">SIZE</font>");
}

TEST(Cambiarcodigos, TurnsLinkAndImageCodesIntoHtmlAndBack) {
  struct Caso {
    const char *codigo, *html;
  };
  for (auto [codigo, html] : {
           Caso{"[[http://a.b][texto]]", "<a href=\"http://a.b\"  >texto</a>"},
           Caso{"ver {{foto.jpg}} aqui", "ver <img src=\"foto.jpg\"   > aqui"},
           Caso{"[[x][{{i.png}}]]", "<a href=\"x\"  ><img src=\"i.png\"   ></a>"},
           Caso{"plain", "plain"},
       }) {
    EXPECT_EQ(cambiarcodigos(codigo), html) << codigo;
    EXPECT_EQ(ponercodigos(html), codigo) << html;
  }
}

TEST(Ponercodigos, LeavesHtmlInAnyOtherFormAlone) {
  EXPECT_EQ(ponercodigos("<a href='x'>t</A>"), "<a href='x'>t</A>");
}

}  // namespace
}  // namespace tovaru
