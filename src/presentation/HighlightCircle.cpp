#include "presentation/HighlightCircle.h"

#include <utility>

#include "engine/time/Animate.h"
#include "engine/ui/Canvas.h"

namespace odds {

namespace {
constexpr int kOpacityPulseId = 12563;
constexpr int kSizePulseId = 12564;
constexpr int kFollowId = 12566;
constexpr float kFollowSeconds = 0.15f;
constexpr float kStillDistance = 1e-5f;

void StopPulses() {
  KillTweens(kOpacityPulseId);
  KillTweens(kSizePulseId);
}
}  // namespace

// It may have been given a target earlier in the scene's first frame.
void HighlightCircle::Start() {
  if (!_target) Deactivate();
}

void HighlightCircle::Activate(ObjectArg worldTarget) {
  _target = worldTarget.Get();
  if (!_target) return Deactivate();
  SetActive(true);
  Place();
  StartPulses();
}

void HighlightCircle::Deactivate() {
  SetActive(false);
  _target = nullptr;
  StopPulses();
}

void HighlightCircle::Update() {
  if (std::exchange(Debug, false)) StartPulses();
}

void HighlightCircle::LateUpdate() {
  if (_target && glm::distance(_target->Position(), _targetPosition) >= kStillDistance) Place();
}

void HighlightCircle::StartPulses() {
  StopPulses();
  Image->Tint.A = StartAlpha;
  Owner().SetLocalScale(1);
  Fade(Image, EndAlpha, Duration).Ease(Ease).LoopForever(Loop::Yoyo).Id(kOpacityPulseId);
  odds::Scale(this, Scale, BounceDuration).Ease(Ease).LoopForever(Loop::Yoyo).Id(kSizePulseId);
}

void HighlightCircle::Place() {
  _targetPosition = _target->Position();
  KillTweens(kFollowId, KillMode::Complete);
  MoveLocal(this, Owner().Parent()->WorldToLocal(_targetPosition) + Offset, kFollowSeconds).Id(kFollowId);
}

}  // namespace odds
