// Arranges the children of a container in a centred grid, from the bottom left, and fits a backing to it.
#pragma once

#include "engine/scene/Object.h"

namespace odds {

class SpriteRenderer;

class Layouter : public Component {
 public:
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

  void Layout(int rows, int columns);
};

}  // namespace odds
