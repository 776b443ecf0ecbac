#include "presentation/Layouter.h"

#include "engine/draw/SpriteRenderer.h"

namespace odds {

void Layouter::Layout(int rows, int columns) {
  Rows = rows;
  Columns = columns;
  if (!Container || Container->ChildCount() == 0 || Columns < 1) return;

  const Vec2 cell{CellWidth, CellHeight};
  const Vec2 step = cell + Vec2(ColumnGap, RowGap);
  const Vec2 span = step * Vec2(Columns - 1, Rows - 1);
  Sprite->Size = ShadowSprite->Size = span + cell + Padding * 2.f;
  for (int i = 0; i < Container->ChildCount(); ++i) {
    Container->Child(i).SetLocalPosition(Offset - span / 2.f + step * Vec2(i % Columns, i / Columns));
  }
}

}  // namespace odds
