/*
 * Builds a grid of slots from a prefab, stores them row by row and places them with the inherited
 * grid arithmetic. Initialize replaces the old cells, and GetSlot turns a row and column back into
 * an index.
 */
#include "run/Board.h"

#include <fmt/format.h>

#include "engine/draw/SpriteRenderer.h"
#include "engine/platform/Log.h"
#include "run/Slot.h"

namespace odds {

void Board::Initialize(int rows, int columns) {
  Log::Info("=== Board Initialize: {}x{} ===", rows, columns);
  Columns = columns;
  Rows = rows;
  Clear();

  Log::Info("Creating {} slots...", rows * columns);
  for (int index = 0; index < rows * columns; ++index) {
    Slot& slot = Instantiate(SlotPrefab, Container);
    slot.Owner().Name = fmt::format("Slot {}", index);
    // With 4 columns, index 6 becomes row 1, column 2, and GetSlot reverses it: 1 * 4 + 2 = 6.
    slot.Row = index / columns;
    slot.Column = index % columns;
    Slots.emplace_back(slot);
  }
  Layout();
  Log::Info("=== Board Initialize Complete ===");
}

void Board::Layout() {
  Log::Info("=== Board Layout Start ===");
  if (Slots.empty()) return Log::Error("No slots to layout!");

  if (Sprite) Sprite->Size = BackingSize();
  if (ShadowSprite) ShadowSprite->Size = BackingSize();
  for (int index = 0; Slot * slot : Slots) slot->SetLocalPosition(CellPosition(index++));
  Log::Info("=== Board Layout Complete ===");
}

void Board::Clear() {
  for (Slot* slot : Slots) {
    if (slot) slot->Owner().DestroyNow();
  }
  Slots.clear();
}

Slot* Board::GetSlot(int row, int column) const {
  // Without the column check, row 1, column -1 would yield index 3, a cell of the row below.
  if (row < 0 || row >= Rows || column < 0 || column >= Columns) return nullptr;
  const int index = row * Columns + column;
  // Clear empties Slots but leaves Rows and Columns, so an index within the grid can still lie
  // past the end.
  return index < std::ssize(Slots) ? Slots[index].Get() : nullptr;
}

}  // namespace odds
