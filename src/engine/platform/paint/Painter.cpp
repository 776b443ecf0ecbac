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

// Beyond its corners a piece may take the fading gutter along, and its pixels are blended at the edges.
constexpr float kBeyondTheCorners = 2 * Bitmap::kGutter + 1;
// Two areas are painted as one where that paints no more than the two would, with this to spare; more of them
// than this, or most of the view, as the whole.
constexpr float kSpareArea = 64 * 64;
constexpr size_t kMostAreas = 16;
constexpr float kMostOfTheView = 0.8f;

Rect Grown(const Rect& rect, float by) { return {rect.Min - by, rect.Max + by}; }

Rect Meet(const Rect& a, const Rect& b) { return {glm::max(a.Min, b.Min), glm::min(a.Max, b.Max)}; }

bool IsEmpty(const Rect& rect) { return rect.Max.x <= rect.Min.x || rect.Max.y <= rect.Min.y; }

float SpillOf(const SpriteQuad& quad) {
  return quad.Material ? (quad.Material->Blur + quad.Material->HaloWidth) * quad.PixelsPerUnit : 0;
}

float AreaOf(const Rect& rect) { return rect.Size().x * rect.Size().y; }

Rect Join(const Rect& a, const Rect& b) { return {glm::min(a.Min, b.Min), glm::max(a.Max, b.Max)}; }

// What painting the two as one costs beyond painting them apart.
float CostOfJoining(const Rect& a, const Rect& b) { return AreaOf(Join(a, b)) - AreaOf(a) - AreaOf(b); }

// Adds the rectangle to the areas, joined with those that it is cheaper to paint with, and they with others in
// turn. Past the most, the two that join most cheaply are joined.
void Gather(std::vector<Rect>& areas, Rect rect) {
  for (auto other = areas.begin(); other != areas.end();) {
    if (CostOfJoining(*other, rect) > kSpareArea) {
      ++other;
      continue;
    }
    rect = Join(rect, *other);
    areas.erase(other);
    other = areas.begin();
  }
  areas.push_back(rect);
  while (areas.size() > kMostAreas) {
    std::pair<size_t, size_t> cheapest{0, 1};
    for (size_t i = 0; i < areas.size(); ++i) {
      for (size_t j = i + 1; j < areas.size(); ++j) {
        if (CostOfJoining(areas[i], areas[j]) < CostOfJoining(areas[cheapest.first], areas[cheapest.second])) {
          cheapest = {i, j};
        }
      }
    }
    const Rect joined = Join(areas[cheapest.first], areas[cheapest.second]);
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(cheapest.second));
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(cheapest.first));
    Gather(areas, joined);
  }
}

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
  const bool isShowingHere = _isShowing && size == _shownSize;
  if (isShowingHere && list == _shown) return false;
  _waitsUntil = std::chrono::steady_clock::now() + (pace == Pace::Smooth ? kSmoothPatience : kCompletePatience);
  CollectPrints();
  _view = {{0, 0}, size};
  _stage = {glm::clamp(glm::round(list.Stage.Min), _view.Min, _view.Max),
            glm::clamp(glm::round(list.Stage.Max), _view.Min, _view.Max)};
  _isMissingPictures = false;
  const bool isChange = isShowingHere && _surface.KeepsPicture();
  const std::vector<Rect> areas = isChange ? ChangedAreas(_shown, list) : std::vector{_view};
  for (const Rect& area : areas) PaintArea(list, area);
  _atlas.EndFrame();
  _shown = list;
  _shownSize = size;
  _isShowing = !_isMissingPictures;
  return true;
}

// Every pixel that the quad may change.
Rect Painter::ReachOf(const SpriteQuad& quad) {
  return Grown(quad.Place * kUnitSquare, SpillOf(quad) + kBeyondTheCorners);
}

Rect Painter::ReachOf(const GlyphQuad& quad) {
  const Atlas::Entry* entry = _atlas.Find(KeyOf(quad));
  return Grown(quad.Place * (entry ? WholeOf(*entry) : kReachOfAnyGlyph), kBeyondTheCorners);
}

std::vector<Rect> Painter::ChangedAreas(const DrawList& shown, const DrawList& next) {
  if (shown.Stage != next.Stage || shown.Quads.size() != next.Quads.size()) return {_view};
  std::vector<Rect> areas;
  for (size_t i = 0; i < next.Quads.size(); ++i) {
    if (shown.Quads[i] == next.Quads[i]) continue;
    for (const auto* quad : {&shown.Quads[i], &next.Quads[i]}) {
      Gather(areas, std::visit([this](const auto& q) { return ReachOf(q); }, *quad));
    }
  }
  float covered = 0;
  for (Rect& area : areas) {
    area = Meet({glm::floor(area.Min), glm::ceil(area.Max)}, _view);
    if (!IsEmpty(area)) covered += AreaOf(area);
  }
  std::erase_if(areas, IsEmpty);
  if (covered > kMostOfTheView * AreaOf(_view)) return {_view};
  return areas;
}

// Inside the area, exactly what painting the whole list would give.
void Painter::PaintArea(const DrawList& list, const Rect& area) {
  _viewClip = Meet(_view, area);
  _stageClip = Meet(_stage, area);
  _surface.Clear({{area.Min.x, _view.Max.y - area.Max.y}, {area.Max.x, _view.Max.y - area.Min.y}});
  for (const auto& quad : list.Quads) std::visit([this](const auto& q) { Add(q); }, quad);
  Flush();
}

// Whatever is on the screen is looked up, so that the atlas keeps it, even when this area does not need it.
void Painter::Add(const SpriteQuad& quad) {
  const bool fillsView = quad.FillsView;
  const Vec2 share = quad.Source.Size();
  if (quad.Tint.A <= 0 || share.x <= 0 || share.y <= 0 || quad.Place.Determinant() == 0) return;
  const float spill = SpillOf(quad);
  const Rect bounds = quad.Place * kUnitSquare;
  if (!bounds.Overlaps(Grown(fillsView ? _view : _stage, spill))) return;
  const Atlas::Entry* entry = PictureFor(quad);
  const Rect& clip = fillsView ? _viewClip : _stageClip;
  if (!entry || !entry->Home || IsEmpty(clip) || !bounds.Overlaps(Grown(clip, spill + kBeyondTheCorners))) {
    return;
  }

  const Affine frameToPiece{{1 / share.x, 0}, {0, 1 / share.y}, -quad.Source.Min / share};
  const Affine place = quad.Place * frameToPiece;
  Batch(*entry, WithSurroundings(quad, *entry, place), place, quad.Tint, clip);
}

void Painter::Add(const GlyphQuad& quad) {
  const Rect bounds = quad.Place * kReachOfAnyGlyph;
  if (quad.Tint.A <= 0 || !bounds.Overlaps(_stage)) return;
  const Atlas::Entry& entry = PictureFor(quad);
  if (!entry.Home || IsEmpty(_stageClip) || !bounds.Overlaps(Grown(_stageClip, kBeyondTheCorners))) return;
  Batch(entry, WholeOf(entry), quad.Place, quad.Tint, _stageClip);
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
