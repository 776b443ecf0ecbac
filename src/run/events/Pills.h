// Blue goes back to the start of the board; red skips to the next one. There is no third choice.
#pragma once

#include "run/events/QuestionMarkLevel.h"

namespace odds {

class PillHand;

class Pills : public QuestionMarkLevel {
 public:
  Ref<Object> Hands;
  Ref<PillHand> RedHand;
  Ref<PillHand> BlueHand;
  Ref<Object> HandsStartPosition;  // shown
  Ref<Object> HandsEndPosition;    // hidden
  Ref<Button> RedPillButton;
  Ref<Button> BluePillButton;

  bool CanBeOffered(int boardIndex, int slotIdx) const override {
    return (boardIndex == 1 || boardIndex == 2) && !IsNextToStart(boardIndex, slotIdx);
  }
  void Setup() override;
  Tween Teardown() override;

 protected:
  void Connect() override;

 private:
  void TakeBluePill();
  void TakeRedPill();
  void FinishByDropping(PillHand& otherHand);
};

}  // namespace odds
