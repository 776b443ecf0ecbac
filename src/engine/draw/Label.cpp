#include "engine/draw/Label.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/draw/DrawList.h"
#include "engine/draw/RichText.h"
#include "engine/draw/TextLayout.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"

namespace odds {
namespace {

constexpr float kHair = 0.002f;  // in ems or pixels: rounding errors must not wrap, shrink or blur anything
constexpr float kShrinkStep = 0.97f;
constexpr float kLargestGlyph = 384;

// All that decides where lines break and how far the text shrinks.
struct Frame {
  Vec2 Room{};  // in ems of the full size
  float LineHeight = 0;
  bool Wraps = false;

  bool operator==(const Frame&) const = default;
  std::optional<float> WrapWidth(float scale) const {
    return Wraps && Room.x > 0 ? std::optional(Room.x / scale + kHair) : std::nullopt;
  }
};

// The largest scale, up to 1, at which the lines fit as they are broken now.
float ScaleThatFits(const TextLayout& layout, const Frame& frame) {
  const Vec2 needed(layout.Width(), (static_cast<float>(layout.Lines().size()) - 1) * frame.LineHeight + 1);
  float scale = 1;
  for (const int axis : {0, 1}) {
    const float room = frame.Room[axis];
    if (room > 0 && needed[axis] > room + kHair) scale = std::min(scale, room / needed[axis]);
  }
  return scale;
}

// Smaller text wraps into fewer lines, so wrapped text is tried at one size after another.
float BreakToFit(TextLayout& layout, const Frame& frame) {
  for (float scale = 1;; scale *= kShrinkStep) {
    layout.Break(frame.WrapWidth(scale));
    const float fitting = ScaleThatFits(layout, frame);
    if (!frame.WrapWidth(scale) || fitting >= scale * kShrinkStep) return fitting;
  }
}

// Where something of this length starts, counted from the middle of the room.
float StartOf(Align align, float length, float room) {
  return align == Align::Start ? -room / 2 : align == Align::Centre ? -length / 2 : room / 2 - length;
}

bool IsClose(float a, float b) { return std::abs(a - b) < kHair; }

// How glyphs meet the screen's pixels.
struct Raster {
  int PixelSize = 0;
  Affine Shape;  // of one glyph, without its place
  bool Snaps = false;
};

// Text that rests is drawn pixel for pixel. While it grows or shrinks it borrows from a few fixed sizes, so
// that every frame does not rasterise new glyphs.
Raster ChooseRaster(const Affine& now, const Affine& before) {
  const float width = glm::length(now.AxisX);
  const float height = glm::length(now.AxisY);
  const bool keepsSize = IsClose(width, height) && IsClose(height, glm::length(before.AxisY));
  if (!keepsSize || height > kLargestGlyph) {
    const float rung = std::exp2(std::ceil(2 * std::log2(std::max({width, height, 16.f}))) / 2);
    return {static_cast<int>(std::min(rung, kLargestGlyph)), {now.AxisX, now.AxisY}};
  }
  const float size = std::round(height);
  const bool rests = IsClose(now.AxisX.y, 0) && IsClose(glm::distance(now.Origin, before.Origin), 0);
  return {static_cast<int>(size), {now.AxisX * (size / width), now.AxisY * (size / height)}, rests};
}

}  // namespace

struct Label::Cache {
  Cache(std::string text, FontFace face)
      : Text(std::move(text)), Face(face), Layout(Text, face, Platform::Current().Fonts()) {}

  std::string Text;
  FontFace Face;
  TextLayout Layout;

  std::optional<Frame> FittedTo;
  float Scale = 1;
  std::optional<Frame> MeasuredIn;
  Vec2 FullSize{};  // in ems
};

Label::Label() = default;
Label::~Label() = default;

Label::Cache& Label::FreshCache() {
  const FontFace face{Family, Bold};
  if (!_cache || _cache->Text != Text || _cache->Face != face) _cache = std::make_unique<Cache>(Text, face);
  return *_cache;
}

Vec2 Label::PreferredSize() {
  if (FontSize <= 0) return {};
  Cache& cache = FreshCache();
  const Frame frame{{Wraps ? Owner().Size.x / FontSize : 0, 0}, LineHeight, Wraps};
  if (cache.MeasuredIn != frame) {
    cache.Layout.Break(frame.WrapWidth(1));
    const auto lines = static_cast<float>(cache.Layout.Lines().size());
    cache.FullSize = {cache.Layout.Width(),
                      lines > 0 ? (lines - 1) * LineHeight + std::max(LineHeight, 1.f) : 0};
    cache.MeasuredIn = frame;
    cache.FittedTo.reset();
  }
  return cache.FullSize * FontSize;
}

std::string Label::PlainText() const { return RichText::WithoutTags(Text); }

void Label::Emit(DrawList& list, const Affine& toScreen, float opacity) {
  if (Text.empty() || FontSize <= 0 || Tint.A * opacity <= 0) return;
  Cache& cache = FreshCache();
  const Frame frame{Owner().Size / FontSize, LineHeight, Wraps};
  if (cache.FittedTo != frame) {
    cache.Scale = BreakToFit(cache.Layout, frame);
    cache.FittedTo = frame;
  }

  const float em = FontSize * cache.Scale;
  const Affine emsToScreen = toScreen * Affine{{em, 0}, {0, em}};
  // Where it stood on the frame before, however often either frame was drawn.
  if (_drawnOnFrame != Time::Frame()) {
    _drawnBefore = _drawnOnFrame + 1 == Time::Frame() ? _drawnAt : std::nullopt;
    _drawnOnFrame = Time::Frame();
  }
  _drawnAt = emsToScreen;
  const Affine before = _drawnBefore.value_or(emsToScreen);
  if (std::abs(emsToScreen.Determinant()) < 1) return;
  const Raster raster = ChooseRaster(emsToScreen, before);

  const Vec2 room = frame.Room / cache.Scale;
  const float height = static_cast<float>(cache.Layout.Lines().size()) * LineHeight;
  const float capHeight = Platform::Current().Fonts().CapHeight(cache.Face);
  float baseline = -StartOf(Vertical, height, room.y) - (LineHeight + capHeight) / 2;
  for (const TextLayout::Line line : cache.Layout.Lines()) {
    const float start = StartOf(Horizontal, TextLayout::WidthOf(line), room.x);
    for (const TextLayout::Glyph& glyph : line) {
      if (glyph.IsBlank()) continue;
      Affine place = raster.Shape;
      place.Origin = emsToScreen * Vec2(start + glyph.Left - line.front().Left, baseline);
      if (raster.Snaps) place.Origin = glm::round(place.Origin);
      const Color tint = glyph.Tint.value_or(Tint.WithAlpha(1)) * kWhite.WithAlpha(Tint.A * opacity);
      list.Quads.emplace_back(GlyphQuad{glyph.Face, glyph.Code, raster.PixelSize, place, tint});
    }
    baseline -= LineHeight;
  }
}

}  // namespace odds
