// A pool ball: raises the level of one word length, at any time but while a word is scored, since the Pool Rack
// counts the balls used on its turn.
#pragma once

#include "items/Item.h"

namespace odds {

class BallItem : public Item {
 public:
  explicit BallItem(int ballNumber) : BallNumber(ballNumber) {}

  int BallNumber;  // the word length

  std::string Description() const override;
  bool IsUsable() const override { return CanBeSold && Item::IsUsable(); }
  std::string NotUsableReason() const override { return std::string(WaitForTheScoredWord(true)); }
  Tween ApplyEffect(MatchManager& match) override;
};

}  // namespace odds
