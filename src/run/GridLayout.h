// The arithmetic of a grid of equal cells on a padded backing, centred on the origin. Cells are counted along
// the rows, from the bottom left.
#pragma once

#include "engine/scene/Object.h"

namespace odds {

struct GridLayout {
  int Rows = 1;
  int Columns = 1;
  Vec2 CellSize{1, 1};
  Vec2 Gap{};  // between columns, between rows
  Vec2 Padding{};
  Vec2 Offset{};

  // The grid that a board or a reward screen describes in its own fields.
  template <class Grid>
  static GridLayout Of(const Grid& grid) {
    return {grid.Rows,    grid.Columns, {grid.CellWidth, grid.CellHeight}, {grid.ColumnGap, grid.RowGap},
            grid.Padding, grid.Offset};
  }

  void Arrange(const Object& container) const {
    for (int i = 0; i < container.ChildCount(); ++i) container.Child(i).SetLocalPosition(CellPosition(i));
  }

  Vec2 Size() const { return 2.f * Padding + CellSize + (CellSize + Gap) * LastCell(); }
  Vec2 CellPosition(int row, int column) const {
    return Offset + (CellSize + Gap) * (Vec2(column, row) - LastCell() / 2.f);
  }
  Vec2 CellPosition(int index) const { return CellPosition(index / Columns, index % Columns); }

 private:
  Vec2 LastCell() const { return Vec2(Columns - 1, Rows - 1); }
};

}  // namespace odds
