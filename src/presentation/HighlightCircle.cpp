/*
 * Activate stores the target, shows the ring, places it and starts its pulses; LateUpdate places
 * it again whenever the target has moved. Place works in the canvas's local space and records in
 * world space the area that the ring and hand will cover, which Covers reports.
 */
#include "presentation/HighlightCircle.h"

#include <utility>

#include "engine/draw/Camera.h"
#include "engine/draw/Footprint.h"
#include "engine/input/BoxCollider.h"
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
// What can be touched of it, or else what shows.
std::optional<Rect> Extent(const Object& target) {
  if (const auto* collider = target.Get<BoxCollider>()) return collider->Bounds();
  return Footprint(target);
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
  // Only a change of position counts: a target that changes size in place keeps the old ring.
  if (_target && glm::distance(_target->Position(), _targetPosition) >= kStillDistance) Place();
}

void HighlightCircle::StartPulses() {
  StopPulses();
  // Stopped pulses leave the ring at some middle value, so both are reset before the new loops
  // start from them.
  Image->Tint.A = StartAlpha;
  Owner().SetLocalScale(1);
  Fade(Image, EndAlpha, Duration).Ease(Ease).LoopForever(Loop::Yoyo).Id(kOpacityPulseId);
  odds::Scale(this, Scale, BounceDuration).Ease(Ease).LoopForever(Loop::Yoyo).Id(kSizePulseId);
}

void HighlightCircle::Place() {
  _targetPosition = _target->Position();
  // The previous move is finished first, so that two moves never pull at the ring together.
  KillTweens(kFollowId, KillMode::Complete);
  const Object& canvas = *Owner().Parent();
  Vec2 goal = canvas.WorldToLocal(_targetPosition) + Offset;
  const std::optional<Rect> marked = Padding >= 0 ? Extent(*_target) : std::nullopt;
  if (marked) {
    const Rect local = canvas.ToWorld().Inverse() * *marked;
    goal = local.Centre() + Offset;
    // With a Padding of 10, a target of 100 by 60 gets a ring of 120 by 80.
    Image->Owner().Size = local.Size() + 2 * Padding;
  }
  MoveLocal(this, goal, kFollowSeconds).Id(kFollowId);

  // Where it will be once the move is over.
  const Rect ring = canvas.ToWorld() * Rect::Around(goal, Image->Owner().Size * Scale);
  // The ring is counted at the full size of its pulse: 120 wide at a Scale of 1.2 covers 144.
  _covers = ring;
  // The move has only begun, so the hand is measured where it is now and then shifted by the way
  // still to go.
  if (Hand) PlaceHand(ring, canvas.ToWorld() * goal - Position());
}

void HighlightCircle::PlaceHand(const Rect& ring, Vec2 shift) {
  struct Corner {
    Vec2 Side;
    float Turn;
  };
  // The hand reaches in from outside the corner, its fingertip on the ring.
  static constexpr Corner kCorners[] = {{{1, -1}, 40}, {{-1, -1}, -40}, {{-1, 1}, -140}, {{1, 1}, 140}};
  constexpr float kReach = 0.3f;  // of the ring's size, from its middle
  const auto reachTo = [&](const Corner& corner) {
    Hand->SetLocalPosition(corner.Side * Image->Owner().Size * kReach);
    Hand->SetLocalRotation(corner.Turn);
    const std::optional<Rect> hand = Footprint(*Hand);
    // A hand with nothing to show adds nothing to the covered area.
    return hand ? Shifted(*hand, shift) : ring;
  };
  for (const Corner& corner : kCorners) {
    const Rect hand = reachTo(corner);
    // Each try really moves the hand, so stopping here leaves it at the corner that fits.
    if (Holds(Camera::Picture(), hand)) {
      _covers = Joined(ring, hand);
      return;
    }
  }
  // No corner fits, so the hand goes back to the first one.
  _covers = Joined(ring, reachTo(kCorners[0]));
}

std::optional<Rect> HighlightCircle::Covers() const {
  if (!_target || !Owner().IsActiveInScene()) return std::nullopt;
  return _covers;
}

}  // namespace odds
