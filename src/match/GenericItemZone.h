// What the shelves of knick-knacks and of consumables have in common.
#pragma once

#include "match/DraggableZone.h"

namespace odds {

class GenericItemZone : public DraggableZone<Item> {
 public:
  virtual void AddItem(Item&) {}
};

}  // namespace odds
