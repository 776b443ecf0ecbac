// Small helpers that know no rule of the game.
#pragma once

#include <iterator>
#include <utility>
#include <vector>

#include "engine/Random.h"
#include "engine/time/Tween.h"

namespace odds {

// Both need at least one element.
template <class List>
auto PickRandom(const List& list) {
  return list[Random::Range(0, static_cast<int>(std::size(list)))];
}

template <class T>
T TakeRandom(std::vector<T>& list) {
  const auto place = list.begin() + Random::Range(0, static_cast<int>(list.size()));
  T taken = std::move(*place);
  list.erase(place);
  return taken;
}

constexpr float Remap(float value, float from1, float to1, float from2, float to2) {
  return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

// The result of an action with nothing to show. What is chained on it runs at the next update of the tweens.
inline Tween NoopTween() { return Wait(0); }

}  // namespace odds
