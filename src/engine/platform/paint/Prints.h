// A sprite unpacked, baked with its material and reduced to each level of detail, ready for the atlas.
#pragma once

#include <vector>

#include "engine/draw/Sprite.h"
#include "engine/platform/paint/Bitmap.h"

namespace odds {

struct Print {
  // Each level of detail is half the size of the one before. Level 0 is the file.
  static constexpr int kCoarsestLevel = 3;

  int Level = 0;
  Bitmap Padded;  // with its gutter
  Rect Frame;     // the sprite without its spill, measured inside the gutter
};

// From `finestLevel` to the coarsest. It may run on any thread, and throws if the file is unreadable.
std::vector<Print> MakePrints(SpriteRef sprite, const Material* material, int finestLevel);

}  // namespace odds
