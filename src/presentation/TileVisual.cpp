/*
 * Finds the labels and debuff marks by path, then moves them together through layers and orders.
 */
#include "presentation/TileVisual.h"

namespace odds {

void TileVisual::HandleAwake() {
  letterText = Owner().Find(kLetterPath)->Get<Label>();
  pointsText = Owner().Find(kPointsPath)->Get<Label>();
  const auto marks = Owner().Find(kDisabledPath)->GetAllBelow<SpriteRenderer>();
  disabledSprites.assign(marks.begin(), marks.end());
}

void TileVisual::SetSortingLayer(const std::string& sortingLayerName) {
  DraggableVisual::SetSortingLayer(sortingLayerName);
  letterText->Layer = pointsText->Layer = sortingLayerName;
  for (SpriteRenderer* mark : disabledSprites) mark->Layer = sortingLayerName;
}

// Shifts by a difference, so the parts keep their order among themselves, and a drop takes off
// exactly what the lift added.
void TileVisual::ShiftOrders(int by) {
  letterText->Order += by;
  pointsText->Order += by;
  for (SpriteRenderer* mark : disabledSprites) mark->Order += by;
}

}  // namespace odds
