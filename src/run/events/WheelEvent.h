// One spin for a free knick-knack of the highest rarity, at the risk of losing them all.
#pragma once

#include "engine/time/Routine.h"
#include "run/events/QuestionMarkLevel.h"

namespace odds {

class Item;
class Wheel;

class WheelEvent : public QuestionMarkLevel {
 public:
  Ref<Wheel> WheelObject;
  Ref<Object> WheelStartPosition;  // shown
  Ref<Object> WheelEndPosition;    // hidden
  Ref<Object> Pointer;
  int BankruptSlotIndex = 2;
  Ref<Button> SpinButton;
  Ref<Button> SkipButton;

  bool CanBeOffered(int boardIndex, int) const override { return boardIndex > 1; }
  void Setup() override;
  Tween Teardown() override;

 protected:
  void Connect() override;
  void LateUpdate() override { PlacePointer(); }

 private:
  void PlacePointer();
  void Spin();
  void Award(Item& prize);
  Routine CompleteEvent(Ref<Item> winningItem);

  Vec2 _pointerOffset{};
};

}  // namespace odds
