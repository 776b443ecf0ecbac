// Marks the slice of the prize wheel that takes all the player's knick-knacks. It does nothing itself.
#pragma once

#include "items/Item.h"

namespace odds {

class Bankrupt : public Item {
 public:
  std::string Description() const override { return "You lose all your Knick Knacks!"; }
};

}  // namespace odds
