// A prop that rises a little under the pointer.
#pragma once

#include "engine/input/PointerHandler.h"
#include "engine/time/Animate.h"

namespace odds {

class HoverLift : public Component, public PointerHandler {
 public:
  Vec2 HoverOffset{};  // only its height counts
  float HoverDuration = 0.25f;
  Easing HoverEase = Easing::InOutCubic;

 protected:
  void OnPointerEnter() override { LiftTo(HoverOffset.y); }
  void OnPointerExit() override { LiftTo(0); }
  virtual bool CanLift() const = 0;

 private:
  void LiftTo(float height) {
    if (!CanLift()) return;
    KillTweensOf(&Owner());
    MoveLocalY(this, height, HoverDuration).Ease(HoverEase);
  }
};

}  // namespace odds
