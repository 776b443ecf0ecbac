// The automatic player's own randomness, apart from the game's.
#pragma once

#include <cstdint>
#include <random>

namespace odds {

class Dice {
 public:
  explicit Dice(uint64_t seed) : _generator(seed) {}

  // The count must be above zero. Below(3) gives 0, 1 or 2.
  int Below(int count) { return static_cast<int>(_generator() % static_cast<uint64_t>(count)); }
  bool Chance(int percent) { return Below(100) < percent; }
  // Moves in ten-thousandths of the span, so Between(0, 2) stops at 1.9998.
  float Between(float from, float to) {
    return from + (to - from) * static_cast<float>(Below(10'000)) / 10'000;
  }
  // The list must not be empty, as its size is the count given to Below.
  template <class List>
  auto Pick(const List& list) {
    return list[Below(static_cast<int>(std::size(list)))];
  }

 private:
  std::mt19937_64 _generator;
};

}  // namespace odds
