// Where the movable-images editor puts a picture the page lacks: a
// numbered square of kTamImxMov pixels at its own start place.
#pragma once

namespace tovaru::editores {

inline constexpr int kTamImxMov = 40;
inline constexpr int kPosxImxMov = 420;
// The start y of picture n (1..6): 10, 70, 130 ... 310.
constexpr int posyImxMov(int n) {
  return 10 + 60 * (n - 1);
}

}  // namespace tovaru::editores
