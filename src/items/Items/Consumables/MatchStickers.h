// The stickers that change the match in progress or the player's money.
#pragma once

#include "items/Items/Consumables/Sticker.h"

namespace odds {

class MatchSticker : public Sticker {
 protected:
  std::string OwnRefusal() const override { return IsMatchRunning() ? "" : "Can only be used during matches"; }
};

class Chili : public MatchSticker {
 public:
  int Mult = 50;

  std::string Description() const override;

 private:
  void TakeEffect(MatchManager& match) override;
};

class Eraser : public MatchSticker {
 public:
  std::string Description() const override { return "Increase blank count by 1 this round"; }

 protected:
  // Nothing counts the blanks on offer while a word is scored.
  bool ReachesTheScoredWord() const override { return false; }

 private:
  void TakeEffect(MatchManager& match) override;
};

class Coin : public Sticker {
 public:
  std::string Description() const override { return "50% chance to double your money"; }

 private:
  void TakeEffect(MatchManager&) override;
};

class Sword : public Sticker {
 public:
  std::string Description() const override { return "Disables the current boss ability"; }
  bool IsUsable() const override;

 private:
  void TakeEffect(MatchManager& match) override;
};

}  // namespace odds
