/*
 * Shades the picture first, then adds a margin, blurs it and lays it over its halo. Both blur and
 * halo rest on BlurAlong, which runs box blurs over one row or column at a time. Colours are
 * multiplied by their opacity while they are summed, so that clear pixels do not tint their
 * neighbours.
 */
#include "engine/platform/paint/Bake.h"

#include <cmath>
#include <glm/vec4.hpp>
#include <vector>

namespace odds {
namespace {

constexpr int kBlurPasses = 3;  // three box blurs come close to a bell curve

using Premultiplied = glm::vec4;

Premultiplied Premultiply(const Color& c) { return Premultiplied(c.R, c.G, c.B, 1) * c.A; }

Pixel ToPixel(Premultiplied p) {
  // An almost clear pixel becomes an empty one, as dividing by its opacity would blow up rounding
  // errors or divide by zero.
  return p.w > 1e-3f ? Pixel::From({p.x / p.w, p.y / p.w, p.z / p.w, p.w}) : Pixel{};
}

// The radius of each pass, for a blur that reaches this many pixels in all.
int BoxRadius(float reach) { return static_cast<int>(std::ceil(reach / kBlurPasses)); }

void BoxBlur(std::vector<Premultiplied>& line, std::vector<Premultiplied>& sums, int radius) {
  const int length = static_cast<int>(line.size());
  for (int i = 0; i < length; ++i) sums[i + 1] = sums[i] + line[i];
  const float share = 1.f / static_cast<float>(2 * radius + 1);
  for (int i = 0; i < length; ++i) {
    line[i] = (sums[std::min(i + radius + 1, length)] - sums[std::max(i - radius, 0)]) * share;
  }
}

void BlurAlong(Bitmap& bitmap, int axis, int radius) {
  const int length = bitmap.Size()[axis];
  std::vector<Premultiplied> line(length);
  std::vector<Premultiplied> sums(length + 1, Premultiplied(0));
  for (int across = 0; across < bitmap.Size()[1 - axis]; ++across) {
    const auto at = [&](int i) -> Pixel& { return axis == 0 ? bitmap.At(i, across) : bitmap.At(across, i); };
    for (int i = 0; i < length; ++i) line[i] = Premultiply(at(i).ToColor());
    // The passes work on floats, and rounding to bytes comes once for each axis rather than after
    // every pass.
    for (int pass = 0; pass < kBlurPasses; ++pass) BoxBlur(line, sums, radius);
    for (int i = 0; i < length; ++i) at(i) = ToPixel(line[i]);
  }
}

Bitmap Blurred(Bitmap bitmap, int radius) {
  for (const int axis : {0, 1}) BlurAlong(bitmap, axis, radius);
  return bitmap;
}

Bitmap Shaded(const Bitmap& picture, const Material& material) {
  const Vec2 size = picture.Size();
  return Bitmap::Generate(picture.Size(), [&](int x, int y) {
    // Half a pixel is added to sample at the centre: in a picture 4 wide, the first column is at
    // 0.125.
    return Pixel::From(material.Shade(picture.At(x, y).ToColor(), (Vec2(x, y) + 0.5f) / size));
  });
}

Bitmap OverHalo(const Bitmap& picture, Color halo, int radius) {
  const Bitmap spread = Blurred(picture, radius);
  return Bitmap::Generate(picture.Size(), [&](int x, int y) {
    // A blurred shape is half opaque at its outline, where the glow should be at its fullest.
    const float glow = Clamp01(2 * spread.At(x, y).ToColor().A);
    const Premultiplied front = Premultiply(picture.At(x, y).ToColor());
    // The halo shows only as far as the picture in front lets it through: behind a pixel of
    // opacity 0.25 it counts for 0.75.
    return ToPixel(front + Premultiply(halo) * glow * (1 - front.w));
  });
}

}  // namespace

Bitmap Bake(Bitmap picture, const Material& material, float pixelsPerUnit) {
  if (material.Shade) picture = Shaded(picture, material);
  const int blurRadius = BoxRadius(material.Blur * pixelsPerUnit);
  const int haloRadius = BoxRadius(material.HaloWidth * pixelsPerUnit);
  // Each pass spreads by its radius, and the halo spreads what the blur has already widened. Radii
  // of 2 and 1 need 3 * (2 + 1) = 9 pixels on every side.
  const int margin = kBlurPasses * (blurRadius + haloRadius);
  if (margin == 0) return picture;

  Bitmap baked(picture.Size() + 2 * margin);
  baked.Paste(picture, Vec2Int(margin));
  if (blurRadius > 0) baked = Blurred(std::move(baked), blurRadius);
  // The halo comes after the blur, so that it follows the blurred outline.
  if (haloRadius > 0) baked = OverHalo(baked, material.Halo, haloRadius);
  return baked;
}

}  // namespace odds
