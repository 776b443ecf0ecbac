// Anything that the player can press, drag and drop: tiles and items. It tells a tap from a drag, owns the
// picture that trails it, and declares what buying, selling and using it do.
#pragma once

#include <string>

#include "engine/input/BoxCollider.h"
#include "engine/input/PointerHandler.h"
#include "engine/scene/Event.h"
#include "engine/scene/Scene.h"
#include "engine/time/Tween.h"
#include "presentation/Tooltip.h"

namespace odds {

class DraggableVisual;

class Draggable : public Component, public PointerHandler {
 public:
  static constexpr const char* kSlotTag = "Slot";

  static inline bool GlobalDragDisable = false;
  bool OverrideGlobalDisable = false;

  Event<Draggable&> MouseEnterEvent;
  Event<Draggable&> MouseExitEvent;
  Event<Draggable&> MouseUpEvent;  // only while Enabled
  Event<Draggable&> MouseDownEvent;
  Event<Draggable&> BeginDragEvent;
  Event<Draggable&> EndDragEvent;
  Event<Draggable&> DraggedMeaningfullyEvent;
  Event<Draggable&> SelectEvent;  // a tap or a click, Enabled or not

  Ref<DraggableVisual> visual;
  Ref<Object> visualHandler;
  Ref<class BoxCollider> BoxCollider;
  Ref<Object> CurrentZone;

  bool Selected = false;
  bool IsHovering = false;
  bool IsDragging = false;
  bool Enabled = true;
  bool WasDragged = false;  // until the end of the frame of the release
  bool WasLongPressed = false;
  Tooltip::Placement Placement = Tooltip::Placement::Top;
  float moveSpeedLimit = 100;

  bool CanBeBought = false;
  bool CanBeTaken = false;
  bool CanBeSold = false;
  bool IsWithheld = false;  // an offer that can be looked at but not had just now
  Event<> OnBuyEvent;
  Event<> OnTakeEvent;
  Event<> OnSellEvent;
  Event<> OnUseEvent;

  void Select();
  void Deselect();
  void ToggleSelect();
  // Ends the press under way, if any, with no tap and no drop: it goes back to its slot.
  void CancelDrag();

  void MarkBuyable();
  void MarkTakable();
  bool IsOffer() const { return CanBeBought || CanBeTaken; }
  bool CanBeClaimed() const;
  // Buys a paid offer or takes a free one, as a click, a digit key or a drop on the buy target does.
  void Claim();

  // Its slot's place in the zone. All three are 0 outside a slot.
  int ParentIndex() const;
  int SiblingAmount() const;
  float NormalizedPosition() const;

  virtual Tween Buy(bool charge);
  virtual Tween Sell();
  virtual Tween Use();
  virtual bool IsUsable() const { return false; }
  virtual std::string NotUsableReason() const { return ""; }
  // Why it cannot be sold just now, though it is the player's to sell. Empty when it can.
  virtual std::string NotSellableReason() const { return ""; }
  bool IsSellable() const { return CanBeSold && NotSellableReason().empty(); }
  // Whether its place in its zone may change just now. While it may not, dragging it moves no other.
  virtual bool CanChangePlace() const { return true; }
  virtual int GetBuyPrice() const { return 0; }
  virtual int GetSellPrice() const { return 0; }

 protected:
  virtual Prefab<DraggableVisual> GetVisualPrefab() const = 0;
  virtual Object* GetVisualParent() const = 0;
  virtual void HandleAwake() {}
  virtual void HandleDestroy() {}
  virtual void HandleDisable() {}
  virtual void HandleEnable() {}
  virtual void HandleSelect() {}
  virtual void HandleDeselect() {}
  virtual void HandleMouseEnter() {}
  virtual void HandleMouseExit() {}
  // A drag under way is cancelled when this turns false.
  virtual bool CanDrag() const { return Enabled && !IsHeldBack(); }

  void Awake() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnPointerEnter() override;
  void OnPointerExit() override;
  void OnPointerDown() override;
  void OnPointerDrag() override;
  void OnPointerClick() override { _releasedOver = true; }
  void OnPointerUp() override;
  void OnPointerCancel() override { CancelDrag(); }

  bool IsHeldBack() const { return GlobalDragDisable && !OverrideGlobalDisable; }
  Object* HoldingSlot() const;
  void BeginDrag();
  void FollowPointer();
  void NoticeMeaningfulDrag();
  void EndDrag();
  void Drop();
  void ReturnToSlot();
  void AbandonPress();
  Routine ForgetDragAtEndOfFrame();

  Vec2 _pressPoint{};
  Vec2 _dragStartPosition{};
  Vec2 _dragOffset{};
  bool _pressed = false;
  bool _releasedOver = false;
  bool _draggedMeaningfully = false;
};

}  // namespace odds
