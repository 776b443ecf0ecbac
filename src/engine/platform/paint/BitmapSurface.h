// Paints on a bitmap with the processor alone, filtering and blending as a graphics card would.
#pragma once

#include "engine/platform/paint/Surface.h"

namespace odds {

class BitmapSurface final : public Surface {
 public:
  explicit BitmapSurface(Vec2Int size) : _picture(size) {}

  const Bitmap& Picture() const { return _picture; }

  Vec2Int Size() const override { return _picture.Size(); }
  std::unique_ptr<Texture> MakeTexture(Vec2Int size) override;
  bool KeepsPicture() const override { return true; }
  void Clear(const Rect& area) override;
  void Draw(const Texture& texture, std::span<const TexturedQuad> quads, const Rect& clip) override;

 private:
  void Fill(const Bitmap& source, const TexturedQuad& quad, const Rect& clip);

  Bitmap _picture;
};

}  // namespace odds
