/*
 * Lays the content out on each late update, measures it, then scales and places it within its
 * parent. For a grid it first tries each possible column count with the same scale calculation.
 */
#include "menus/ScaleToFit.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/ui/Layout.h"

namespace odds {

void ScaleToFit::LateUpdate() {
  Object& content = Owner();
  // BestColumnCount reads the first child, so an empty group must stop here.
  if (content.ChildCount() == 0) return;
  if (Content->Direction == LayoutGroup::Flow::Grid) Content->Columns = BestColumnCount();
  // The columns must be set before the rebuild, and the size read after it, since the rebuild
  // decides the size.
  Content->Rebuild();

  const float scale = ScaleFor(content.Size);
  content.SetLocalScale(scale);
  content.SetLocalPosition({0, (content.Parent()->Size.y - content.Size.y * scale) / 2});
}

float ScaleToFit::ScaleFor(Vec2 size) const {
  // Sizes below 1 count as 1, which avoids dividing by zero. In a parent of 800 by 600, content of
  // 1000 by 600 gets 0.8 if LargestScale is 1.
  const Vec2 room = Owner().Parent()->Size / glm::max(size, Vec2(1));
  return std::min({LargestScale, room.x, room.y});
}

int ScaleToFit::BestColumnCount() const {
  const int cells = Owner().ChildCount();
  // Takes all cells to be as large as the first.
  const Vec2 pitch = Owner().Child(0).Size + Content->Spacing;
  const auto scaleWith = [&](int columns) {
    // Rounds up: 7 cells in 3 columns need (7 + 2) / 3 = 3 rows. The pitch counts one gap too many
    // each way, so one spacing is taken off again.
    const int rows = (cells + columns - 1) / columns;
    return ScaleFor(pitch * Vec2(columns, rows) - Content->Spacing);
  };
  int best = 1;
  for (int columns = 2; columns <= cells; ++columns) {
    // On a tie the larger column count wins, as when several counts already reach LargestScale.
    if (scaleWith(columns) >= scaleWith(best)) best = columns;
  }
  return best;
}

}  // namespace odds
