// One shelf of the shop: a grid of offer cells in a frame that fits them.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "presentation/GridLayout.h"

namespace odds {

class ShopSlot;
class SpriteRenderer;

class ShopBoard : public Component, public GridLayout {
 public:
  std::vector<Ref<ShopSlot>> Slots;
  std::string ObjectName = "???";
  Ref<SpriteRenderer> Sprite;
  Ref<SpriteRenderer> ShadowSprite;
  Prefab<ShopSlot> SlotPrefab;

  // Replaces the cells, and whatever lay in them, with empty ones.
  void Initialize(int rows, int columns);
  void Layout();
  void Clear();
};

}  // namespace odds
