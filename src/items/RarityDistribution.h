// The odds of each rarity in a roll of knick-knacks.
#pragma once

#include "engine/Random.h"
#include "items/RarityLevel.h"

namespace odds {

struct RarityDistribution {
  int CommonWeight = 1;
  int RareWeight = 1;
  int LegendaryWeight = 1;

  // The legendary outcomes are taken out of the rare ones: 70, 25, 5 gives 75, 20 and 5 in a hundred.
  RarityLevel Roll() const {
    const int roll = Random::Range(0, CommonWeight + RareWeight + LegendaryWeight);
    if (roll < LegendaryWeight) return RarityLevel::Legendary;
    return roll < RareWeight ? RarityLevel::Rare : RarityLevel::Common;
  }
};

}  // namespace odds
