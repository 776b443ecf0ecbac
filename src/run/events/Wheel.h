// The prize wheel. Its pointer stands at its left, where slice 0 lies before the first spin; a spin turns it
// by whole slices, so the pointer always rests in the middle of one.
#pragma once

#include <vector>

#include "engine/scene/Event.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "items/ItemTemplate.h"

namespace odds {

class Wheel : public Component {
 public:
  Event<Item&> OnSpinCompleted;

  float SpinDuration = 3;
  float MinSpins = 2;
  float MaxSpins = 4;
  Easing SpinEase = Easing::OutCubic;
  int NumberOfSlices = 6;
  float ItemRadius = 2;
  const ItemTemplate* BankruptItemPrefab = nullptr;
  Ref<Object> BankruptShade;  // darkens slice 0 until it is turned

  void SetBasePosition(Vec2 world) { SetPosition(world); }
  void SetInteractable(bool interactable) { _isInteractable = interactable; }
  // The prizes take the slices in order, around that of the bankruptcy.
  void PlaceItems(ItemTemplates items, int bankruptSlotIndex);
  void ClearItems();
  // The prize is no longer the wheel's to destroy.
  void Release(const Item& prize);
  void Spin();

 protected:
  void LateUpdate() override;

 private:
  float SliceAngle() const { return 360 / static_cast<float>(NumberOfSlices); }
  size_t SliceAtPointer() const;
  Routine SpinWheel();
  Routine PlaySpinningHaptics();

  bool _isSpinning = false;
  bool _isInteractable = false;
  std::vector<Ref<Item>> _placedItems;  // by slice
};

}  // namespace odds
