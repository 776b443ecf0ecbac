/*
 * Shows or hides the checkmark and raises the event, on changes only.
 */
#include "engine/ui/Toggle.h"

namespace odds {

void Toggle::SetIsOn(bool isOn) {
  if (isOn == _isOn) return;
  _isOn = isOn;
  Checkmark->SetActive(isOn);
  OnValueChanged.Raise(isOn);
}

}  // namespace odds
