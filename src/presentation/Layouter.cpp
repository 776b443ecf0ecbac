/*
 * Stores the grid's shape, then sizes sprite and shadow alike from it before the cells are
 * arranged.
 */
#include "presentation/Layouter.h"

#include "engine/draw/SpriteRenderer.h"

namespace odds {

void Layouter::Layout(int rows, int columns) {
  Rows = rows;
  Columns = columns;
  if (!Container || Container->ChildCount() == 0 || Columns < 1) return;

  Sprite->Size = ShadowSprite->Size = BackingSize();
  ArrangeCells();
}

}  // namespace odds
