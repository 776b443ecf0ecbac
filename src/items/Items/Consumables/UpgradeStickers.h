// The stickers that turn something the player holds into something better.
#pragma once

#include "items/Items/Consumables/Sticker.h"

namespace odds {

class Mushroom : public Sticker {
 public:
  std::string Description() const override {
    return "Swaps your first knick knack\nfor one with a higher rarity";
  }

 protected:
  std::string OwnRefusal() const override;

 private:
  void TakeEffect(MatchManager&) override;
};

class PoolCue : public Sticker {
 public:
  std::string Description() const override { return "Creates two random pool balls\n(must have room)"; }
  bool IsUsable() const override { return Item::IsUsable() && FreeSlots() > 0; }

 protected:
  // Its balls go on the sticker shelf, which no knick-knack reads.
  bool ReachesTheScoredWord() const override { return false; }

 private:
  // The cue's own slot is one of them.
  int FreeSlots() const;
  void TakeEffect(MatchManager&) override;
};

}  // namespace odds
