// Draws a sprite in the world, centred on its object.
#pragma once

#include <optional>

#include "engine/draw/Renderer.h"
#include "engine/draw/Sprite.h"

namespace odds {

// A rectangle, centred on its object, that sprites can be cut by.
class SpriteMask : public Component {
 public:
  Vec2 Size{1, 1};
};

class SpriteRenderer : public Renderer {
 public:
  SpriteRef Sprite = nullptr;
  const odds::Material* Material = nullptr;
  std::optional<Vec2> Size;  // the sprite's own size when unset
  float Border = 0;          // canvas units at the sprite's edges that keep their size while it is stretched
  bool FillsView = false;    // covers the window, whatever its shape
  bool Tiled = false;        // repeats instead of stretching
  Ref<SpriteMask> Mask;      // only what lies inside it shows

  // Where it is drawn, in its object's space.
  virtual Vec2 DrawnSize() const;
  void Emit(DrawList& list, const Affine& toScreen, float opacity) override;

 protected:
  // The length of one canvas unit in its object's space.
  virtual float UnitLength() const;
};

}  // namespace odds
