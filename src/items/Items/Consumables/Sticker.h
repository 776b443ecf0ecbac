// A consumable whose effect happens at once, with nothing to wait for.
#pragma once

#include "items/Item.h"

namespace odds {

class Sticker : public Item {
 public:
  Tween ApplyEffect(MatchManager& match) final;
  // One that can change the word being scored waits until it is scored, so that the moment of its use makes
  // no difference to that word. Then it asks its own question.
  std::string NotUsableReason() const override;

 protected:
  virtual void TakeEffect(MatchManager& match) = 0;
  // Whether its effect can reach a word while it is scored: the knick-knacks, the boss, the field's tiles,
  // the mult, or anything that a knick-knack reads on its turn.
  virtual bool ReachesTheScoredWord() const { return true; }
  // Why it cannot be used now, besides a word being scored. Empty when it can.
  virtual std::string OwnRefusal() const { return {}; }
};

}  // namespace odds
