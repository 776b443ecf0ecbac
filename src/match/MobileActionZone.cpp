/*
 * Shows a drop target, tells ActionZoneManager when a dragged thing enters or leaves it, and keeps
 * its labels clear of that thing. While open and idle the patch pulses; when something is dragged
 * in, it fades to a steady glow. Pulse and glow both drive the alpha of the same sprite, so one is
 * stopped before the other starts. The collider is switched together with the visuals, and its
 * state is what IsOpen reports.
 */
#include "match/MobileActionZone.h"

#include "engine/draw/Footprint.h"
#include "engine/draw/Label.h"
#include "engine/time/Animate.h"
#include "engine/ui/Canvas.h"
#include "match/ActionZoneManager.h"
#include "match/Draggable.h"
#include "presentation/DraggableVisual.h"

namespace odds {
namespace {

constexpr Color kRefusingColor = Color::Bytes(7, 75, 111);

// Gives null for colliders without a Draggable and for draggables at rest, so these neither light
// up the target nor count as leaving it.
Draggable* DraggedBy(const BoxCollider& collider) {
  auto* draggable = collider.Owner().Get<Draggable>();
  return draggable && draggable->IsDragging ? draggable : nullptr;
}

void ShowUnlessEmpty(Label& label, const std::string& text) {
  label.SetActive(!text.empty());
  label.Text = text;
}

}  // namespace

void MobileActionZone::Awake() {
  _spriteRenderer = Owner().Get<SpriteRenderer>();
  _boxCollider2D = Owner().Get<BoxCollider>();
  _boxCollider2D->Entered.Add(this, &MobileActionZone::OnTriggerEnter);
  _boxCollider2D->Exited.Add(this, &MobileActionZone::OnTriggerExit);
  // The tint and the label scale are recorded before the pulse or LateUpdate changes them; later
  // changes start from these values.
  StartColor = _spriteRenderer->Tint;
  _labelsScale = canvas->Owner().LocalScale().x;
  StartPulse();
}

void MobileActionZone::LateUpdate() {
  constexpr float kPadding = 0.4f;  // world units inside the target and beside the dragged thing
  constexpr float kSmallest = 0.5f;
  const Draggable* dragged = ActionZoneManager::Instance().activeDraggable;
  // With nothing dragged, the labels keep their last place and size.
  if (LabelsWidth <= 0 || !dragged || !IsOpen()) return;
  const Rect target = _boxCollider2D->Bounds();
  const Object& shown = dragged->visual ? dragged->visual->Owner() : dragged->Owner();
  const Rect held = Footprint(shown).value_or(Rect::Around(shown.Position(), {}));

  // Picks the wider side. With a target from 0 to 10 and a thing held from 2 to 4, the right has 6
  // and the left 2, so the labels get 4 to 10. Less the padding that is 5.2, and labels 8 wide
  // shrink to 0.65. The clamps below give them the full width when the thing is held wholly to one
  // side of the target.
  const bool takesRight = target.Max.x - held.Max.x >= held.Min.x - target.Min.x;
  const float from = takesRight ? glm::clamp(held.Max.x, target.Min.x, target.Max.x) : target.Min.x;
  const float to = takesRight ? target.Max.x : glm::clamp(held.Min.x, target.Min.x, target.Max.x);
  const float room = to - from - 2 * kPadding;
  Object& labels = canvas->Owner();
  const float scale = Owner().LocalScale().x;
  // The offset is measured in world units, so it is divided by the zone's scale to become a local
  // position.
  labels.SetLocalPosition({((from + to) / 2 - target.Centre().x) / scale, 0});
  // The labels never shrink below half size, even when the room is negative, and never grow beyond
  // their original scale.
  labels.SetLocalScale(glm::clamp(room / LabelsWidth, kSmallest, 1.f) * _labelsScale);
}

void MobileActionZone::Activate(int cost, const std::string& action) {
  SetOpen(true);
  ShowCost(cost);
  if (!action.empty()) SetAction(action);
  StartPulse();
}

void MobileActionZone::Retell(int cost, const std::string& action, const std::string& reason) {
  // SetReason replaces the whole tint, alpha included. Putting the current alpha back keeps the
  // patch from jumping in the middle of a pulse or glow.
  const float alpha = _spriteRenderer->Tint.A;
  ShowCost(cost);
  SetAction(action);
  SetReason(reason);
  _spriteRenderer->Tint.A = alpha;
}

void MobileActionZone::ShowCost(int cost) {
  CostObject->SetActive(cost != kNoCost);
  if (cost != kNoCost) SetCost(cost);
}

void MobileActionZone::Deactivate() {
  StopPulse();
  SetOpen(false);
}

bool MobileActionZone::IsOpen() const { return _boxCollider2D->IsSwitchedOn(); }

void MobileActionZone::SetOpen(bool isOpen) {
  canvas->SetActive(isOpen);
  Backing->SetActive(isOpen);
  _spriteRenderer->SetEnabled(isOpen);
  _boxCollider2D->SetEnabled(isOpen);
}

void MobileActionZone::SetCost(int cost) { CostText->Text = std::to_string(cost); }

void MobileActionZone::SetAction(const std::string& action) { ShowUnlessEmpty(*ActionText, action); }

void MobileActionZone::SetReason(const std::string& reason) {
  ShowUnlessEmpty(*ReasonText, reason);
  _spriteRenderer->Tint = reason.empty() ? StartColor : kRefusingColor;
}

// Stops whatever is running first, so it can be called repeatedly, and from the glow as well as
// from rest.
void MobileActionZone::StartPulse() {
  StopPulse();
  _pulseSequence = Sequence()
                       .Append(Fade(_spriteRenderer, MaxAlpha, Duration))
                       .Append(Fade(_spriteRenderer, MinAlpha, Duration))
                       .LoopForever(Loop::Yoyo);
}

void MobileActionZone::StopPulse() {
  _pulseSequence.Kill();
  _activeTween.Kill();
}

void MobileActionZone::OnTriggerEnter(BoxCollider& other) {
  Draggable* dragged = DraggedBy(other);
  if (!dragged) return;
  ActionZoneManager::Instance().DraggableEnteredZone(*this, *dragged);
  StopPulse();
  _activeTween = Fade(_spriteRenderer, ActiveAlpha, Duration);
}

void MobileActionZone::OnTriggerExit(BoxCollider& other) {
  if (DraggedBy(other)) HandleExit();
}

void MobileActionZone::HandleExit() {
  ActionZoneManager::Instance().DraggableExitedZone(*this);
  // The thing may leave after the target was closed, and a closed target must not start pulsing
  // again.
  if (IsOpen()) StartPulse();
}

}  // namespace odds
