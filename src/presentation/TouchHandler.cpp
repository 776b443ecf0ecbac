/*
 * Follows the first touch from frame to frame, with _isTouching saying whether it can still become
 * a tap or a long press. Whatever reports the touch clears that flag first, so one touch never
 * gives both.
 */
#include "presentation/TouchHandler.h"

#include <utility>

#include "engine/draw/Camera.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "presentation/PlatformManager.h"
#include "presentation/ScreenOverlay.h"

namespace odds {

void TouchHandler::Start() {
  if (PlatformManager::Instance().IsMobile()) return;
  SetEnabled(false);
  DestroyComponent();
}

void TouchHandler::Update() {
  const std::optional<Touch>& touch = Input::Frame().FirstTouch;
  if (!touch || ScreenOverlay::AnyOpen()) return;

  switch (touch->Phase) {
    case TouchPhase::Began:
      _isTouching = IsUnder(touch->Position);
      _touchStartTime = Time::Now();
      _touchStartPos = touch->Position;
      break;
    case TouchPhase::Moved:
      // Measured from where the touch began, so slow drift adds up. At exactly 50 pixels the press
      // still stands.
      if (glm::distance(_touchStartPos, touch->Position) > moveThreshold) CancelPress();
      break;
    case TouchPhase::Stationary:
      // The hold is tested before the exchange; the other way round, the first resting frame would
      // use up the press.
      if (IsHeldLong() && std::exchange(_isTouching, false) && OnLongPress) OnLongPress();
      break;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
      if (std::exchange(_isTouching, false) && !IsHeldLong() && OnTap) OnTap();
      break;
  }
}

// A touch on a button or a page is not also a touch on what lies beneath it.
bool TouchHandler::IsUnder(Vec2 screen) const {
  const Vec2 world = Camera::ScreenToWorld(screen);
  const BoxCollider* own = Owner().Get<BoxCollider>();
  // The collider found at the point must be this very one, so something lying over it takes the
  // touch.
  return own && own->Bounds().Contains(world) && !Input::PointerOverInterface() &&
         BoxCollider::At(world) == own;
}

bool TouchHandler::IsHeldLong() const { return Time::Now() - _touchStartTime + Time::kSlack >= holdTime; }

}  // namespace odds
