// One frame's picture as plain data, back to front, in screen pixels. The platform draws it in batches.
#pragma once

#include <variant>
#include <vector>

#include "engine/Math.h"
#include "engine/draw/Font.h"
#include "engine/draw/Sprite.h"

namespace odds {

struct SpriteQuad {
  SpriteRef Sprite = nullptr;  // null is a plain rectangle
  const odds::Material* Material = nullptr;
  Rect Source{{0, 0}, {1, 1}};  // the piece of the picture, from its bottom left
  Affine Place;                 // carries the unit square to the screen
  float PixelsPerUnit = 1;      // screen pixels to one canvas unit of the picture: how much detail is needed
  Color Tint;
  bool FillsView = false;  // not clipped to the stage
  bool operator==(const SpriteQuad&) const = default;
};

struct GlyphQuad {
  FontFace Face{};
  char32_t Character = 0;
  int PixelSize = 0;  // the size to rasterise at
  Affine Place;       // carries ems, from the glyph's origin on the baseline, to the screen
  Color Tint;
  bool operator==(const GlyphQuad&) const = default;
};

class DrawList {
 public:
  std::vector<std::variant<SpriteQuad, GlyphQuad>> Quads;
  Rect Stage;  // quads are clipped to this
  // Two equal lists paint the same pixels: a sprite's or a material's pixels never change under its address.
  bool operator==(const DrawList&) const = default;
};

}  // namespace odds
