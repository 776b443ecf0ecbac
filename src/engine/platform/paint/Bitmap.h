// Pixels in memory, top row first and not premultiplied.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace odds {

struct Pixel {
  uint8_t R = 0;
  uint8_t G = 0;
  uint8_t B = 0;
  uint8_t A = 0;

  static Pixel From(const Color& colour) {
    const auto byte = [](float value) {
      return static_cast<uint8_t>(value > 0 ? Clamp01(value) * 255 + 0.5f : 0);
    };
    return {byte(colour.R), byte(colour.G), byte(colour.B), byte(colour.A)};
  }
  Color ToColor() const { return Color::Bytes(R, G, B).WithAlpha(static_cast<float>(A) / 255); }
  bool operator==(const Pixel&) const = default;
};

class Bitmap {
 public:
  Bitmap() = default;
  explicit Bitmap(Vec2Int size, Pixel fill = {})
      : _size(size), _pixels(static_cast<size_t>(size.x) * size.y, fill) {}

  Vec2Int Size() const { return _size; }
  bool IsEmpty() const { return _pixels.empty(); }
  int BytesPerRow() const { return _size.x * static_cast<int>(sizeof(Pixel)); }
  Pixel& At(int x, int y) { return _pixels[y * _size.x + x]; }
  const Pixel& At(int x, int y) const { return _pixels[y * _size.x + x]; }
  // Beyond an edge, the pixel on it.
  const Pixel& Nearest(int x, int y) const {
    return At(glm::clamp(x, 0, _size.x - 1), glm::clamp(y, 0, _size.y - 1));
  }

  // A bitmap with `paint(x, y)` at every place.
  template <class Paint>
  static Bitmap Generate(Vec2Int size, Paint paint) {
    Bitmap bitmap(size);
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x) bitmap.At(x, y) = paint(x, y);
    }
    return bitmap;
  }

  void Paste(const Bitmap& piece, Vec2Int at);
  Bitmap Halved() const;
  // Ready to be filtered. The edge pixels are repeated all round, so that neighbours in an atlas do not show,
  // and then again but clear. Clear pixels take the colour beside them, so that outlines get no dark fringe.
  Bitmap WithGutter() const;
  static constexpr int kGutter = 2;

 private:
  Vec2Int _size{};
  std::vector<Pixel> _pixels;
};

}  // namespace odds
