// Every word length has a level, which gives a word its base points and mult.
#pragma once

#include <algorithm>
#include <array>

#include "engine/Numbers.h"

namespace odds {

namespace WordLengthSettings {

inline constexpr int kLongestWord = 8;
// Both tables are indexed by length - 1, and need one entry for each length up to kLongestWord.
inline constexpr std::array<int, kLongestWord> PointsPerLevel{10, 15, 15, 20, 20, 25, 25, 30};
inline constexpr std::array<int, kLongestWord> MultiplierPerLevel{1, 1, 1, 2, 2, 2, 3, 4};

constexpr bool IsInTable(int length, int level) { return length >= 1 && length <= kLongestWord && level >= 0; }

// Length 5 at level 3 gives 3 * 20 = 60; level 0 gives 0.
constexpr int GetPoints(int length, int level) {
  return IsInTable(length, level) ? SaturatingMultiply(level, PointsPerLevel[length - 1]) : 0;
}

// The added 1 keeps a level 0 word at a mult of 1. Length 5 at level 3 gives 3 * 2 + 1 = 7.
constexpr int GetMultiplier(int length, int level) {
  if (!IsInTable(length, level)) return 1;
  return SaturatingAdd(SaturatingMultiply(level, MultiplierPerLevel[length - 1]), 1);
}

}  // namespace WordLengthSettings

struct WordLengthLevel {
  WordLengthLevel() = default;
  WordLengthLevel(int length, int level) : length(length), level(std::max(level, 0)) {}
  bool operator==(const WordLengthLevel&) const = default;

  int Points() const { return WordLengthSettings::GetPoints(length, level); }
  int Multiplier() const { return WordLengthSettings::GetMultiplier(length, level); }
  void LevelUp() { level = SaturatingAdd(level, 1); }
  // Stops at 1, although the constructor accepts 0.
  void LevelDown() { level = std::max(level - 1, 1); }

  // A default length of 0 lies outside the table, so it yields 0 points and a mult of 1.
  int length = 0;
  int level = 0;
};

}  // namespace odds
