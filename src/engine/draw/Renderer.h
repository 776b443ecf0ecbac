// What is drawn, and in which order: by layer, then by order, then by place in the scene's tree.
#pragma once

#include <string>

#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace odds {

class DrawList;

// Anything with a place in the drawing order.
class Sorted : public Component {
 public:
  // Empty means the layer of the group around it, or "Default". Naming another layer than its group's takes
  // it out of the group.
  std::string Layer;
  int Order = 0;
  // While set, it is drawn in this layer instead. Things lifted together keep the order that they had.
  std::string LiftedTo;
};

// Everything on and below its object is sorted among itself and drawn as one.
class SortingGroup : public Sorted {};

class Renderer : public Sorted {
 public:
  Color Tint;

  // `toScreen` starts in the object's own space; `opacity` is that of the canvas groups above it.
  virtual void Emit(DrawList& list, const Affine& toScreen, float opacity) = 0;
};

}  // namespace odds
