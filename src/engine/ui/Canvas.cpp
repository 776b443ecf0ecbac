/*
 * Keeps the enabled images in a roster and finds the front one under the pointer. At collects the
 * images that block the point, and works out the draw order only when two or more compete.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <ranges>

#include "engine/draw/Camera.h"
#include "engine/draw/DrawOrder.h"
#include "engine/scene/Object.h"
#include "engine/scene/Roster.h"

namespace odds {
namespace {

Roster<Image> runningImages;

}  // namespace

Vec2 Image::DrawnSize() const { return Owner().Size; }

void Image::OnEnable() { runningImages.Join(*this, _place); }

void Image::OnDisable() { runningImages.Leave(_place); }

bool Image::Blocks(Vec2 world) const {
  if (!FillsView) {
    // A flattened object has no inverse transform to bring the point into its space.
    if (Owner().ToWorld().Determinant() == 0) return false;
    if (!Rect::Around({}, Owner().Size).Contains(Owner().WorldToLocal(world))) return false;
  }
  // Starts at the object itself: one refusing group or switched-off canvas on the way up lets the
  // pointer through.
  for (const Object* above = &Owner(); above; above = above->Parent()) {
    const auto* group = above->Get<CanvasGroup>();
    const auto* canvas = above->Get<Canvas>();
    if ((group && !group->TakesPointer) || (canvas && !canvas->IsRunning())) return false;
  }
  return true;
}

Image* Image::At(Vec2 screen) {
  const Vec2 world = Camera::ScreenToWorld(screen);
  const bool onStage = Camera::Stage().Contains(world);
  std::vector<Image*> hits;
  for (Image* image : runningImages.Members()) {
    if (image->BlocksPointer && (onStage || image->FillsView) && image->Blocks(world)) hits.push_back(image);
  }
  if (hits.size() < 2) return hits.empty() ? nullptr : hits.front();

  const std::vector<Drawn> order = DrawOrder();
  // What is drawn last lies in front, so the search runs backwards.
  for (const Drawn& drawn : order | std::views::reverse) {
    if (const auto hit = std::ranges::find(hits, drawn.What); hit != hits.end()) return *hit;
  }
  return nullptr;
}

}  // namespace odds
