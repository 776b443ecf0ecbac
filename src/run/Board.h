// The grid of cells that the token walks across. Row 0 is at the bottom.
#pragma once

#include <vector>

#include "presentation/GridLayout.h"
#include "words/Singleton.h"

namespace odds {

class Slot;
class SpriteRenderer;

class Board : public Singleton<Board>, public GridLayout {
 public:
  std::vector<Ref<Slot>> Slots;  // row by row
  Ref<SpriteRenderer> Sprite;
  Ref<SpriteRenderer> ShadowSprite;
  Prefab<Slot> SlotPrefab;

  void Initialize(int rows, int columns);
  void Layout();
  void Clear();
  // Null for a place that is not on the board.
  Slot* GetSlot(int row, int column) const;
};

}  // namespace odds
