#include "engine/Random.h"

#include <random>

namespace odds::Random {
namespace {

// The standard fixes this generator's output but not its distributions', so the ranges are worked out here.
std::mt19937_64 generator;

}  // namespace

void Seed(uint64_t seed) { generator.seed(seed); }

int Range(int from, int below) {
  if (below <= from) return from;
  const auto count = static_cast<uint64_t>(int64_t{below} - from);
  return static_cast<int>(from + static_cast<int64_t>(generator() % count));
}

float Range(float from, float to) { return from + (to - from) * Value(); }

float Value() { return static_cast<float>(generator() >> 40) / (1 << 24); }

}  // namespace odds::Random
