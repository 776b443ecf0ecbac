#include "presentation/ScreenOverlay.h"

#include <cmath>
#include <utility>

#include "engine/platform/Log.h"
#include "engine/time/Animate.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"

namespace odds {

namespace {
constexpr float kHideShare = 0.75f;
}  // namespace

void ScreenOverlay::Awake() {
  WatchSwitch(DebugHide, [this] { Hide(); });
  WatchSwitch(DebugShow, [this] { Show(); });
}

void ScreenOverlay::Show() {
  SetOpen(true);
  if (ForceShowOverlay) {
    Overlay->SetActive(true);
    Overlay->Tint.A = 0;
  }
  SetActive(true);
  CanvasGroup->TakesPointer = true;
  Modal->SetLocalPosition({Modal->LocalPosition().x, StartingPosition});
  Slide(FinalAlpha, 0, 1, Duration, ShowEase);
}

void ScreenOverlay::Hide() {
  // A second click must not press a button of a page that is leaving.
  CanvasGroup->TakesPointer = false;
  Slide(0, StartingPosition, 0, Duration * kHideShare, HideEase).OnComplete(this, [this] {
    SetOpen(false);
    SetActive(false);
    AnyOverlayClosed.Raise();
  });
}

void ScreenOverlay::SetOpen(bool open) {
  if (std::exchange(_open, open) != open) _openCount += open ? 1 : -1;
}

// Each slide replaces the last, so a page that is shown while it leaves stays.
Tween ScreenOverlay::Slide(float dimmerAlpha, float y, float alpha, float seconds, Easing ease) {
  _slide.Kill();
  _slide = Sequence()
               .Append(Fade(Overlay, dimmerAlpha, seconds))
               .Join(MoveLocalY(Modal, y, seconds).Ease(ease))
               .Join(FadeGroup(CanvasGroup, alpha, seconds).Ease(ease));
  return _slide;
}

void ScreenOverlay::Update() {
  if (std::fmod(Time::Now(), 0.1) < 0.01) Log::Info("OpenCount: {}", _openCount);
}

}  // namespace odds
