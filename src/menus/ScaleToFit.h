// Shows a layout group as large as its parent's rectangle allows, hung from the top, however much it holds. A
// grid is given the number of columns that makes its cells largest.
#pragma once

#include "engine/scene/Component.h"

namespace odds {

class LayoutGroup;

class ScaleToFit : public Component {
 public:
  Ref<LayoutGroup> Content;  // on this object, taking the size of what it holds
  float LargestScale = 1;

 protected:
  void LateUpdate() override;

 private:
  float ScaleFor(Vec2 size) const;
  int BestColumnCount() const;
};

}  // namespace odds
