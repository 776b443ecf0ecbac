/*
 * One placed item drives a fixed sequence: the lid closes, the box spins, and the lid opens again.
 * Listeners are told at each of these stages, and the first of them may put another item into the
 * holder while the lid hides it. The box accepts an item only while it is interactable and empty,
 * and starting the sequence switches interaction off until the owner allows it again.
 */
#include "run/events/GiftExchange.h"

#include <utility>

#include "engine/draw/SpriteRenderer.h"
#include "engine/input/BoxCollider.h"
#include "engine/time/Animate.h"
#include "items/Item.h"

namespace odds {
namespace {

constexpr int kClosedLidOrder = 100;

}  // namespace

void GiftExchange::Awake() { _originalLidSortingOrder = LidRenderer->Order; }

void GiftExchange::Reset() {
  if (Item* item = std::exchange(_currentItem, {})) item->Owner().Destroy();
  BoxBase->SetPosition(BoxBasePosition->Position());
  BoxBase->SetRotation(0);
  BoxLid->SetPosition(BoxLidPosition->Position());
  BoxLid->SetRotation(BoxLidPosition->Rotation());
  ItemHolder->SetRotation(0);
  LidRenderer->Order = _originalLidSortingOrder;
}

void GiftExchange::PlaceItem(Item& item) {
  if (!_isInteractable || _currentItem) return;
  _currentItem = item;
  PlaceItemInHolder(item);
  StartExchangeSequence();
}

void GiftExchange::PlaceItemInHolder(Item& item) {
  ItemHolder->SetPosition(BoxBasePosition->Position());
  item.Owner().SetParent(ItemHolder);
  item.SetLocalPosition({});
  item.Owner().SetLocalRotation(0);
  item.Owner().SetLocalScale(1);
  item.BoxCollider->SetEnabled(false);
}

void GiftExchange::StartExchangeSequence() {
  _isInteractable = false;
  LidRenderer->Order = kClosedLidOrder;
  // The holder already stands at the base's position, so turning it turns base, lid and item
  // together.
  HoldBox(*ItemHolder);

  // _currentItem is emptied before the listener runs, so the listener may destroy the item. With
  // the default values the spin covers 2 * 360 = 720 degrees in 3 / 0.5 = 6 seconds.
  Sequence()
      .Append(MoveLid(*BoxBasePosition))
      .AppendCallback(this, [this] { OnExchangeCompleted.Raise(*std::exchange(_currentItem, {})); })
      .Append(RotateBy(ItemHolder, SpinRotations * 360, SpinDuration / SpinSpeed).Ease(SpinEase))
      .AppendCallback(this,
                      [this] {
                        // The holder is set straight before the box goes back to its owner.
                        ItemHolder->SetRotation(0);
                        HoldBox(Owner());
                        OnSpinComplete.Raise();
                      })
      .AppendInterval(1)
      .Append(MoveLid(*BoxLidPosition))
      .AppendCallback(this, [this] {
        LidRenderer->Order = _originalLidSortingOrder;
        OnLidOpened.Raise();
      });
}

Tween GiftExchange::MoveLid(const Object& pose) const {
  return Sequence()
      .Append(Move(BoxLid, pose.Position(), LidMoveDuration).Ease(MoveEase))
      .Join(Rotate(BoxLid, pose.Rotation(), LidMoveDuration).Ease(MoveEase));
}

void GiftExchange::HoldBox(Object& holder) {
  BoxBase->SetParent(&holder);
  BoxLid->SetParent(&holder);
}

}  // namespace odds
