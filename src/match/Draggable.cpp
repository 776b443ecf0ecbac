#include "match/Draggable.h"

#include <utility>

#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "match/ActionZoneManager.h"
#include "presentation/DraggableVisual.h"
#include "presentation/ScreenOverlay.h"
#include "presentation/TouchHandler.h"
#include "words/ExtensionMethods.h"

namespace odds {
namespace {

// A press that moves the piece no further than this is still a tap.
constexpr float kMeaningfulDistance = 0.1f;
// The piece in the hand shields the ones that it passes over from the pointer.
constexpr int kHeldPriority = 100;

}  // namespace

void Draggable::Awake() {
  visualHandler = GetVisualParent();
  visual = Instantiate(GetVisualPrefab(), visualHandler ? visualHandler.Get() : &Owner());
  visual->Initialize(*this);
  visual->Snap();
  visual->SetActive(Owner().IsActiveInScene());
  BoxCollider = Owner().Get<odds::BoxCollider>();
  HandleAwake();
}

void Draggable::OnEnable() {
  if (visual) visual->SetActive(true);
  HandleEnable();
}

void Draggable::OnDisable() {
  CancelDrag();
  WasDragged = false;
  if (visual) visual->SetActive(false);
  HandleDisable();
}

void Draggable::OnDestroy() {
  if (visual) {
    visual->Owner().DestroyNow();
  } else {
    // Nothing to warn a player of: a used item drops its visual early, and a closing scene may take it first.
    Log::Info("Draggable visual is null when destroying tile!");
  }
  HandleDestroy();
}

void Draggable::Select() {
  Selected = true;
  HandleSelect();
}

void Draggable::Deselect() {
  Selected = false;
  HandleDeselect();
}

void Draggable::ToggleSelect() { Selected ? Deselect() : Select(); }

void Draggable::MarkBuyable() {
  CanBeBought = true;
  CanBeSold = false;
}

void Draggable::MarkTakable() {
  CanBeTaken = true;
  CanBeBought = CanBeSold = false;
}

// A click stands in for the drag of a phone, so whatever forbids dragging forbids it too.
bool Draggable::CanBeClaimed() const { return IsOffer() && !IsWithheld && IsRunning() && !IsHeldBack(); }

void Draggable::Claim() {
  if (CanBeClaimed()) Buy(/*charge=*/CanBeBought);
}

Tween Draggable::Buy(bool) { return NoopTween(); }
Tween Draggable::Sell() { return NoopTween(); }
Tween Draggable::Use() { return NoopTween(); }

Object* Draggable::HoldingSlot() const {
  Object* parent = Owner().Parent();
  return parent && parent->Tag == kSlotTag ? parent : nullptr;
}

int Draggable::ParentIndex() const {
  const Object* slot = HoldingSlot();
  return slot ? slot->SiblingIndex() : 0;
}

int Draggable::SiblingAmount() const {
  const Object* slot = HoldingSlot();
  return slot && slot->Parent() ? slot->Parent()->ChildCount() - 1 : 0;
}

float Draggable::NormalizedPosition() const {
  const int last = SiblingAmount();
  return last > 0 ? static_cast<float>(ParentIndex()) / static_cast<float>(last) : 0;
}

void Draggable::OnPointerEnter() {
  if (ScreenOverlay::AnyOpen()) return;
  IsHovering = true;
  MouseEnterEvent.Raise(*this);
  HandleMouseEnter();
}

// Heard even under a page, which would otherwise leave the piece enlarged and its tooltip open.
void Draggable::OnPointerExit() {
  if (!std::exchange(IsHovering, false)) return;
  MouseExitEvent.Raise(*this);
  HandleMouseExit();
}

void Draggable::OnPointerDown() {
  if (ScreenOverlay::AnyOpen()) return;
  _pressed = true;
  _releasedOver = _draggedMeaningfully = WasLongPressed = false;
  _pressPoint = Input::PointerInWorld();
  MouseDownEvent.Raise(*this);
}

void Draggable::OnPointerDrag() {
  if (_pressed && !IsDragging && !ScreenOverlay::AnyOpen() && CanDrag()) BeginDrag();
}

// The piece is held by the point at which it was pressed, however far the pointer has gone since.
void Draggable::BeginDrag() {
  _dragStartPosition = Position();
  _dragOffset = _pressPoint - Position();
  IsDragging = WasDragged = true;
  BoxCollider->Priority += kHeldPriority;
  BeginDragEvent.Raise(*this);
}

void Draggable::Update() {
  if (!_pressed) return;
  if (ScreenOverlay::AnyOpen() || (IsDragging && !CanDrag())) return CancelDrag();
  if (!IsDragging) return;
  FollowPointer();
  NoticeMeaningfulDrag();
}

void Draggable::FollowPointer() {
  const Vec2 way = Input::PointerInWorld() - _dragOffset - Position();
  const float reach = moveSpeedLimit * Time::Delta();
  SetPosition(Position() + (glm::length(way) > reach ? glm::normalize(way) * reach : way));
}

void Draggable::NoticeMeaningfulDrag() {
  if (_draggedMeaningfully || glm::distance(Position(), _dragStartPosition) <= kMeaningfulDistance) return;
  _draggedMeaningfully = true;
  if (auto* touch = Owner().Get<TouchHandler>()) touch->CancelPress();
  DraggedMeaningfullyEvent.Raise(*this);
  if (auto* targets = ActionZoneManager::TryGetInstance()) targets->DraggableDragStart(*this);
}

// The listeners may move, disable or destroy the piece, so each step looks again.
void Draggable::OnPointerUp() {
  if (ScreenOverlay::AnyOpen()) CancelDrag();
  if (!std::exchange(_pressed, false)) return;

  if (_releasedOver && !_draggedMeaningfully && !WasLongPressed) SelectEvent.Raise(*this);
  if (!IsAlive()) return;
  if (!Enabled) return AbandonPress();
  if (IsDragging) Drop();
  MouseUpEvent.Raise(*this);
  WasLongPressed = false;
}

void Draggable::EndDrag() {
  IsDragging = false;
  BoxCollider->Priority -= kHeldPriority;
  EndDragEvent.Raise(*this);
}

void Draggable::Drop() {
  EndDrag();
  if (auto* targets = ActionZoneManager::TryGetInstance(); targets && _draggedMeaningfully) {
    targets->DraggableDragEnd(*this);
  } else {
    ReturnToSlot();
  }
  if (IsRunning()) StartRoutine(ForgetDragAtEndOfFrame());
}

Routine Draggable::ForgetDragAtEndOfFrame() {
  co_await EndOfFrame();
  WasDragged = false;
}

void Draggable::CancelDrag() {
  if (std::exchange(_pressed, false)) AbandonPress();
}

void Draggable::AbandonPress() {
  WasDragged = WasLongPressed = false;
  if (visual && visual->IsLifted()) visual->Settle();
  if (!IsDragging) return;
  EndDrag();
  if (auto* targets = ActionZoneManager::TryGetInstance()) targets->DraggableDragCancel(*this);
  ReturnToSlot();
}

void Draggable::ReturnToSlot() {
  if (Owner().Parent()) SetLocalPosition({});
}

}  // namespace odds
