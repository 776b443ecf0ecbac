// A box that a click ticks or clears.
#pragma once

#include "engine/input/PointerHandler.h"
#include "engine/scene/Event.h"
#include "engine/scene/Object.h"

namespace odds {

class Toggle : public Component, public PointerHandler {
 public:
  Ref<Object> Checkmark;
  Event<bool> OnValueChanged;

  void SetIsOn(bool isOn);

 protected:
  void Awake() override { Checkmark->SetActive(_isOn); }
  void OnPointerClick() override { SetIsOn(!_isOn); }

 private:
  bool _isOn = false;
};

}  // namespace odds
