// One shelf of the shop: a grid of offer cells in a frame that fits them.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Scene.h"

namespace odds {

class ShopSlot;
class SpriteRenderer;

class ShopBoard : public Component {
 public:
  std::vector<Ref<ShopSlot>> Slots;
  std::string ObjectName = "???";
  Ref<Object> Container;
  float RowGap = 0;
  float ColumnGap = 0;
  Vec2 Padding{};
  float CellWidth = 1;
  float CellHeight = 1;
  int Columns = 4;
  int Rows = 4;
  Vec2 Offset{};
  Ref<SpriteRenderer> Sprite;
  Ref<SpriteRenderer> ShadowSprite;
  Prefab<ShopSlot> SlotPrefab;

  // Replaces the cells, and whatever lay in them, with empty ones.
  void Initialize(int rows, int columns);
  void Layout();
  void Clear();
};

}  // namespace odds
