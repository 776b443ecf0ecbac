// The sticker printer's casing, which answers the pointer until it is marked complete.
#pragma once

#include "engine/scene/Event.h"
#include "run/events/HoverLift.h"

namespace odds {

class PrinterBody : public HoverLift {
 public:
  Event<> OnClick;
  bool Complete = false;

 protected:
  void Start() override { Complete = false; }
  bool CanLift() const override { return !Complete; }
  void OnPointerDown() override {
    if (!Complete) OnClick.Raise();
  }
};

}  // namespace odds
