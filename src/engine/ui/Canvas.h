// The user interface is ordinary objects under a canvas, measured in canvas units from their parent's centre.
#pragma once

#include "engine/draw/SpriteRenderer.h"

namespace odds {

// A sorting group that the builder scales to canvas units. Switching it off hides all that is on it.
class Canvas : public SortingGroup {};

// Fades everything on and below its object together.
class CanvasGroup : public Component {
 public:
  float Alpha = 1;
  bool TakesPointer = true;
};

// A sprite that fills its object's rectangle.
class Image : public SpriteRenderer {
 public:
  // The pointer stops here, even when it is transparent, and goes to the nearest handler on or above it.
  bool BlocksPointer = false;

  Vec2 DrawnSize() const override;
  // The front one that blocks the pointer at this screen point, if any.
  static Image* At(Vec2 screen);

 protected:
  float UnitLength() const override { return 1; }
  void OnEnable() override;
  void OnDisable() override;
  virtual bool Blocks(Vec2 world) const;

 private:
  size_t _place = 0;  // among the running images
};

}  // namespace odds
