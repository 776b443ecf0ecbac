// A hand that holds out one of the pills, and explains it to the pointer.
#pragma once

#include <string>

#include "run/events/HoverLift.h"

namespace odds {

class PillHand : public HoverLift {
 public:
  std::string TooltipTitle;
  std::string TooltipBody;

  void Offer();
  // Sinks to this local height, and stays there until it is offered again.
  Tween Withdraw(float height, float seconds);

 protected:
  void OnPointerEnter() override;
  void OnPointerExit() override;
  bool CanLift() const override { return !_isWithdrawn; }

 private:
  bool _isWithdrawn = false;
};

}  // namespace odds
