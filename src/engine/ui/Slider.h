// A value from 0 to 1, set by dragging along its object's rectangle.
#pragma once

#include "engine/input/PointerHandler.h"
#include "engine/scene/Event.h"
#include "engine/scene/Object.h"

namespace odds {

class Slider : public Component, public PointerHandler {
 public:
  Ref<Object> Fill;
  Ref<Object> Knob;
  Event<float> OnValueChanged;

  float Value() const { return _value; }
  void SetValue(float value);

 protected:
  void Awake() override { PlaceParts(); }
  void OnPointerDown() override { OnPointerDrag(); }
  void OnPointerDrag() override;

 private:
  float Travel() const;
  void PlaceParts();

  float _value = 0;
};

}  // namespace odds
