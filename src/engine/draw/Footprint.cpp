/*
 * Finds the world rectangle that a renderer or a whole object takes up on show, and offers the
 * rectangle arithmetic for comparing such results. An object's footprint is built by asking each
 * renderer below it for its own rectangle and joining the answers, skipping those that have none.
 */
#include "engine/draw/Footprint.h"

#include "engine/draw/Label.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Object.h"

namespace odds {
namespace {

// Held against the renderer's own tint alone; the fading of canvas groups above it is not counted.
constexpr float kFaintest = 0.4f;

// Gives the middle of the used stretch, counted from the middle of the room: with room 10 and used
// 4, Start gives -3, so the stretch runs from -5 to -1.
float Offset(Align align, float room, float used) {
  switch (align) {
    case Align::Start: return -(room - used) / 2;
    case Align::End: return (room - used) / 2;
    case Align::Centre: return 0;
  }
  return 0;
}

// A label shrinks its text to fit its rectangle, and a side of 0 sets no limit.
Rect TextRect(Label& label) {
  const Vec2 room = label.Owner().Size;
  const Vec2 wanted = label.PreferredSize();
  const Vec2 used{room.x > 0 ? glm::min(room.x, wanted.x) : wanted.x,
                  room.y > 0 ? glm::min(room.y, wanted.y) : wanted.y};
  // y points up, and Start is the top.
  const Vec2 centre{Offset(label.Horizontal, room.x, used.x), -Offset(label.Vertical, room.y, used.y)};
  return label.Owner().ToWorld() * Rect::Around(room.x > 0 && room.y > 0 ? centre : Vec2{}, used);
}

}  // namespace

std::optional<Rect> DrawnRect(Renderer& renderer) {
  if (!renderer.IsRunning() || renderer.Tint.A < kFaintest) return std::nullopt;
  if (auto* label = dynamic_cast<Label*>(&renderer)) {
    if (label->PlainText().empty()) return std::nullopt;
    return TextRect(*label);
  }
  const auto* sprite = dynamic_cast<const SpriteRenderer*>(&renderer);
  if (!sprite || !sprite->Sprite || sprite->FillsView) return std::nullopt;
  return sprite->Owner().ToWorld() * Rect::Around({}, sprite->DrawnSize());
}

std::optional<Rect> Footprint(const Object& object) {
  std::optional<Rect> all;
  for (Renderer* renderer : object.GetAllBelow<Renderer>()) {
    // The first rectangle is taken as it is; joining it to an empty one would pull the world's
    // origin in.
    if (const std::optional<Rect> rect = DrawnRect(*renderer)) all = all ? Joined(*all, *rect) : *rect;
  }
  return all;
}

Rect Joined(const Rect& a, const Rect& b) { return {glm::min(a.Min, b.Min), glm::max(a.Max, b.Max)}; }

// Touching edges count as inside, so a rectangle holds itself.
bool Holds(const Rect& outer, const Rect& inner) {
  return inner.Min.x >= outer.Min.x && inner.Min.y >= outer.Min.y && inner.Max.x <= outer.Max.x &&
         inner.Max.y <= outer.Max.y;
}

Rect Grown(const Rect& rect, float margin) { return {rect.Min - margin, rect.Max + margin}; }

Rect Shifted(const Rect& rect, Vec2 by) { return {rect.Min + by, rect.Max + by}; }

float OverlapArea(const Rect& a, const Rect& b) {
  // Without the floor at 0, rectangles apart on both axes would have two negative sides and a
  // positive area.
  const Vec2 common = glm::max(glm::min(a.Max, b.Max) - glm::max(a.Min, b.Min), Vec2{});
  return common.x * common.y;
}

// Where the others overlap each other, the shared part counts once for each of them.
float OverlapArea(const Rect& rect, std::span<const Rect> others) {
  float sum = 0;
  for (const Rect& other : others) sum += OverlapArea(rect, other);
  return sum;
}

}  // namespace odds
