// The arc in which events throw tiles and items about.
#pragma once

#include "engine/time/Animate.h"

namespace odds {

// Through `from` to `to`, by way of a point `height` above the middle between them.
inline Tween Toss(ObjectArg object, Vec2 from, Vec2 to, float height, float seconds) {
  return MoveAlong(object, {from, (from + to) / 2.f + Vec2(0, height), to}, seconds);
}

}  // namespace odds
