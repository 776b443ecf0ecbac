// A consumable whose effect happens at once, with nothing to wait for.
#pragma once

#include "items/Item.h"

namespace odds {

class Sticker : public Item {
 public:
  Tween ApplyEffect(MatchManager& match) final;

 protected:
  static constexpr const char* kTilesAreBusy = "Wait for the tiles to settle";

  virtual void TakeEffect(MatchManager& match) = 0;

  static bool IsMatchRunning();
  // A hand is being dealt or a word scored.
  static bool AreTilesBusy();
};

}  // namespace odds
