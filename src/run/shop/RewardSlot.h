// One cell of a reward screen, a sticker sheet or the sticker printer: a free offer, and what to do once it
// has been taken.
#pragma once

#include <functional>

#include "run/shop/OfferSlot.h"

namespace odds {

class RewardSlot : public OfferSlot {
 public:
  enum class SlotType { Persistent, Consumable, PoolBall, Letter };

  std::function<void()> HandleSelect;
  bool StopListening = false;

  // `item` is the object of a tile or an item.
  void SetItem(SlotType type, Object& item, std::function<void()> handleSelect);
  // Forgets the offer, which stays where it is.
  void Clear();
  void ClearAndDestroyItem();
  void CompleteReward();
};

}  // namespace odds
