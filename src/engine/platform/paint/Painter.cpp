#include "engine/platform/paint/Painter.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"
#include "engine/platform/sdl/FontFiles.h"

namespace odds {
namespace {

using namespace std::chrono_literals;

constexpr auto kSmoothPatience = 5ms;
constexpr auto kCompletePatience = 1h;
constexpr size_t kMostOrders = 2;  // at a time: each may need tens of megabytes

constexpr int kUsualLevel = 1;
constexpr int kCoarsestLevel = Print::kCoarsestLevel;
constexpr float kTolerableStretch = 1.15f;

constexpr Rect kUnitSquare{{0, 0}, {1, 1}};
constexpr Rect kReachOfAnyGlyph{{-1, -1}, {2, 2}};

int LevelFor(const SpriteQuad& quad) {
  const int finest = quad.Material && quad.Material->Blur > 0 ? kUsualLevel : 0;
  int level = 0;
  for (float detail = SpriteAsset::kPixelsPerUnit / 2; level < kCoarsestLevel; detail /= 2, ++level) {
    if (detail * kTolerableStretch < quad.PixelsPerUnit) break;
  }
  return std::max(level, finest);
}

Atlas::Key KeyOf(const SpriteQuad& quad, int level) {
  return {reinterpret_cast<uintptr_t>(quad.Sprite), reinterpret_cast<uintptr_t>(quad.Material), level};
}

Atlas::Key KeyOf(const GlyphQuad& quad) {
  // Small numbers, which no sprite's address can be.
  return {1 + FontFiles::IndexOf(quad.Face), quad.Character, quad.PixelSize};
}

// A frame's y points up, as the game's does, and a texture's down.
Affine FrameToTexture(const Rect& frame) {
  return {{frame.Size().x, 0}, {0, -frame.Size().y}, {frame.Min.x, frame.Max.y}};
}

// All of the entry's pixels, measured in its frame.
Rect WholeOf(const Atlas::Entry& entry) { return FrameToTexture(entry.Frame).Inverse() * entry.Place; }

// A piece at the picture's edge brings along what a material spills over that edge. A slanting edge also takes
// the gutter, which fades out and so smooths it, unless the picture is stretched enough for that to show.
Rect WithSurroundings(const SpriteQuad& quad, const Atlas::Entry& entry, const Affine& place) {
  constexpr float kAtEdge = 1e-4f;
  constexpr float kLargestTexel = 2;
  const Rect outer = quad.Material ? WholeOf(entry) : kUnitSquare;
  const bool slants = std::abs(place.AxisX.y) > 0.1f && std::abs(place.AxisX.x) > 0.1f;
  const Vec2 texel = Vec2(glm::length(place.AxisX), glm::length(place.AxisY)) / entry.Frame.Size();
  Rect piece = quad.Source;
  for (const int axis : {0, 1}) {
    const bool fades = slants && texel[axis] <= kLargestTexel;
    const float fade = fades ? (Bitmap::kGutter - 0.5f) / entry.Frame.Size()[axis] : 0;
    if (piece.Min[axis] < kAtEdge) piece.Min[axis] = outer.Min[axis] - fade;
    if (piece.Max[axis] > 1 - kAtEdge) piece.Max[axis] = outer.Max[axis] + fade;
  }
  return piece;
}

// Pieces that meet must agree exactly on where, or a seam shows between them.
Vec2 OnFineGrid(Vec2 point) { return glm::round(point * 16.f) / 16.f; }

}  // namespace

bool Painter::Paint(const DrawList& list, Pace pace) {
  const Vec2Int size = _surface.Size();
  if (_isShowing && size == _shownSize && list == _shown) return false;
  _waitsUntil = std::chrono::steady_clock::now() + (pace == Pace::Smooth ? kSmoothPatience : kCompletePatience);
  CollectPrints();
  _view = {{0, 0}, size};
  _stage = {glm::clamp(glm::round(list.Stage.Min), _view.Min, _view.Max),
            glm::clamp(glm::round(list.Stage.Max), _view.Min, _view.Max)};
  _surface.Clear();
  _isMissingPictures = false;
  for (const auto& quad : list.Quads) std::visit([this](const auto& q) { Add(q); }, quad);
  Flush();
  _atlas.EndFrame();
  _shown = list;
  _shownSize = size;
  _isShowing = !_isMissingPictures;
  return true;
}

void Painter::Add(const SpriteQuad& quad) {
  const Rect& clip = quad.FillsView ? _view : _stage;
  const Vec2 share = quad.Source.Size();
  if (quad.Tint.A <= 0 || share.x <= 0 || share.y <= 0 || quad.Place.Determinant() == 0) return;
  const float spill = quad.Material ? (quad.Material->Blur + quad.Material->HaloWidth) * quad.PixelsPerUnit : 0;
  if (!(quad.Place * kUnitSquare).Overlaps({clip.Min - spill, clip.Max + spill})) return;
  const Atlas::Entry* entry = PictureFor(quad);
  if (!entry || !entry->Home) return;

  const Affine frameToPiece{{1 / share.x, 0}, {0, 1 / share.y}, -quad.Source.Min / share};
  const Affine place = quad.Place * frameToPiece;
  Batch(*entry, WithSurroundings(quad, *entry, place), place, quad.Tint, clip);
}

void Painter::Add(const GlyphQuad& quad) {
  if (quad.Tint.A <= 0 || !(quad.Place * kReachOfAnyGlyph).Overlaps(_stage)) return;
  const Atlas::Entry& entry = PictureFor(quad);
  if (entry.Home) Batch(entry, WholeOf(entry), quad.Place, quad.Tint, _stage);
}

const Atlas::Entry* Painter::PictureFor(const SpriteQuad& quad) {
  if (!quad.Sprite) {
    const Atlas::Entry* plain = _atlas.Find({});
    return plain ? plain : &_atlas.Add({}, Bitmap({1, 1}, Pixel::From(kWhite)).WithGutter(), kUnitSquare);
  }
  const int level = LevelFor(quad);
  if (const Atlas::Entry* entry = _atlas.Find(KeyOf(quad, level))) return entry;
  Order(quad, level);
  for (int step = 0; step <= kCoarsestLevel; ++step) {
    if (const auto* entry = _atlas.Find(KeyOf(quad, (level + step) % (kCoarsestLevel + 1)))) {
      _isMissingPictures |= step > 0;
      return entry;
    }
  }
  _isMissingPictures = true;
  return nullptr;
}

// The coarser levels are made at the same time: something that pops in passes through them all.
void Painter::Order(const SpriteQuad& quad, int wantedLevel) {
  const Atlas::Key key = KeyOf(quad, std::min(wantedLevel, kUsualLevel));
  if (_orders.contains(key) || _orders.size() == kMostOrders) return;
  _orders[key] = std::async(std::launch::async, MakePrints, quad.Sprite, quad.Material, key.Detail);
  CollectPrints();
}

void Painter::CollectPrints() {
  for (auto order = _orders.begin(); order != _orders.end();) {
    if (order->second.wait_until(_waitsUntil) != std::future_status::ready) {
      ++order;
      continue;
    }
    auto finished = _orders.extract(order++);
    Shelve(finished.key(), finished.mapped());
  }
}

void Painter::Shelve(Atlas::Key key, std::future<std::vector<Print>>& prints) {
  try {
    for (const Print& print : prints.get()) {
      key.Detail = print.Level;
      if (!_atlas.Find(key)) _atlas.Add(key, print.Padded, print.Frame);
    }
  } catch (const std::runtime_error& failure) {
    Log::Error("{}", failure.what());
    for (; key.Detail <= kCoarsestLevel; ++key.Detail) _atlas.Add(key, {}, {});
  }
}

const Atlas::Entry& Painter::PictureFor(const GlyphQuad& quad) {
  if (const Atlas::Entry* entry = _atlas.Find(KeyOf(quad))) return *entry;
  const FontFiles::Glyph glyph = _fonts.Rasterise(quad.Face, quad.Character, quad.PixelSize);
  const Rect em{glyph.Origin - Vec2Int(0, quad.PixelSize), glyph.Origin + Vec2Int(quad.PixelSize, 0)};
  return _atlas.Add(KeyOf(quad), glyph.Picture.WithGutter(), em);
}

void Painter::Batch(const Atlas::Entry& entry, const Rect& piece, const Affine& place, Color tint,
                    const Rect& clip) {
  if (&entry.Pixels() != _batchTexture || &clip != _batchClip) Flush();
  _batchTexture = &entry.Pixels();
  _batchClip = &clip;
  const auto corner = [&](float x, float y) {
    const Vec2 screen = OnFineGrid(place * Vec2(x, y));
    return Vec2(screen.x, _view.Max.y - screen.y);
  };
  _batch.push_back({{corner(piece.Min.x, piece.Max.y), corner(piece.Max.x, piece.Max.y),
                     corner(piece.Max.x, piece.Min.y), corner(piece.Min.x, piece.Min.y)},
                    FrameToTexture(entry.Frame) * piece,
                    tint});
}

void Painter::Flush() {
  if (_batch.empty()) return;
  const Rect& clip = *_batchClip;
  _surface.Draw(*_batchTexture, _batch,
                {{clip.Min.x, _view.Max.y - clip.Max.y}, {clip.Max.x, _view.Max.y - clip.Min.y}});
  _batch.clear();
}

}  // namespace odds
