/*
 * Shapes a tween's progress from 0 to 1; between the ends the Back and elastic curves go outside
 * that range.
 */
#include "engine/time/Easing.h"

#include <cmath>
#include <numbers>

namespace odds {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Back(float t) {
  constexpr float kOvershoot = 1.70158f;
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

}  // namespace

float Eased(Easing easing, float t) {
  if (t <= 0) return 0;
  // The end must be exact: OutElastic's formula would give about 1.0005 at t = 1.
  if (t >= 1) return 1;
  const float left = 1 - t;
  switch (easing) {
    case Easing::Linear: return t;
    case Easing::InQuad: return t * t;
    case Easing::OutQuad: return 1 - left * left;
    case Easing::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
    case Easing::OutCubic: return 1 - left * left * left;
    case Easing::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - 4 * left * left * left;
    case Easing::InOutSine: return (1 - std::cos(kPi * t)) / 2;
    case Easing::InBack: return Back(t);
    // InBack turned round: halfway InBack is at about -0.088 and this at about 1.088.
    case Easing::OutBack: return 1 - Back(left);
    case Easing::OutElastic: return 1 + std::exp2(-10 * t) * std::sin((t * 10 - 0.75f) * 2 * kPi / 3);
  }
  return t;
}

}  // namespace odds
