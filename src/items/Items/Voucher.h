// Lets a single tile be played as a word, and sells it. The scorer takes the tile and pays.
#pragma once

#include "items/Item.h"
#include "match/TileGroup.h"

namespace odds {

class Voucher : public Item {
 public:
  static constexpr int Amount = 5;

  std::string Description() const override {
    return "If your word is a single letter,\ndestroy it and gain $" + std::to_string(Amount);
  }
  ScoreEffect Apply(const TileGroup& word) override {
    return When(word.WordLength() == 1, EffectOf(ScoreType::ItemSpecificMod_Voucher, -1));
  }
};

}  // namespace odds
