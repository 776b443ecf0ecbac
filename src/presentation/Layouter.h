// Arranges the children of a container in a centred grid, from the bottom left, and fits a backing to it.
#pragma once

#include "engine/scene/Object.h"
#include "presentation/GridLayout.h"

namespace odds {

class SpriteRenderer;

class Layouter : public Component, public GridLayout {
 public:
  Ref<SpriteRenderer> Sprite;
  Ref<SpriteRenderer> ShadowSprite;

  void Layout(int rows, int columns);
};

}  // namespace odds
