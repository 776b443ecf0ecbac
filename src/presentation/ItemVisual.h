// The pictures of knick-knacks and of consumables, which differ in where their drawings are kept.
#pragma once

#include <string>

#include "presentation/DraggableVisual.h"

namespace odds {

class ItemVisual : public DraggableVisual {
 public:
  void SetSprites(const std::string& name) { LoadSprites("Sprites/Persistents/" + name); }
};

class ConsumableItemVisual : public DraggableVisual {
 public:
  void SetSprites(const std::string& name) { LoadSprites("Sprites/Consumables/" + name); }
};

}  // namespace odds
