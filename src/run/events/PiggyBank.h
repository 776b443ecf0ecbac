// The pig that swallows what is sold at the piggy bank.
#pragma once

#include "engine/time/Animate.h"

namespace odds {

class PiggyBank : public Component {
 public:
  Ref<Object> Body;  // what bounces, so that a slide never cuts a bounce short
  Ref<Object> ItemEntryPoint;
  Ref<Object> DepositPoint;
  float BounceAmount = 0.2f;
  float BounceDuration = 0.3f;

  Vec2 GetEntryPoint() const { return ItemEntryPoint->Position(); }
  Vec2 GetDepositPoint() const { return DepositPoint->Position(); }
  void PlayReceiveAnimation() {
    KillTweensOf(Body, KillMode::Complete);
    PunchScale(Body, BounceAmount, BounceDuration, 2, 0.5f);
  }
};

}  // namespace odds
