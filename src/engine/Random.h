// The game's one random generator. The world seeds it, so that a seed replays a whole run.
#pragma once

#include <cstdint>

namespace odds::Random {

void Seed(uint64_t seed);
int Range(int from, int below);  // `from` when the range is empty
float Range(float from, float to);
float Value();  // 0 up to 1

}  // namespace odds::Random
