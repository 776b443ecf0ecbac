/*
 * Makes a picture trail its draggable. Initialize subscribes to the draggable's events, which set
 * the size and the lift, while Update closes the gap in position and derives the lean from what is
 * left of it. Shakes, swaps and spins turn shakeParent, and the idle tilt works on tiltParent, so
 * these motions add up without overwriting the lean on the object itself.
 */
#include "presentation/DraggableVisual.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/input/Input.h"
#include "engine/platform/Resources.h"
#include "engine/time/Animate.h"
#include "engine/time/Time.h"
#include "match/Draggable.h"

namespace odds {

namespace {

constexpr int kShakeId = 2;
constexpr int kSwapId = 3;
constexpr int kShakeVibrato = 20;
constexpr float kLagSmoothing = 25;
constexpr float kSteepestLean = 60;
constexpr float kSpinDegrees = 4 * 360;
constexpr float kSpinSeconds = 0.25f;
constexpr float kHoveredSway = 0.2f;

// Closes a share of the gap that grows with the frame's length. It does arrive, so that a piece at rest has
// nothing left to do.
template <class T>
T Approach(T value, T target, float rate) {
  // Without this cutoff the gap would only shrink by shares and the early return in Update would
  // hardly ever be reached.
  constexpr float kUnseen = 1e-3f;
  if (glm::length(target - value) < kUnseen) return target;
  // The clamp keeps a long frame from overshooting: at rate 25 a frame of 0.1 s gives 2.5, which
  // becomes 1 and lands on the target.
  return value + (target - value) * Clamp01(rate * Time::Delta());
}

}  // namespace

void DraggableVisual::Awake() {
  spriteRenderer = GetSprite();
  shadowSprite = GetShadowSprite();
  shadowDistance = visualShadow->LocalPosition();
  // Comes last, so that an override finds the renderers and the shadow's resting place already
  // set.
  HandleAwake();
}

SpriteRenderer* DraggableVisual::GetSprite() const { return Owner().Find(kSpritePath)->Get<SpriteRenderer>(); }

SpriteRenderer* DraggableVisual::GetShadowSprite() const { return visualShadow->Get<SpriteRenderer>(); }

void DraggableVisual::LoadSprites(const std::string& resource) {
  spriteRenderer->Sprite = shadowSprite->Sprite = Resources::Sprite(resource);
}

void DraggableVisual::Initialize(Draggable& target) {
  parent = target;
  target.MouseEnterEvent.Add(this, &DraggableVisual::PointerEnter);
  target.MouseExitEvent.Add(this, &DraggableVisual::PointerExit);
  target.MouseDownEvent.Add(this, &DraggableVisual::PointerDown);
  // A drag may settle twice, on release and at its end; SetLifted ignores the repeat.
  target.MouseUpEvent.Add(this, &DraggableVisual::Settle);
  target.BeginDragEvent.Add(this, [this] { Grow(scaleOnSelect); });
  target.EndDragEvent.Add(this, &DraggableVisual::Settle);
}

void DraggableVisual::Update() {
  if (FreezeMovement || !parent) return;
  const Vec2 target = parent->Position() + Vec2(0, parent->IsDragging ? 0 : curveYOffset);
  // A picture that has arrived may still be leaning, so it rests only when the lean has also died
  // away.
  if (Position() == target && _rotationDelta == 0) return;
  SetPosition(Approach(Position(), target, followSpeed));
  Lean();
}

void DraggableVisual::Lean() {
  // Measured after this frame's move, and sideways only. A picture 0.5 to the right of its
  // draggable aims at 10 degrees with a rotationAmount of 20.
  const float lag = Position().x - parent->Position().x;
  _movementDelta = Approach(_movementDelta, lag, kLagSmoothing);
  const float movement = parent->IsDragging ? _movementDelta : lag;
  _rotationDelta = Approach(_rotationDelta, movement * rotationAmount, rotationSpeed);
  // Only the angle shown is limited; _rotationDelta itself may go beyond 60.
  Owner().SetLocalRotation(std::clamp(_rotationDelta, -kSteepestLean, kSteepestLean));
}

void DraggableVisual::Snap() {
  SetPosition(parent->Position());
  Owner().SetLocalRotation(0);
  // Left as they were, the smoothed values would bring the old lean back on the next Update.
  _movementDelta = _rotationDelta = 0;
}

// A finger does not hover: what it has brushed must not stay large once it is lifted.
void DraggableVisual::PointerEnter() {
  if (!Input::Frame().PointerIsFinger && !parent->IsDragging) Grow(scaleOnHover * defaultScale);
  Shake();
}

// A quick drag outruns the piece; it is still in the hand.
void DraggableVisual::PointerExit() {
  if (!parent->IsDragging) ScaleTo(defaultScale);
}

void DraggableVisual::PointerDown() {
  if (!parent->Enabled) return;
  Grow(scaleOnSelect);
  SetLifted(true);
}

void DraggableVisual::Settle() {
  ScaleTo(defaultScale);
  SetLifted(false);
}

void DraggableVisual::Grow(float scale) {
  // Only growing obeys the switch. Returning to defaultScale goes straight to ScaleTo, so a piece
  // can always shrink back.
  if (scaleAnimations) ScaleTo(scale);
}

void DraggableVisual::ScaleTo(float scale) {
  // Killed even when the size already matches, since a running tween would carry it away again.
  _scaling.Kill();
  if (Owner().LocalScale() != Vec2(scale)) _scaling = Scale(this, scale, scaleTransition).Ease(scaleEase);
}

void DraggableVisual::SetLifted(bool lifted) {
  // The orders are shifted by a relative amount, so each lift must be matched by one drop: 3
  // becomes 23 and then 3 again. A repeated call would make them drift.
  if (std::exchange(_lifted, lifted) == lifted) return;
  visualShadow->SetLocalPosition(shadowDistance - Vec2(0, lifted ? shadowOffset : 0));
  const int shift = lifted ? kLiftOrder : -kLiftOrder;
  sortingGroup->Order += shift;
  spriteRenderer->Order += shift;
  shadowSprite->Order += shift;
  lifted ? HandleLift() : HandleDrop();
}

void DraggableVisual::Shake() {
  // Finishing the previous shake first keeps the new punch from starting at a half-turned angle.
  KillTweens(kShakeId, KillMode::Complete);
  PunchRotation(shakeParent, hoverPunchAngle, hoverTransition, kShakeVibrato).Id(kShakeId);
}

void DraggableVisual::Swap(float dir) {
  if (!swapAnimations) return;
  KillTweens(kShakeId, KillMode::Complete);
  PunchRotation(shakeParent, swapRotationAngle * dir, swapTransition, swapVibrato).Id(kSwapId);
}

// Every spin starts upright, or one that interrupts another would end askew.
void DraggableVisual::Spin(bool freeze) {
  // Update stands still during the spin. With freeze set it stays so afterwards, until something
  // else clears FreezeMovement.
  FreezeMovement = true;
  _spin.Kill();
  shakeParent->SetLocalRotation(0);
  _spin = RotateBy(shakeParent, kSpinDegrees, kSpinSeconds).OnComplete(this, [this, freeze] {
    shakeParent->SetLocalRotation(0);
    if (!freeze) FreezeMovement = false;
  });
}

void DraggableVisual::IdleTilt() {
  // The index is held during a drag, so that a change of place does not make the sway jump. As
  // part of the phase it sets neighbours one radian apart.
  if (!parent->IsDragging) _tiltIndex = parent->ParentIndex();
  const auto phase = static_cast<float>(Time::Now() + _tiltIndex);
  Vec2 wanted = Vec2(std::sin(phase), std::cos(phase)) * autoTiltAmount;
  if (parent->IsHovering) {
    const Vec2 offset = Input::PointerInWorld() - Position();
    // Under the pointer the sway drops to a fifth, and the distance from the picture's middle to
    // the pointer adds a tilt of its own.
    wanted = wanted * kHoveredSway + Vec2(offset.y, -offset.x) * manualTiltAmount;
  }
  _tilt = Approach(_tilt, wanted, tiltSpeed);
  // The axes cross over: the tilt in y sets the width, and the tilt in x the height.
  tiltParent->SetLocalScale({Heading(_tilt.y).x, Heading(_tilt.x).x});
  tiltParent->SetLocalRotation(Approach(tiltParent->LocalRotation(), 0.f, tiltSpeed / 2));
}

void DraggableVisual::UpdateIndex() { Owner().SetSiblingIndex(parent->ParentIndex()); }

void DraggableVisual::SetSortingLayer(const std::string& sortingLayerName) {
  sortingGroup->Layer = spriteRenderer->Layer = shadowSprite->Layer = sortingLayerName;
}

}  // namespace odds
