// Something to paint textured quads on: the window, or a bitmap. Its pixels count from the top left.
#pragma once

#include <array>
#include <memory>
#include <span>

#include "engine/platform/paint/Bitmap.h"

namespace odds {

class Texture {
 public:
  virtual ~Texture() = default;
  virtual void Write(const Bitmap& pixels, Vec2Int at) = 0;
};

struct TexturedQuad {
  std::array<Vec2, 4> Corners;  // where Source's top left, top right, bottom right and bottom left go
  Rect Source;                  // in the texture's pixels
  Color Tint;
};

class Surface {
 public:
  virtual ~Surface() = default;
  virtual Vec2Int Size() const = 0;
  virtual std::unique_ptr<Texture> MakeTexture(Vec2Int size) = 0;
  // Whether a picture stays until it is painted over, so that a frame may paint only where it differs.
  virtual bool KeepsPicture() const { return false; }
  // Paints the area black. It lies on whole pixels, inside the surface.
  virtual void Clear(const Rect& area) = 0;
  // The texture is one that this surface made. `clip` lies on whole pixels, inside the surface.
  virtual void Draw(const Texture& texture, std::span<const TexturedQuad> quads, const Rect& clip) = 0;
};

}  // namespace odds
