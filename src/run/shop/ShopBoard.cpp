/*
 * Builds a grid of shop cells and sizes its frame and shadow to fit them. Initialize destroys the
 * old cells first, and lays out last because Layout returns early while the container is empty.
 */
#include "run/shop/ShopBoard.h"

#include <fmt/format.h>

#include <utility>

#include "engine/draw/SpriteRenderer.h"
#include "run/shop/ShopSlot.h"

namespace odds {

void ShopBoard::Initialize(int rows, int columns) {
  Clear();
  Columns = columns;
  Rows = rows;
  for (int i = 0; i < rows * columns; ++i) {
    ShopSlot& slot = Instantiate(SlotPrefab, Container);
    slot.Owner().Name = fmt::format("Shop Slot {} {}", ObjectName, i);
    Slots.emplace_back(slot);
  }
  Layout();
}

void ShopBoard::Layout() {
  if (!Container || Container->ChildCount() == 0) return;
  Sprite->Size = ShadowSprite->Size = BackingSize();
  ArrangeCells();
}

void ShopBoard::Clear() {
  // The list is emptied before its cells are destroyed, so it holds no dead cells meanwhile.
  for (const Ref<ShopSlot>& slot : std::exchange(Slots, {})) slot->Owner().DestroyNow();
}

}  // namespace odds
