#include "engine/ui/Slider.h"

#include "engine/input/Input.h"

namespace odds {

void Slider::SetValue(float value) {
  value = Clamp01(value);
  if (value == _value) return;
  _value = value;
  PlaceParts();
  OnValueChanged.Raise(value);
}

void Slider::OnPointerDrag() { SetValue(Owner().WorldToLocal(Input::PointerInWorld()).x / Travel() + 0.5f); }

// The knob stays inside the rectangle, so both ends can be reached with room to spare.
float Slider::Travel() const { return Owner().Size.x - Knob->Size.x; }

void Slider::PlaceParts() {
  const float left = -Travel() / 2;
  const float length = Travel() * _value;
  Knob->SetLocalPosition({left + length, Knob->LocalPosition().y});
  // The fill's round ends reach past both points.
  Fill->Size.x = length + Fill->Size.y;
  Fill->SetLocalPosition({left + length / 2, Fill->LocalPosition().y});
}

}  // namespace odds
