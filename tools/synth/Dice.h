// Random numbers seeded by a clip's name, so that a recipe gives the same sound on every build. The
// standard distributions are avoided because they differ between libraries.
#pragma once

#include <random>
#include <string_view>

namespace odds {

class Dice {
 public:
  explicit Dice(std::string_view name) {
    std::seed_seq seed(name.begin(), name.end());
    _engine.seed(seed);
  }

  double Between(double low, double high) { return low + (high - low) * _engine() / std::mt19937::max(); }

 private:
  std::mt19937 _engine;
};

}  // namespace odds
