// The gift box: it closes over an item, spins, and opens again.
#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/Object.h"
#include "engine/time/Tween.h"

namespace odds {

class Item;
class SpriteRenderer;

class GiftExchange : public Component {
 public:
  Event<Item&> OnExchangeCompleted;  // the lid has closed over this item
  Event<> OnSpinComplete;
  Event<> OnLidOpened;

  float LidMoveDuration = 0.5f;
  float SpinDuration = 3;
  float SpinRotations = 2;
  float SpinSpeed = 0.5f;
  Easing MoveEase = Easing::OutBack;
  Easing SpinEase = Easing::InOutCubic;

  Ref<Object> BoxBase;
  Ref<Object> BoxLid;
  Ref<Object> ItemHolder;
  Ref<SpriteRenderer> LidRenderer;
  // Children of the box, so they travel with it. The closed lid sits on the base's.
  Ref<Object> BoxBasePosition;
  Ref<Object> BoxLidPosition;
  Ref<Object> RevealPosition;  // where what is in the box rises to once it is open

  void SetInteractable(bool interactable) { _isInteractable = interactable; }
  void PlaceItem(Item& item);
  // Nothing in the box can be touched.
  void PlaceItemInHolder(Item& item);
  void Reset();

 protected:
  void Awake() override;

 private:
  void StartExchangeSequence();
  Tween MoveLid(const Object& pose) const;
  void HoldBox(Object& holder);

  bool _isInteractable = false;
  Ref<Item> _currentItem;
  int _originalLidSortingOrder = 0;
};

}  // namespace odds
