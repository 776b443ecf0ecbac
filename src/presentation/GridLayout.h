// A grid of equal cells on a padded backing, centred on the origin: the fields and the arithmetic of every
// component that lays one out. Cells are counted along the rows, from the bottom left.
#pragma once

#include "engine/scene/Object.h"

namespace odds {

class GridLayout {
 public:
  Ref<Object> Container;  // of the cells
  int Rows = 4;
  int Columns = 4;
  float CellWidth = 1;
  float CellHeight = 1;
  float RowGap = 0;
  float ColumnGap = 0;
  Vec2 Padding{};
  Vec2 Offset{};

 protected:
  Vec2 BackingSize() const { return 2.f * Padding + CellSize() + Pitch() * LastCell(); }

  Vec2 CellPosition(int index) const {
    const int row = index / Columns;
    return Offset + Pitch() * (Vec2(index % Columns, row) - LastCell() / 2.f);
  }

  void ArrangeCells() const {
    for (int i = 0; i < Container->ChildCount(); ++i) Container->Child(i).SetLocalPosition(CellPosition(i));
  }

 private:
  Vec2 CellSize() const { return {CellWidth, CellHeight}; }
  Vec2 Pitch() const { return CellSize() + Vec2(ColumnGap, RowGap); }
  Vec2 LastCell() const { return {Columns - 1, Rows - 1}; }
};

}  // namespace odds
