// The curves that tweens follow from 0 to 1.
#pragma once

namespace odds {

enum class Easing {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  OutCubic,
  InOutCubic,
  InOutSine,
  InBack,
  OutBack,
  OutElastic
};

float Eased(Easing easing, float t);

}  // namespace odds
