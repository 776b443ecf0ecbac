/*
 * Derives every view and conversion from the window's size and the camera object's position,
 * worked out afresh on each call.
 */
#include "engine/draw/Camera.h"

#include "engine/platform/Platform.h"
#include "engine/scene/World.h"

namespace odds::Camera {

Object& Main() { return World::Current().CameraObject(); }

// At least one pixel each way, so the scale is never 0 and ToScreen can be inverted.
Vec2 ScreenSize() { return glm::max(Platform::Current().ScreenSize(), Vec2(1)); }

float PixelsPerUnit() {
  const Vec2 fit = ScreenSize() / kGameSize;
  // The tighter axis decides: 3440 x 1440 fits 86 and 64, so 64 is used and the view is 53.75 x
  // 22.5.
  return glm::min(fit.x, fit.y);
}

Affine ToScreen() {
  const float scale = PixelsPerUnit();
  return {{scale, 0}, {0, scale}, ScreenSize() / 2.f - Main().Position() * scale};
}

Vec2 WorldToScreen(Vec2 world) { return ToScreen() * world; }

Vec2 ScreenToWorld(Vec2 screen) { return ToScreen().Inverse() * screen; }

Rect View() { return Rect::Around(Main().Position(), ScreenSize() / PixelsPerUnit()); }

Rect Stage() { return Rect::Around(Main().Position(), kStageSize); }

Rect Picture() {
  const Rect view = View();
  const Rect stage = Stage();
  return {glm::max(view.Min, stage.Min), glm::min(view.Max, stage.Max)};
}

}  // namespace odds::Camera
