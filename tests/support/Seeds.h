// The seeds that a randomised test goes through: a few, unless ODDS_SEEDS=FIRST-LAST asks for others.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <ranges>
#include <stdexcept>

namespace odds {

inline std::ranges::iota_view<int, int> Seeds(int usualCount) {
  int first = 1;
  int last = usualCount;
  const char* asked = std::getenv("ODDS_SEEDS");
  if (asked && (std::sscanf(asked, "%d-%d", &first, &last) != 2 || first < 0 || last < first)) {
    throw std::invalid_argument("ODDS_SEEDS must be FIRST-LAST");
  }
  return {first, last + 1};
}

}  // namespace odds
