#include "presentation/Layouter.h"

#include "engine/draw/SpriteRenderer.h"
#include "run/GridLayout.h"

namespace odds {

void Layouter::Layout(int rows, int columns) {
  Rows = rows;
  Columns = columns;
  if (!Container || Container->ChildCount() == 0 || Columns < 1) return;

  const GridLayout grid = GridLayout::Of(*this);
  Sprite->Size = ShadowSprite->Size = grid.Size();
  grid.Arrange(*Container);
}

}  // namespace odds
