#include <gtest/gtest.h>

#include "media/arrastre.h"

namespace tovaru {
namespace {

TEST(Arrastre, MovesNothingWithoutAPress) {
  Arrastre arrastre;
  EXPECT_FALSE(mover(arrastre, 30, 30, false).has_value());
  EXPECT_FALSE(mover(arrastre, 30, 30, true).has_value());
}

TEST(Arrastre, ThePointUnderTheMouseStaysUnderTheMouse) {
  Arrastre arrastre;
  premeimaxe(arrastre, {100, 50}, 10, 5);
  // The control moves with the mouse, so each step reports the mouse in
  // the moved control's coordinates: the offset of the latest move only.
  auto paso = mover(arrastre, 13, 9, false);
  ASSERT_TRUE(paso);
  EXPECT_EQ(paso->x, 103);
  EXPECT_EQ(paso->y, 54);
  paso = mover(arrastre, 8, 5, false);
  EXPECT_EQ(paso->x, 101);
  EXPECT_EQ(paso->y, 54);
}

TEST(Arrastre, ClampsAtTheParentsEdgeUnlessFree) {
  struct Caso {
    bool libre;
    int x, y;
  } casos[] = {{false, 0, 0}, {true, -30, -15}};
  for (const auto& caso : casos) {
    Arrastre arrastre;
    premeimaxe(arrastre, {10, 5}, 0, 0);
    const auto paso = mover(arrastre, -40, -20, caso.libre);
    EXPECT_EQ(paso->x, caso.x);
    EXPECT_EQ(paso->y, caso.y);
    EXPECT_EQ(arrastre.orixex, caso.x);
    EXPECT_EQ(arrastre.orixey, caso.y);
  }
}

TEST(Arrastre, ReleasingEndsTheDrag) {
  Arrastre arrastre;
  premeimaxe(arrastre, {0, 0}, 0, 0);
  soltar(arrastre);
  EXPECT_FALSE(mover(arrastre, 5, 5, false).has_value());
}

}  // namespace
}  // namespace tovaru
