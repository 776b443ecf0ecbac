/*
 * Quads are painted in the order given, so later ones blend over earlier ones. Draw hands each
 * quad to Fill, which asks Crossings for the span it covers in each row and mixes a filtered,
 * tinted sample into the pixels of that span. Coverage and sampling both go by pixel centres, at x
 * + 0.5 and y + 0.5. Pixels are reached without a bounds check, so areas and clips must lie within
 * the picture.
 */
#include "engine/platform/paint/BitmapSurface.h"

#include <algorithm>
#include <cmath>
#include <glm/vec4.hpp>
#include <limits>

namespace odds {
namespace {

using Channels = glm::vec4;  // from 0 to 255

struct BitmapTexture final : Texture {
  explicit BitmapTexture(Vec2Int size) : Picture(size) {}
  void Write(const Bitmap& pixels, Vec2Int at) override { Picture.Paste(pixels, at); }

  Bitmap Picture;
};

Channels ChannelsOf(Pixel pixel) { return {pixel.R, pixel.G, pixel.B, pixel.A}; }

Channels Sample(const Bitmap& source, Vec2 at) {
  // Pixel centres lie at halves, hence the shift: 2.25 becomes 1.75, a quarter of pixel 1 and
  // three quarters of pixel 2. Clamping at zero matters because the conversion to whole numbers
  // drops the fraction, which would pick the wrong cell for a negative place.
  at = glm::clamp(at - 0.5f, Vec2(0), Vec2(source.Size()));
  const Vec2Int cell = at;
  const Vec2 part = at - Vec2(cell);
  const auto row = [&](int y) {
    return glm::mix(ChannelsOf(source.Nearest(cell.x, y)), ChannelsOf(source.Nearest(cell.x + 1, y)), part.x);
  };
  return glm::mix(row(cell.y), row(cell.y + 1), part.y);
}

// Where a row enters and leaves the quad. Two quads with an edge in common get the same answer for it.
std::pair<float, float> Crossings(const std::array<Vec2, 4>& corners, float y) {
  float left = std::numeric_limits<float>::max();
  float right = -left;
  for (size_t i = 0; i < corners.size(); ++i) {
    Vec2 top = corners[i];
    Vec2 bottom = corners[(i + 1) % corners.size()];
    // Sorted, so that an edge shared by two quads goes through the same arithmetic whichever way
    // each runs along it.
    if (top.y > bottom.y) std::swap(top, bottom);
    // An edge owns its top end but not its bottom one. A level edge is always skipped, so the
    // division below never divides by zero.
    if (y < top.y || y >= bottom.y) continue;
    const float x = top.x + (bottom.x - top.x) * (y - top.y) / (bottom.y - top.y);
    left = std::min(left, x);
    right = std::max(right, x);
  }
  // If no edge is crossed, left stays above right, and the caller's loop over the columns runs
  // zero times.
  return {left, right};
}

// The first pixel whose centre lies at or after `edge`.
int PixelAfter(float edge, float least, float most) {
  // An edge at 2.5 gives 2 and one at 2.6 gives 3. As the result also serves as the exclusive end,
  // quads that meet neither share a pixel nor leave one out.
  return static_cast<int>(std::ceil(std::clamp(edge, least, most) - 0.5f));
}

}  // namespace

std::unique_ptr<Texture> BitmapSurface::MakeTexture(Vec2Int size) {
  return std::make_unique<BitmapTexture>(size);
}

void BitmapSurface::Clear(const Rect& area) {
  const Vec2Int from = area.Min;
  const Vec2Int to = area.Max;
  for (int y = from.y; y < to.y; ++y) {
    for (int x = from.x; x < to.x; ++x) _picture.At(x, y) = Pixel::From(kBlack);
  }
}

void BitmapSurface::Draw(const Texture& texture, std::span<const TexturedQuad> quads, const Rect& clip) {
  // The cast is unchecked: the texture must come from this class's MakeTexture.
  for (const TexturedQuad& quad : quads) Fill(static_cast<const BitmapTexture&>(texture).Picture, quad, clip);
}

void BitmapSurface::Fill(const Bitmap& source, const TexturedQuad& quad, const Rect& clip) {
  const auto& corners = quad.Corners;
  const Affine place{corners[1] - corners[0], corners[3] - corners[0], corners[0]};
  // From the screen back to the unit square, then into the source: the quad's middle becomes (0.5,
  // 0.5), and with a source from 10 to 30 across that is 20.
  const Affine toSource =
      Affine{{quad.Source.Size().x, 0}, {0, quad.Source.Size().y}, quad.Source.Min} * place.Inverse();
  const Channels tint = ChannelsOf(Pixel::From(quad.Tint)) / 255.f;
  const auto [top, bottom] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});

  const int endRow = PixelAfter(bottom, clip.Min.y, clip.Max.y);
  for (int y = PixelAfter(top, clip.Min.y, clip.Max.y); y < endRow; ++y) {
    const auto [left, right] = Crossings(corners, static_cast<float>(y) + 0.5f);
    const int endColumn = PixelAfter(right, clip.Min.x, clip.Max.x);
    for (int x = PixelAfter(left, clip.Min.x, clip.Max.x); x < endColumn; ++x) {
      const Channels front = Sample(source, toSource * (Vec2(x, y) + 0.5f)) * tint;
      Pixel& pixel = _picture.At(x, y);
      // The conversion to bytes truncates, so the added half makes it round.
      const glm::vec<4, uint8_t> blend = glm::mix(ChannelsOf(pixel), front, front.w / 255) + 0.5f;
      pixel = {blend.x, blend.y, blend.z, 255};
    }
  }
}

}  // namespace odds
