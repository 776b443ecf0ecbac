/*
 * Loads a sprite's picture and halves it level by level, keeping a print of each level from the
 * finest wanted to the coarsest.
 */
#include "engine/platform/paint/Prints.h"

#include <cmath>

#include "engine/platform/paint/Bake.h"
#include "engine/platform/sdl/Png.h"

namespace odds {

std::vector<Print> MakePrints(SpriteRef sprite, const Material* material, int finestLevel) {
  std::vector<Print> prints;
  Bitmap picture = Png::Load(sprite->File);
  Rect frame{{0, 0}, picture.Size()};
  for (int level = 0; level <= Print::kCoarsestLevel; ++level) {
    // Baked once, at the finest level kept; coarser prints are halved from the result.
    if (level == finestLevel && material) {
      const Vec2Int plainSize = picture.Size();
      picture = Bake(std::move(picture), *material, std::ldexp(SpriteAsset::kPixelsPerUnit, -level));
      // Baking may enlarge the bitmap on all sides. Growing from 64 to 80 moves a frame of 0 to 64
      // to 8 to 72.
      const Vec2 margin = (picture.Size() - plainSize) / 2;
      frame = {frame.Min + margin, frame.Max + margin};
    }
    if (level >= finestLevel) prints.push_back({level, picture.WithGutter(), frame});
    picture = picture.Halved();
    frame = {frame.Min / 2.f, frame.Max / 2.f};
  }
  return prints;
}

}  // namespace odds
