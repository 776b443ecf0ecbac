// The arithmetic of a word's score, shared by the scorer and the estimate. Points and totals stop at 0 and
// at their type's limit.
#pragma once

#include <cstdint>
#include <span>

#include "engine/Numbers.h"
#include "engine/scene/Ref.h"
#include "items/Enhancement.h"
#include "match/ScoreModification.h"
#include "match/TileData.h"

namespace odds {

class Item;

struct Tally {
  uint64_t Points = 0;
  float Mult = 0;

  void AddPoints(uint64_t points) { Points = SaturatingAdd(Points, points); }

  // Only Points, PlusMult and TimesMult count here.
  void Apply(ScoreModification effect) {
    switch (effect.type) {
      case ScoreType::Points: Points = SaturatingAdd(Points, Saturate<int64_t>(effect.value)); break;
      case ScoreType::PlusMult: Mult += effect.value; break;
      case ScoreType::TimesMult: Mult *= effect.value; break;
      default: break;
    }
  }

  uint64_t Total(float factor = 1) const {
    return Saturate<uint64_t>(Mult * static_cast<float>(Points) * factor);
  }
};

// What the knick-knacks together multiply this letter's points by.
float LetterFactor(std::span<const Ref<Item>> knickKnacks, char letter);

// What a tile scores between its neighbours, either of which may be null.
inline uint64_t TilePoints(const TileData& tile, float letterFactor, const TileData* left,
                           const TileData* right) {
  auto points = Saturate<uint64_t>(letterFactor * static_cast<float>(tile.Points));
  if (left) points = left->Enhancement->ModifyAdjacentPoints(points);
  if (right) points = right->Enhancement->ModifyAdjacentPoints(points);
  return points;
}

}  // namespace odds
