/*
 * Judges reach by asking the game's pointer router what it would hit at a point, with the camera
 * as it is now. The areas of colliders and images only suggest where to try, and the router has
 * the last word. Answers hold for the current frame, so they must be asked for again after a step.
 */
#include "drive/Reach.h"

#include <vector>

#include "engine/draw/Camera.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/PointerHandler.h"
#include "engine/input/PointerRouter.h"
#include "engine/ui/Canvas.h"

namespace odds::Reach {
namespace {

constexpr float kFaintest = 0.01f;
// As shares of an area's size, from its middle outwards.
constexpr float kProbes[] = {0, -0.2f, 0.2f, -0.4f, 0.4f};

bool TakesPointer(const BoxCollider* box) { return box && box->IsRunning() && !box->IsTrigger; }

void CollectAreas(const Object& object, std::vector<Rect>& areas) {
  // An inactive object leaves out everything below it too.
  if (!object.IsActiveInScene()) return;
  for (const auto& component : object.Components()) {
    const auto* box = dynamic_cast<const BoxCollider*>(component.get());
    if (TakesPointer(box)) areas.push_back(box->Bounds());
    const auto* image = dynamic_cast<const Image*>(component.get());
    if (image && image->IsRunning() && image->BlocksPointer) areas.push_back(object.WorldRect());
  }
  for (const auto& child : object.Children()) CollectAreas(*child, areas);
}

}  // namespace

bool IsShown(const Object& object) {
  if (!object.IsActiveInScene()) return false;
  // Goes up to the root, because a faded group or a stopped canvas hides all that is below it.
  for (const Object* above = &object; above; above = above->Parent()) {
    const auto* group = above->Get<CanvasGroup>();
    const auto* canvas = above->Get<Canvas>();
    if (group && group->IsRunning() && group->Alpha < kFaintest) return false;
    if (canvas && !canvas->IsRunning()) return false;
  }
  return true;
}

bool IsOnScreen(const Object& object) {
  // A zero determinant means that the object is scaled to nothing, though its centre may be in
  // view.
  return IsShown(object) && object.ToWorld().Determinant() != 0 && Camera::View().Contains(CentreOf(object));
}

bool Listens(const Object& object) {
  return object.IsActiveInScene() && (TakesPointer(object.Get<BoxCollider>()) || object.Get<PointerHandler>());
}

Vec2 CentreOf(const Object& object) {
  const auto* box = object.Get<BoxCollider>();
  return box ? box->Bounds().Centre() : object.Position();
}

Object* ObjectAt(Vec2 point) { return PointerRouter::At(Camera::WorldToScreen(point)).Target; }

std::optional<Vec2> PointOn(const Object& object) {
  if (!IsShown(object)) return std::nullopt;
  std::vector<Rect> areas;
  CollectAreas(object, areas);
  for (const Rect& area : areas) {
    for (const float across : kProbes) {
      for (const float up : kProbes) {
        // An area 10 wide and 4 high is tried at 0, 2 and 4 units across from its centre and 0,
        // 0.8 and 1.6 up or down: 25 points, all inside its edges.
        const Vec2 point = area.Centre() + area.Size() * Vec2(across, up);
        const Object* met = Camera::View().Contains(point) ? ObjectAt(point) : nullptr;
        // Meeting a child counts, as when a label or icon lies over its button.
        if (met && met->IsWithin(object)) return point;
      }
    }
  }
  return std::nullopt;
}

}  // namespace odds::Reach
