// Raises the most played word length by three levels, as three pool balls would.
#pragma once

#include "engine/time/Routine.h"
#include "run/events/QuestionMarkLevel.h"

namespace odds {

class Magic8Ball;

class Magic8BallEvent : public QuestionMarkLevel {
 public:
  Ref<Magic8Ball> Magic8BallObject;
  Ref<Object> BallStartPosition;  // shown
  Ref<Object> BallEndPosition;    // hidden
  Ref<Button> ShakeButton;

  bool CanBeOffered(int boardIndex, int) const override { return boardIndex > 0; }
  void Setup() override;
  Tween Teardown() override;

 protected:
  void Connect() override;

 private:
  Routine CompleteEvent();
  Routine Upgrade(int length);
  Tween PutBallAway();
};

}  // namespace odds
